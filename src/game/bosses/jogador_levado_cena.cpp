#include "game/bosses/jogador_levado_cena.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "game/bosses/jogadores_parados.hpp"
#include "game/enemies/alvos.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"
#include "game/player/sprites_jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Jogador_Levado_Cena> jogador_levado_cena_def{
    "Jogador_Levado_Cena", "", [](auto& t) {
        t.sprite("spr_Jogador_Levado_Parado");
        campos_criatura(t);
    }};

namespace {

constexpr double kPertoParaFugir = 200, kPertoParaACena = 800;
constexpr double kFuga = 8;
constexpr double kQuadrosParados = 140;

const char* const kSalaDaCena = "rm_Fase_Mushroom_12";
const char* const kCenaDeAbertura = "rm_Cena1";
const char* const kTimelineDaAbertura = "tl_playerLevado_cena_0";

double distancia_ao_mais_proximo(const engine::Instance& i) {
    const Jogador* j = jogador_mais_proximo(i);
    return j ? std::hypot(j->x - i.x, j->y - i.y) : -1;
}

}  // namespace

void Jogador_Levado_Cena::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, 0);
    if (world().room().name != kCenaDeAbertura) return;
    if (const engine::TimelineDef* tl = world().timelines().find(kTimelineDaAbertura))
        engine::timeline_start(*this, *tl);
}

void Jogador_Levado_Cena::on_step() {
    Movimento_Horizontal(*this);
    if (removed()) return;
    Movimento_Vertical(*this);
    if (removed()) return;
    if (world().room().name == kSalaDaCena) cena_da_sala();
    fugir_de_perto();
}

// The room gives the scene's timeline; it starts once a player is near and holds everyone
// still for its first frames, with the camera on this character. Once the scene is over the
// camera is left where it is: whoever takes it next (the boss's explosion gives it back to the
// players) keeps it, however near the players come again.
void Jogador_Levado_Cena::cena_da_sala() {
    const bool acabou = !timeline.running && num::gt(timeline.position, 0);
    if (!timeline.timeline || acabou) return;
    const double d = distancia_ao_mais_proximo(*this);
    if (d < 0 || d > kPertoParaACena) return;
    world().view().follow = id();
    if (!timeline.running && num::eq(timeline.position, 0))
        engine::timeline_start(*this, *timeline.timeline);
    if (num::lt(timeline.position, kQuadrosParados)) segurar_jogadores(world());
}

void Jogador_Levado_Cena::fugir_de_perto() {
    const double d = distancia_ao_mais_proximo(*this);
    if (d < 0 || d > kPertoParaFugir) return;
    sprite_index = world().sprite("spr_Jogador_Levado_Andando");
    hs = kFuga;
    friccao = 0;
    image_xscale = 1;
}

}  // namespace game
