/*
 * Plays the second hero's part from a timeline started on creation; each step only moves the actor
 * by the speeds the last moment left. A sprite, speed or facing holds until another moment changes
 * it, so the moments depend on their order. The timings are matched by hand to the first hero's
 * timeline, which brings in the boss.
 */
#include "game/bosses/jogador_cena1.hpp"

#include "game/bosses/atores_cena.hpp"
#include "game/player/sprites_jogador.hpp"

namespace game {

const engine::TypeDef<Jogador_Cena1> jogador_cena1_def{"Jogador_Cena1", "", [](auto& t) {
                                                           t.sprite("spr_Jogador2_Parado");
                                                           campos_criatura(t);
                                                       }};

namespace {

constexpr int kMusicaDoChefao = 4;

const char* const kAndando = "spr_Jogador2_Andando";
const char* const kParado = "spr_Jogador2_Parado";
const char* const kPulando = "spr_Jogador2_Pulando";

// Sets only the sprite and the upward speed, so a jump made while running keeps its hs. The sound
// is left to the caller: the jump at 425 plays it, the one at 600 does not.
void pular(Jogador_Cena1& a) {
    mostrar(a, kPulando);
    a.vs = -10;
}

const engine::TimelineDecl tl_player1_cena_0{
    "tl_player1_cena_0", [](engine::TimelineDef& t) {
        t.at(0, momento<Jogador_Cena1>([](Jogador_Cena1& a) {
                 mostrar(a, kAndando);
                 a.image_speed = 0.1;
                 a.image_xscale = kEsquerda;
                 a.hs = -1;
                 a.friccao = 0;
             }))
            .at(150, momento<Jogador_Cena1>([](Jogador_Cena1& a) {
                    mostrar(a, kParado);
                    a.hs = 0;
                }))
            .at(200, momento<Jogador_Cena1>([](Jogador_Cena1& a) {
                    mostrar(a, kAndando);
                    a.hs = -1;
                }))
            .at(300, momento<Jogador_Cena1>([](Jogador_Cena1& a) {
                    a.hs = 0;
                    a.image_xscale = kDireita;
                    mostrar(a, kParado);
                }))
            .at(425, momento<Jogador_Cena1>([](Jogador_Cena1& a) {
                    pular(a);
                    a.world().audio().play("snd_Pulo");
                    // The boss stops the music as it arrives, at about 380 on the first hero's
                    // timeline, so its theme has to start after that.
                    a.world().audio().music_play(kMusicaDoChefao, false);
                }))
            .at(540, momento<Jogador_Cena1>([](Jogador_Cena1& a) {
                    mostrar(a, kAndando);
                    // No facing is set here, since the actor has looked right since moment 300.
                    a.hs = 10;
                    a.image_speed = 0.3;
                }))
            .at(600, momento<Jogador_Cena1>(pular))
            .at(630, momento<Jogador_Cena1>([](Jogador_Cena1& a) { mostrar(a, kAndando); }));
    }};

}  // namespace

void Jogador_Cena1::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, 0);
    engine::timeline_start(*this, *world().timelines().find("tl_player1_cena_0"));
}

void Jogador_Cena1::on_step() {
    Mover_Ator(*this);
}

}  // namespace game
