/*
 * Plays the third hero's part from a timeline that does nothing before moment 300, while each step
 * moves the actor. Contact with a spring cuts in on that script: it changes only the vertical
 * speed, so the sideways run goes on through the bounce.
 */
#include "game/bosses/jogador_cena2.hpp"

#include "engine/numbers.hpp"
#include "game/bosses/atores_cena.hpp"
#include "game/objects/pulador.hpp"
#include "game/player/sprites_jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Jogador_Cena2> jogador_cena2_def{"Jogador_Cena2", "", [](auto& t) {
                                                           t.sprite("spr_Jogador3_Parado");
                                                           campos_criatura(t);
                                                           t.contact("Pulador",
                                                                     &Jogador_Cena2::tocar_pulador);
                                                       }};

namespace {

constexpr int kTimerSoltarPulador = 0;
constexpr double kQuedaMinima = 2, kArremesso = -20;

const char* const kParado = "spr_Jogador3_Parado";
const char* const kPulando = "spr_Jogador3_Pulando";
const char* const kAndando = "spr_Jogador3_Andando";

const engine::TimelineDecl tl_player2_cena_0{
    "tl_player2_cena_0", [](engine::TimelineDef& t) {
        t.at(300, momento<Jogador_Cena2>([](Jogador_Cena2& a) {
                 // friccao is left at its set-up value for this slide; only the run at 545 sets it
                 // to 0.
                 a.hs = -16;
                 a.image_xscale = kEsquerda;
                 a.image_speed = 0.3;
                 mostrar(a, kParado);
             }))
            .at(430, momento<Jogador_Cena2>([](Jogador_Cena2& a) {
                    mostrar(a, kPulando);
                    a.vs = -10;
                }))
            .at(500, momento<Jogador_Cena2>([](Jogador_Cena2& a) { a.image_xscale = kDireita; }))
            .at(545, momento<Jogador_Cena2>([](Jogador_Cena2& a) {
                    mostrar(a, kAndando);
                    a.hs = 10;
                    a.friccao = 0;
                    a.image_speed = 1;
                }));
    }};

}  // namespace

void Jogador_Cena2::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, 0);
    engine::timeline_start(*this, *world().timelines().find("tl_player2_cena_0"));
}

void Jogador_Cena2::on_step() {
    Mover_Ator(*this);
}

// The spring throws it as it throws a player, but not as high.
void Jogador_Cena2::tocar_pulador(Pulador& p) {
    // Only an actor falling faster than 2 sets off a spring, and only one showing its first frame.
    // The next line moves the spring to frame 1, so continued contact cannot throw the actor again
    // at once.
    if (!num::gt(vs, kQuedaMinima) || !num::eq(p.image_index, 0)) return;
    p.image_index = 1;
    // This alarm belongs to the spring, not to the actor, so the index must be the one the spring
    // uses for its release. The delay is a quarter of a second.
    p.set_timer(kTimerSoltarPulador, world().room_speed() / 4.0);
    vs = kArremesso;
    world().audio().play("snd_Pulador");
}

}  // namespace game
