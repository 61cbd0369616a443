/*
 * pendurado splits the fight in two: on the rope the step pulls, draws and swings the boss, and
 * off it the step times its shots. The alarms Pendurado and NoChao flip that flag back and forth,
 * while ativado stays 0 until the first lowering is over. Movimento_Simples runs first in each
 * step, so hs and vs written after it wait for the next one. on_destroy leaves a Chefao2_Destruido
 * in its place and gives the view back to the camera.
 */
#include "game/bosses/chefao_2.hpp"

#include <algorithm>

#include "engine/numbers.hpp"
#include "game/atmosphere/neve.hpp"
#include "game/bosses/chefao2_destruido.hpp"
#include "game/bosses/projetil_chefao_2.hpp"
#include "game/enemies/mira.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/view.hpp"
#include "game/objects/cherry.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Chefao_2> chefao_2_def{"Chefao_2", "Inimigo_Pai", [](auto& t) {
                                                 t.sprite("spr_Chefao_2");
                                                 campos_inimigo(t);
                                                 t.field("vida", &Chefao_2::vida)
                                                     .field("cherry", &Chefao_2::cherry)
                                                     .field("pendurado", &Chefao_2::pendurado)
                                                     .field("inicialX", &Chefao_2::inicialX)
                                                     .field("inicialY", &Chefao_2::inicialY)
                                                     .field("pra_frente", &Chefao_2::pra_frente);
                                             }};

namespace {

using namespace TimerChefao2;

constexpr double kEscala = 2;
constexpr double kBalanco = 18, kAlcanceBalanco = 350;
constexpr double kDescida = 5;
constexpr double kFundoDaCorda = 200, kPuxao = 2, kSubidaMaxima = -15;
constexpr double kFriccao = 0.2;
constexpr double kSegundosPendurado = 6, kSegundosNoChao = 5, kSegundosTiro = 0.8;
constexpr double kSegundosDescida = 2, kSegundosPiscando = 4;
constexpr double kVelocidadeTiro = 12;
constexpr int kParticulasCorda = 18;
constexpr engine::Color kVermelho = engine::Color::hex(0xFF0000);

double centro_da_view(const engine::World& w) {
    const engine::Rect& v = w.view().area;
    return v.x + v.w / 2;
}

engine::ParticleType fio_da_corda() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Disk;
    t.size = {0.08, 0.12, 0};
    t.colors = {engine::kWhite};
    t.life_min = 10;
    t.life_max = 20;
    return t;
}

}  // namespace

void Chefao_2::on_create() {
    Inimigo_Pai::on_create();
    engine::World& w = world();
    inicialX = centro_da_view(w);
    x = inicialX;
    inicialY = y;
    image_xscale = kEscala;
    image_yscale = kEscala;
    image_speed = 0;
    vida = 4;
    cherry = 0;
    pendurado = 1;
    ativado = 0;
    friccao = kFriccao;
    if (Controle_Fase* c = controle_fase(w)) c->historia = 1;
    set_timer(Descida, kSegundosDescida * w.room_speed());
}

void Chefao_2::on_alarm(int timer) {
    const double fps = world().room_speed();
    switch (timer) {
        case Descida:
            ativado = 1;
            vs = 0;
            hs = kBalanco;
            break;
        case Balanco:
            if (num::lt(y, inicialY)) break;
            // With inicialX at 960 it turns back past 1310 and below 610; in between hs is left as
            // it is.
            if (num::gt(x, inicialX + kAlcanceBalanco)) {
                hs = -kBalanco;
                pra_frente = 0;
            } else if (num::lt(x, inicialX - kAlcanceBalanco)) {
                hs = kBalanco;
                pra_frente = 1;
            }
            break;
        case Pendurado:
            pendurado = 0;
            set_timer(NoChao, kSegundosNoChao * fps);
            break;
        case NoChao:
            pendurado = 1;
            break;
        case Tiro:
            atirar();
            break;
        case Piscando:
            image_blend = engine::kWhite;
            break;
        default:
            break;
    }
}

