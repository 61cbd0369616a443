/*
 * Plays the first hero's part from a timeline that changes its sprite and speeds at set moments,
 * while each step moves it accordingly. The same timeline creates the boss, whose own timeline
 * then runs alongside. The last moment, a button or a touch all end the scene through one method,
 * which sets an alarm that starts the fade. The skip hint is drawn over the scene from a value
 * that falls a little each step.
 */
#include "game/bosses/jogador_cena0.hpp"

#include "engine/numbers.hpp"
#include "game/bosses/atores_cena.hpp"
#include "game/bosses/chefao_cena.hpp"
#include "game/game.hpp"
#include "game/input/checar_botao.hpp"
#include "game/level/transicao.hpp"
#include "game/player/sprites_jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Jogador_Cena0> jogador_cena0_def{"Jogador_Cena0", "", [](auto& t) {
                                                           t.sprite("spr_Jogador1_Parado");
                                                           campos_criatura(t);
                                                           t.field("draw", &Jogador_Cena0::draw);
                                                       }};

namespace {

constexpr int kTimerFim = 0;
constexpr int kTextoPular = 16;
constexpr double kTextoX = 960, kTextoY = 918;
constexpr double kApagarTexto = 0.01;

const char* const kAndando = "spr_Jogador1_Andando";
const char* const kParado = "spr_Jogador1_Parado";
const char* const kPulando = "spr_Jogador1_Pulando";

void parar(Jogador_Cena0& a) {
    mostrar(a, kParado);
    a.hs = 0;
}

// It strolls in and looks round, the boss comes for the fourth character, and the hero jumps
// and runs after it until the screen goes dark.
const engine::TimelineDecl tl_player0_cena_0{
    "tl_player0_cena_0", [](engine::TimelineDef& t) {
        t.at(0, momento<Jogador_Cena0>([](Jogador_Cena0& a) {
                 mostrar(a, kAndando);
                 a.image_speed = 0.3;
                 a.hs = 2;
                 a.friccao = 0;
             }))
            .at(150, momento<Jogador_Cena0>(parar))
            .at(210, momento<Jogador_Cena0>([](Jogador_Cena0& a) { a.image_xscale = kEsquerda; }))
            .at(270, momento<Jogador_Cena0>([](Jogador_Cena0& a) { a.image_xscale = kDireita; }))
            .at(320, momento<Jogador_Cena0>([](Jogador_Cena0& a) {
                    a.hs = 3;
                    mostrar(a, kAndando);
                }))
            .at(380, momento<Jogador_Cena0>([](Jogador_Cena0& a) {
                    parar(a);
                    const engine::Rect& v = a.world().view().area;
                    // The boss runs its own timeline from here: it makes off 150 frames in, at
                    // about 530 on this one, so the jump at 560 comes just after it leaves.
                    a.world().create<Chefao_Cena>(v.x + v.w / 2, v.y + v.h / 2);
                }))
            .at(560, momento<Jogador_Cena0>([](Jogador_Cena0& a) {
                    mostrar(a, kPulando);
                    a.vs = -10;
                }))
            .at(600, momento<Jogador_Cena0>([](Jogador_Cena0& a) {
                    mostrar(a, kAndando);
                    a.hs = 10;
                    a.image_speed = 1;
                }))
            .at(780, momento<Jogador_Cena0>([](Jogador_Cena0& a) { a.encerrar_cena(); }));
    }};

}  // namespace

void Jogador_Cena0::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, 0);
    draw = 7;
    // Started last, so that its moments act on an actor already set up. The name must match the
    // declaration above, as the result of the lookup is used directly.
    engine::timeline_start(*this, *world().timelines().find("tl_player0_cena_0"));
}

void Jogador_Cena0::on_step() {
    Mover_Ator(*this);
    if (removed()) return;
    for (int slot = 1; slot <= kSlots; ++slot)
        if (Checar_Botao(world(), slot, Modo::Pressionado, Botao::Y)) encerrar_cena();
    // From 7, the hint stays solid for 600 steps, until the value reaches 1, and fades over the
    // next 100.
    draw -= kApagarTexto;
}

void Jogador_Cena0::on_pointer(const engine::PointerEvent& e) {
    // Only the start of a touch counts, not its movement or release.
    if (e.phase == engine::PointerPhase::Pressed && !e.over) encerrar_cena();
}

void Jogador_Cena0::encerrar_cena() {
    // Going through an alarm means that several calls in one step, such as two players pressing
    // together, still give a single alarm event.
    set_timer(kTimerFim, 1);
}

void Jogador_Cena0::on_alarm(int timer) {
    if (timer == kTimerFim) Escurecer_Tela(*this, kTimerFim, "rm_Intro_Fase");
}

void Jogador_Cena0::on_draw(engine::Canvas& canvas) {
    draw_self(canvas);
    if (!num::gt(draw, 0)) return;
    // Opacity is capped at 1: a value of 7 draws solid text, 0.4 draws it at 0.4.
    canvas.text(kTextoX, kTextoY, estado(world()).traducao[kTextoPular], engine::kBlack,
                num::lt(draw, 1) ? draw : 1);
}

}  // namespace game
