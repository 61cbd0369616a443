#include "engine/room.hpp"
#include "game/enemies/caracol.hpp"
#include "game/enemies/derrota.hpp"
#include "game/level/salas_fase.hpp"

namespace game {

namespace {

constexpr double kPrateleira = 1120 - 8 * 70;

// The snail on the shelf over the start shows what a frozen enemy looks like.
void congelar_caracol_da_prateleira(engine::World& w) {
    for (Caracol* c : w.all_of<Caracol>())
        if (c->y < kPrateleira) Congelar(*c);
}

// The room where the level objects and the snails are tried out, started as a level is: the
// players side by side at the left, the first level's music.
constexpr SalaFase kSalaTesteObjetos{"rm_Teste_Objetos",
                                     91,
                                     0,
                                     0,
                                     {{{210, 1075}, {280, 1075}, {350, 1075}, {420, 1075}}},
                                     0,
                                     true,
                                     congelar_caracol_da_prateleira};

const engine::RoomStart inicio{"rm_Teste_Objetos",
                               [](engine::World& w) { Iniciar_Sala_Fase(w, kSalaTesteObjetos); }};

}  // namespace

}  // namespace game