void Chefao_2::on_step() {
    Movimento_Simples(*this);
    // The move may leave the instance removed, and nothing after this should act on it then.
    if (removed()) return;
    const double fps = world().room_speed();
    if (pendurado) {
        puxar_corda();
        estender_corda();
        if (ativado) {
            // Restarted in the very frame it fires, so that the swing is checked every frame.
            if (alarm[Balanco] <= 0) set_timer(Balanco, 1);
        } else {
            // inicialY follows the boss down, so it ends as the height where the lowering stopped,
            // from which the rope's depth is measured. vs is written again each frame, which keeps
            // the descent at one speed.
            inicialY = y;
            vs = kDescida;
        }
        // This count starts on the first step, so the first six seconds on the rope include the
        // two of the lowering.
        if (!correndo(*this, Pendurado)) set_timer(Pendurado, kSegundosPendurado * fps);
    } else if (!correndo(*this, Tiro)) {
        set_timer(Tiro, kSegundosTiro * fps);
    }
    piscar();
    image_xscale = num::gt(x, centro_da_view(world())) ? kEscala : -kEscala;
}

// Deeper than the rope's length it pulls the boss back up, so that it bobs about that depth.
void Chefao_2::puxar_corda() {
    // vs may end just past the limit: from -14 one more pull makes it -16, and then the pull rests
    // until vs is above -15 again. This is also what lifts the boss off the ground after NoChao,
    // provided it stands deep enough.
    if (num::ge(y, inicialY + kFundoDaCorda) && num::gt(vs, kSubidaMaxima)) vs -= kPuxao;
}

void Chefao_2::estender_corda() {
    engine::World& w = world();
    const double topo = w.view().area.y, meio = centro_da_view(w);
    explodir_efeito(w, tipo_efeito(w, "corda_chefao_2", fio_da_corda),
                    {std::min(meio, x.get()), std::max(meio, x.get()), topo, y}, kParticulasCorda);
}

void Chefao_2::piscar() {
    const int resta = alarm[Piscando];
    // An idle alarm, or one on its last frame, leaves the colour alone, so the white set when
    // Piscando fires is not painted over.
    if (resta > 1) image_blend = resta % 2 == 0 ? engine::kBlack : kVermelho;
}

// Always toward the middle of the arena, whichever way it faces.
void Chefao_2::atirar() {
    engine::World& w = world();
    w.audio().play("snd_Tiro_Abelha");
    auto* tiro = w.create<Projetil_Chefao_2>(x, y);
    // A boss exactly at the middle shoots left.
    tiro->hs = num::lt(x, centro_da_view(w)) ? kVelocidadeTiro : -kVelocidadeTiro;
}

bool Chefao_2::tocavel() const {
    return !correndo(*this, Piscando);
}

void Chefao_2::pisado(Jogador& j) {
    engine::World& w = world();
    j.y -= vs;
    w.audio().play("snd_Stomp");
    vida -= 1;
    // One frame later NoChao sets pendurado to 1, which cuts short a stay on the ground; on the
    // rope it changes nothing.
    set_timer(NoChao, 1);
    set_timer(Piscando, kSegundosPiscando * w.room_speed());
    // The count starts at 0, so the first three stomps leave cherries 0, 1 and 2 and the fourth,
    // which brings vida to 0, leaves none.
    if (cherry <= 2) w.create<Cherry>(x, y)->numero = cherry;
    cherry += 1;
    if (vida <= 0) destroy();
}

void Chefao_2::on_destroy() {
    engine::World& w = world();
    auto* d = w.create<Chefao2_Destruido>(x, y);
    d->sprite_index = sprite_index.get();
    d->image_xscale = image_xscale.get();
    d->image_yscale = image_yscale.get();
    for (Neve* n : w.all_of<Neve>()) n->desativado = 1;
    if (View* camera = w.first<View>()) {
        engine::View& v = w.view();
        v.follow = camera->id();
        v.hborder = View::kLargura / 2;
        v.vborder = View::kAltura / 2;
    }
}

}  // namespace game
