#pragma once

#include <array>
#include <string>

#include "engine/world.hpp"
#include "game/player/entrada_jogadores.hpp"
#include "game/state/estado_jogo.hpp"

namespace game {

// What a level room does as it starts: who appears where, which music plays, and the few
// statements of its own.
struct SalaFase {
    const char* nome;
    int numero;
    int mundo;
    int fase;
    std::array<PontoInicial, kSlots> inicio;  // per player slot
    int musica;                               // index into the one list of sounds and tracks
    bool tocar_musica;                        // false: the level starts its music itself
    void (*extra)(engine::World&);            // nullptr for none
};

inline constexpr int kSalasFase = kMundos * kFases;

const std::array<SalaFase, kSalasFase>& salas_fase();
// The record of a level room by name, or nullptr.
const SalaFase* sala_fase(const std::string& nome);

// The start code of a level room: one `Jogador` per playing slot at its start point with the
// slot's power-up, the level's music, then the room's own statements.
void Iniciar_Sala_Fase(engine::World& w, const SalaFase& sala);

}  // namespace game
