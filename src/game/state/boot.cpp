/*
 * Brings the game up when rm_Intro starts: the state is filled first, then the music and the
 * device options follow, with ads touched on phones alone. boot_state depends on its order,
 * because each call uses what the one before it left in the state.
 */
#include "engine/room.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/state/anuncios.hpp"
#include "game/state/inic_jogo.hpp"
#include "game/state/save_file.hpp"
#include "game/state/traducoes.hpp"

namespace game {

namespace {

constexpr const char* kSpriteBotoes = "spr_Botoes";
constexpr const char* kMusicaIntro = "mus_Intro";

bool no_telefone(engine::World& world) {
    return world.device().platform == engine::PlatformKind::Phone;
}

void tocar_musica_da_intro(engine::World& world) {
    engine::Audio& audio = world.audio();
    engine::SoundId musica = world.sounds().find(kMusicaIntro);
    // Entering the room again while this track plays lets it run on instead of starting over.
    if (audio.music_playing() && audio.music_track() == musica) return;
    audio.music_play(musica, true);
}

// The drawing surface is the logical 1920 x 1080 screen, which the backend scales to the
// display, so the boot has nothing to resize.
void iniciar_jogo(engine::World& world) {
    if (no_telefone(world)) world.ads().init(kAnuncioTelaCheia);
    boot_state(world);
    tocar_musica_da_intro(world);
    world.device().power_saving = false;
    world.device().orientation_locked = true;
    if (no_telefone(world)) world.ads().use_real_ads(true);
}

const engine::RoomStart intro{"rm_Intro", iniciar_jogo};

}  // namespace

void boot_state(engine::World& world) {
    Estado_Jogo& e = estado(world);
    e.botoes_draw = world.sprite(kSpriteBotoes);
    Inic_Jogo(world);
    // Inic_Jogo has just set salvo_escolhindo, the name loaded here.
    Carregar_Jogo(world, e.salvo_escolhindo);
    // The save may have changed lingua, so the texts are built again.
    Traducoes(e);
}

}  // namespace game
