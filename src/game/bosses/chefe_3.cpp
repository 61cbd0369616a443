/*
 * Runs the boss as a chain of alarms in which each handler sets the next, so one of the three
 * round alarms is pending at a time. Stays and absences alternate until the teleport count is used
 * up, then the rocks fall and the chain returns to its start. Stomps work beside the chain: they
 * use a separate flashing alarm, which also shuts out further touches while it runs. Destruction
 * hands the boss's look to a wreck object.
 */
#include "game/bosses/chefe_3.hpp"

#include "game/bosses/chefao3_destruido.hpp"
#include "game/bosses/fumaca_teleporte.hpp"
#include "game/bosses/pedra_chefe_3.hpp"
#include "game/enemies/criador_gosma_rolante.hpp"
#include "game/level/controle_fase.hpp"
#include "game/objects/cherry.hpp"

namespace game {

const engine::TypeDef<Chefe_3> chefe_3_def{
    "Chefe_3", "Inimigo_Pai", [](auto& t) {
        t.sprite("spr_Chefe_3");
        campos_inimigo(t);
        t.field("vida", &Chefe_3::vida)
            .field("cherry", &Chefe_3::cherry)
            .field("vezes_teletransporte", &Chefe_3::vezes_teletransporte)
            .field("max_teletransporte", &Chefe_3::max_teletransporte)
            .field("qtd_meteoros", &Chefe_3::qtd_meteoros)
            .field("max_meteoros", &Chefe_3::max_meteoros);
    }};

namespace {

constexpr double kSegundosPrimeiraEstada = 3, kSegundosEstada = 4, kSegundosFora = 1;
constexpr double kSegundosAntesDasPedras = 1, kSegundosEntrePedras = 0.5;
constexpr double kSegundosDepoisDasPedras = 2, kSegundosPiscando = 4;
constexpr int kCerejas = 3;

const engine::Color kVermelho = engine::Color::hex(0xFF0000);

}  // namespace

void Chefe_3::on_create() {
    Inimigo_Pai::on_create();
    hs = 0;
    friccao = 0;
    vida = 3;
    cherry = 0;
    // The running counts are reset here, but max_teletransporte and max_meteoros keep whatever
    // they hold, and they set the length of a round.
    vezes_teletransporte = 0;
    qtd_meteoros = 0;
    // Called only to have the particle type made ahead of the first puff; the returned id is not
    // needed.
    aneis_escuros(world());
    if (Controle_Fase* controle = controle_fase(world())) controle->historia = 1;
    set_timer(kTimerFica, kSegundosPrimeiraEstada * world().room_speed());
}

void Chefe_3::on_alarm(int timer) {
    switch (timer) {
        case kTimerFica:
            sumir();
            break;
        case kTimerFora:
            reaparecer();
            break;
        case kTimerPedra:
            chamar_pedra();
            break;
        default:
            break;
    }
}

// The end of a stay: away for a second before the next spot, or, after the third spot, up to
// the top centre to call the rocks.
void Chefe_3::sumir() {
    engine::World& w = world();
    visible = false;
    Fumaca_Teleporte(w, x, y);
    // With the limit at 3, counts 0, 1 and 2 each lead to a new spot; the next call finds 3 and
    // goes on to the rocks. The early return keeps kTimerPedra from being set alongside
    // kTimerFora.
    if (vezes_teletransporte < max_teletransporte) {
        ++vezes_teletransporte;
        set_timer(kTimerFora, kSegundosFora * w.room_speed());
        return;
    }
    x = kPontoPedras.x;
    y = kPontoPedras.y;
    visible = true;
    Fumaca_Teleporte(w, x, y);
    vezes_teletransporte = 0;
    set_timer(kTimerPedra, kSegundosAntesDasPedras * w.room_speed());
}

// Any of the five spots, the one it has just left included.
void Chefe_3::reaparecer() {
    engine::World& w = world();
    // The bound is inclusive: the last index, 4, can come up too.
    const Ponto& p = kPontos[w.random().integer(int(kPontos.size()) - 1)];
    x = p.x;
    y = p.y;
    const engine::Rect& v = w.view().area;
    // Turns it towards the middle of the view; standing exactly on the middle gives -1.
    olhar_para(x < v.x + v.w / 2 ? 1 : -1);
    visible = true;
    Fumaca_Teleporte(w, x, y);
    set_timer(kTimerFica, kSegundosEstada * w.room_speed());
}

void Chefe_3::chamar_pedra() {
    engine::World& w = world();
    // Checked before a rock is made, so the alarm after the tenth rock only closes the count. The
    // stay at the top thus lasts 1 + 10 x 0.5 + 2 = 8 seconds.
    if (qtd_meteoros >= max_meteoros) {
        qtd_meteoros = 0;
        set_timer(kTimerFica, kSegundosDepoisDasPedras * w.room_speed());
        return;
    }
    const double px = w.random().integer(int(kLarguraPedras));
    w.create<Pedra_Chefe_3>(px, kAlturaPedras);
    Fumaca_Teleporte(w, px, kAlturaPedras);
    ++qtd_meteoros;
    set_timer(kTimerPedra, kSegundosEntrePedras * w.room_speed());
}

void Chefe_3::on_step() {
    Movimento_Simples(*this);
    // The movement may have removed the boss, and then nothing more is done to it.
    if (removed()) return;
    piscar();
}

// Even counts show black and odd ones red, so the colour changes as the alarm runs down. White is
// back at 1, just before the end, and an idle alarm at -1 gives white too.
void Chefe_3::piscar() {
    const int resta = alarm[kTimerPiscando];
    if (resta > 1)
        image_blend = resta % 2 == 0 ? engine::kBlack : kVermelho;
    else
        image_blend = engine::kWhite;
}

// The hit does not break its round of teleports.
void Chefe_3::pisado(Jogador&) {
    engine::World& w = world();
    w.audio().play("snd_Stomp");
    --vida;
    set_timer(kTimerPiscando, kSegundosPiscando * w.room_speed());
    // cherry is both the next one's number and the count so far: three stomps drop 0, 1 and 2, and
    // the check rules out a fourth.
    if (cherry < kCerejas) w.create<Cherry>(x, y)->numero = cherry;
    ++cherry;
    if (vida <= 0) destroy();
}

void Chefe_3::on_destroy() {
    engine::World& w = world();
    auto* d = w.create<Chefao3_Destruido>(x, y);
    d->sprite_index = sprite_index.get();
    d->image_xscale = image_xscale.get();
    d->image_yscale = image_yscale.get();
    // Pipes switched off outside the view are dried up too, or they would start again.
    for (engine::Instance* i : w.instances())
        if (!i->removed() && i->is_a<Criador_Gosma_Rolante>()) i->alarm[0] = -1;
}

}  // namespace game
