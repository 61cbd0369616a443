/*
 * Pays a player who touches a block from below. The shared contact handler checks fresco and the
 * player's position, then passes control to pagar, where crystal blocks release crystals and coin
 * blocks hand out their coins. Both kinds bounce through quicar and call gastar, and an alarm ends
 * the bounce.
 */
#include "game/objects/blocos.hpp"

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/player/contatos_jogador.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

namespace {

// The block types share the base class's contact handler, so its checks hold for them alike and
// the difference lies in pagar.
template <class T>
void bloco(engine::TypeBuilder<T>& t, const char* sprite) {
    t.sprite(sprite).contact("Jogador", &Bloco_Pago::tocar_jogador);
}

}  // namespace

const engine::TypeDef<Bloco_Cristal_Amarelo> bloco_cristal_amarelo_def{
    "Bloco_Cristal_Amarelo", "", [](auto& t) { bloco(t, "spr_Bloco_Cristal_Amarelo"); }};
const engine::TypeDef<Bloco_Cristal_Azul> bloco_cristal_azul_def{
    "Bloco_Cristal_Azul", "", [](auto& t) { bloco(t, "spr_Bloco_Cristal_Azul"); }};
const engine::TypeDef<Bloco_Cristal_Estrela> bloco_cristal_estrela_def{
    "Bloco_Cristal_Estrela", "", [](auto& t) { bloco(t, "spr_Bloco_Cristal_Estrela"); }};
const engine::TypeDef<Bloco_Cristal_Vermelho> bloco_cristal_vermelho_def{
    "Bloco_Cristal_Vermelho", "", [](auto& t) { bloco(t, "spr_Bloco_Cristal_Vermelho"); }};
const engine::TypeDef<Bloco_Cristal_Iluminacao> bloco_cristal_iluminacao_def{
    "Bloco_Cristal_Iluminacao", "", [](auto& t) { bloco(t, "spr_Bloco_Cristal_Iluminacao"); }};
const engine::TypeDef<Bloco_Cristal_Verde> bloco_cristal_verde_def{
    "Bloco_Cristal_Verde", "", [](auto& t) { bloco(t, "spr_Bloco_Cristal_Verde"); }};
const engine::TypeDef<Bloco_Moedas> bloco_moedas_def{"Bloco_Moedas", "", [](auto& t) {
                                                         bloco(t, "spr_Bloco_Moedas");
                                                         t.field("moedas", &Bloco_Moedas::moedas);
                                                     }};

namespace {

constexpr int kTimerEscala = 0;
constexpr double kEscalaBatida = 1.1;
constexpr double kFolgaCabeca = 5;
constexpr double kBrilhoAcima = 35;

// The player's head is under the block: its top edge at or below the block's bottom edge
// less 5 pixels.
bool por_baixo(const Jogador& j, const engine::Instance& bloco) {
    // y grows downwards: for a block whose bottom edge is at 200, a head at 195 or lower on the
    // screen counts, and one at 194 does not.
    return num::ge(j.bbox().top, bloco.bbox().bottom - kFolgaCabeca);
}

}  // namespace

void Bloco_Pago::on_create() {
    image_speed = 0;
    image_index = 0;
}

void Bloco_Pago::on_alarm(int timer) {
    if (timer != kTimerEscala) return;
    // The scale goes back to exactly 1, whatever it was before the hit.
    image_xscale = 1;
    image_yscale = 1;
}

void Bloco_Pago::quicar() {
    image_xscale = kEscalaBatida;
    image_yscale = kEscalaBatida;
    // A second call before the quarter second is over sets the timer anew, so the block stays
    // enlarged a little longer.
    set_timer(kTimerEscala, world().room_speed() / 4.0);
    visible = true;
}

void Bloco_Pago::tocar_jogador(Jogador& j) {
    // Touching the block from the side or from above ends here and leaves it unpaid.
    if (!fresco() || !por_baixo(j, *this)) return;
    pagar(j);
}

void Bloco_Cristal::pagar(Jogador&) {
    world().audio().play("snd_Stomp");
    quicar();
    gastar();
    // The kind of crystal comes from cristal(), which lets one pagar serve different crystal
    // blocks.
    Soltar_Cristais(world(), cristal(), x, y);
}

// One of 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5, each as likely.
void Bloco_Moedas::on_create() {
    // This override replaces the base version, so the sprite setup has to be called by hand.
    Bloco_Pago::on_create();
    static constexpr int kSorteio[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5};
    // The bound is inclusive: 0 to 12 covers the 13 entries, and must change with the table. One
    // coin has 6 chances in 13, and the average is 27/13, about 2.
    moedas = kSorteio[world().random().integer(12)];
}

void Bloco_Moedas::pagar(Jogador& j) {
    engine::World& w = world();
    // The whole content is paid in one contact: with 3 coins, three sounds, three glints and three
    // additions. gastar is called inside the loop, so it is reached only if moedas starts above
    // zero.
    while (moedas > 0) {
        w.audio().play("snd_Pegou_Moeda");
        quicar();
        brilho_de_pegar(j, x, y - kBrilhoAcima, "spr_Moeda");
        Adicionar_Moeda(w);
        moedas -= 1;
        if (moedas == 0) {
            w.audio().play("snd_Caixa_Moedas");
            gastar();
        }
    }
}

}  // namespace game
