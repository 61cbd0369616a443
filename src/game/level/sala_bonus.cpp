#include "engine/room.hpp"
#include "game/game.hpp"
#include "game/player/entrada_jogadores.hpp"

namespace game {

namespace {

// The bonus room behind the secret door: the players come in at its door, and the level's
// music plays on.
constexpr std::array<PontoInicial, kSlots> kInicio{
    {{210, 795}, {210, 795}, {210, 795}, {210, 795}}};

void iniciar_sala_bonus(engine::World& w) {
    criar_jogadores(w, kInicio);
    engine::Audio& audio = w.audio();
    if (!audio.music_playing()) audio.music_play(estado(w).musica, true);
}

[[maybe_unused]] const bool kRegistrada = [] {
    engine::room_code().add("rm_Bonus_1", iniciar_sala_bonus);
    return true;
}();

}  // namespace

}  // namespace game
