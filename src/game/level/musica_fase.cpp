/*
 * Compares the audio and room state with a named track or a level's room; an unknown track or room
 * gives false.
 */
#include "game/level/musica_fase.hpp"

#include "game/game.hpp"

namespace game {

bool musica_tocando(engine::World& w, const char* faixa) {
    const engine::SoundId id = w.sounds().find(faixa);
    return id != engine::kNoSound && w.audio().music_playing() && w.audio().music_track() == id;
}

bool sala_atual_e_fase(engine::World& w, int mundo, int fase) {
    // The table is indexed by level first, then by world.
    const engine::RoomDef* sala = w.rooms().find(estado(w).fase[fase][mundo]);
    return sala && sala->name == w.room().name;
}

}  // namespace game
