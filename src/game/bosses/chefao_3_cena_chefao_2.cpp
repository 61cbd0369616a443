/*
 * Once the figure comes into view a timeline plays the scene: its moments change sprites, hide and
 * show the figure and the captive, and set hs and vs. mover() turns those speeds into movement one
 * pixel at a time on each step, in view or not. While the figure is in view the players are held,
 * and the view follows it from the start of the timeline until the last moment gives it back to
 * the camera and destroys both.
 */
#include "game/bosses/chefao_3_cena_chefao_2.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "engine/timeline.hpp"
#include "game/bosses/jogador_levado_cena.hpp"
#include "game/bosses/jogadores_parados.hpp"
#include "game/level/view.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/familias.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Chefao_3_Cena_Chefao_2> chefao_3_cena_chefao_2_def{
    "Chefao_3_Cena_Chefao_2", "", [](auto& t) {
        t.sprite("spr_Chefe3_Parado")
            .field("hs", &Chefao_3_Cena_Chefao_2::hs)
            .field("vs", &Chefao_3_Cena_Chefao_2::vs)
            .field("pulo", &Chefao_3_Cena_Chefao_2::pulo)
            .field("friccao", &Chefao_3_Cena_Chefao_2::friccao);
    }};

namespace {

constexpr double kQuedaMaxima = 30;
constexpr double kPulinho = -5;
constexpr double kPasso = 6, kAnimacaoAndando = 0.3;
constexpr double kReaparece = 3460;
constexpr double kSaidaX = 3465, kSaidaY = 525, kLevadoX = 3435;
constexpr int kAneisPorFumaca = 3;
constexpr engine::SoundId kMusicaDaCena = 4;

// The moments of the scene, in frames from the figure coming into view.
constexpr int kOlhar = 0, kPular = 30, kSumir = 60, kJuntoAoLevado = 90, kSumirComEle = 150,
              kVoltarComEle = 180, kAndar = 210, kFim = 270;

engine::ParticleType aneis_escuros() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Ring;
    t.size = {0.6, 0.9, 0.04};
    t.colors = {engine::kBlack, engine::Color::hex(0x404040), engine::kBlack};
    t.alphas = {1, 0};
    t.orientation = {0, 360, 12};
    t.life_min = 20;
    t.life_max = 30;
    return t;
}

// The cast is not checked, so these helpers and the timeline are for this type alone.
Chefao_3_Cena_Chefao_2& figura(engine::Instance& i) {
    return static_cast<Chefao_3_Cena_Chefao_2&>(i);
}

Jogador_Levado_Cena* levado(engine::World& w) {
    return w.first<Jogador_Levado_Cena>();
}

void trocar_sprite(engine::Instance& i, const char* sprite, double velocidade) {
    i.sprite_index = i.world().sprite(sprite);
    i.image_index = 0;
    i.image_speed = velocidade;
}

// Hiding changes only the drawing: the instance goes on stepping, so it still moves and holds the
// players.
void sumir(engine::Instance& i) {
    i.visible = false;
    figura(i).sumir_em_fumaca(i.x, i.y);
}

void aparecer(engine::Instance& i) {
    i.visible = true;
    figura(i).sumir_em_fumaca(i.x, i.y);
}

bool bloqueado(engine::Instance& i, double px, double py) {
    engine::World& w = i.world();
    return w.place_meeting(i, px, py, Colisor_Pai()) ||
           w.place_meeting(i, px, py, Colisor_Atravessavel());
}

int passos(double v) {
    // A speed of 2.4 gives 2 steps, and both 2.5 and -2.5 give 3; one under 0.5 gives none.
    return int(num::round_half_away(std::fabs(v)));
}

