/*
 * Plays sounds and music by name; asking again for the track already playing leaves it running
 * instead of restarting it.
 */
#include "game/ui/som.hpp"

#include "engine/world.hpp"

namespace game {

void tocar(engine::World& world, const char* som) {
    world.audio().play(som);
}

void tocar_musica(engine::World& world, const char* musica) {
    engine::Audio& audio = world.audio();
    engine::SoundId faixa = world.sounds().find(musica);
    if (audio.music_playing() && audio.music_track() == faixa) return;
    audio.music_play(faixa, true);
}

}  // namespace game