const engine::TimelineDecl tl_Chefao_3_Ice12{
    "tl_Chefao_3_Ice12", [](engine::TimelineDef& t) {
        t.at(kOlhar, [](engine::Instance& i) { i.image_xscale = -std::fabs(i.image_xscale); })
            .at(kPular,
                [](engine::Instance& i) {
                    trocar_sprite(i, "spr_Chefe3_Pulando", 0);
                    // mover() adds 1 to vs after each move, so -5 lifts it 5, 4, 3, 2 and 1
                    // pixels, 15 in all, before it falls.
                    figura(i).vs = kPulinho;
                })
            .at(kSumir, sumir)
            .at(kJuntoAoLevado,
                [](engine::Instance& i) {
                    // x changes before aparecer(), which puts the smoke where the figure now is; y
                    // is left alone.
                    i.x = kReaparece;
                    trocar_sprite(i, "spr_Chefe3_Parado", 0);
                    aparecer(i);
                    if (Jogador_Levado_Cena* l = levado(i.world()))
                        l->sprite_index = i.world().sprite("spr_Jogador_Levado_Atingido");
                })
            .at(kSumirComEle,
                [](engine::Instance& i) {
                    sumir(i);
                    if (Jogador_Levado_Cena* l = levado(i.world())) l->visible = false;
                })
            .at(kVoltarComEle,
                [](engine::Instance& i) {
                    i.x = kSaidaX;
                    i.y = kSaidaY;
                    aparecer(i);
                    if (Jogador_Levado_Cena* l = levado(i.world())) {
                        l->x = kLevadoX;
                        l->y = kSaidaY;
                        l->visible = true;
                    }
                })
            .at(kAndar,
                [](engine::Instance& i) {
                    figura(i).hs = kPasso;
                    trocar_sprite(i, "spr_Chefe3_Andando", kAnimacaoAndando);
                    if (Jogador_Levado_Cena* l = levado(i.world())) {
                        l->hs = kPasso;
                        // mover() takes no friction off the figure, so the captive must have none
                        // either to keep up with it.
                        l->friccao = 0;
                    }
                })
            .at(kFim, [](engine::Instance& i) {
                engine::World& w = i.world();
                if (Jogador_Levado_Cena* l = levado(w)) l->destroy();
                if (View* camera = w.first<View>()) {
                    engine::View& v = w.view();
                    v.follow = camera->id();
                    v.hborder = View::kLargura / 2;
                    v.vborder = View::kAltura / 2;
                }
                i.destroy();
            });
    }};

}  // namespace

void Chefao_3_Cena_Chefao_2::on_create() {
    image_speed = 0;
    hs = 0;
    vs = 0;
    friccao = 0;
    // The timeline is only attached here; on_step starts it. The name must match the declaration
    // above, as the result is used without a test.
    engine::timeline_give(*this, *world().timelines().find("tl_Chefao_3_Ice12"));
}

void Chefao_3_Cena_Chefao_2::on_step() {
    // Moving comes before the view test, so the figure can fall and settle while still out of
    // view.
    mover();
    engine::World& w = world();
    if (!Dentro_View(*this)) return;
    if (!timeline.running) {
        engine::timeline_start(*this, *timeline.timeline);
        w.view().follow = id();
        w.audio().music_play(kMusicaDaCena, true);
    }
    segurar_jogadores(w);
}

void Chefao_3_Cena_Chefao_2::sumir_em_fumaca(double px, double py) {
    engine::World& w = world();
    w.audio().play("snd_Portal");
    explodir_efeito(w, tipo_efeito(w, "aneis_escuros_chefe_3", aneis_escuros), {px, px, py, py},
                    kAneisPorFumaca);
}

// As the third boss moves: sideways it turns round at a wall, downward it stops on what it
// lands on, and it falls ever faster up to 30.
void Chefao_3_Cena_Chefao_2::mover() {
    for (int n = passos(hs); n > 0; --n) {
        // The sign is read again on each pass, so steps left over after a wall go the other way:
        // with hs 6 and a wall two pixels off, it goes two forward, spends one turning and goes
        // three back.
        const int s = num::sign(hs);
        if (bloqueado(*this, x + s, y)) {
            hs = -hs;
            image_xscale = -image_xscale;
        } else {
            x += s;
        }
    }
    for (int n = passos(vs); n > 0; --n) {
        const int s = num::sign(vs);
        // Landing sets vs to 0, and this ends the steps that were left.
        if (s == 0) break;
        if (bloqueado(*this, x, y + s)) {
            vs = 0;
            if (pulo == 1) pulo = 0;
        } else {
            y += s;
        }
    }
    // Even at rest vs goes from 0 to 1, so the next step tests the ground again and the figure
    // falls if it is gone.
    if (num::lt(vs, kQuedaMaxima)) vs += 1;
}

}  // namespace game
