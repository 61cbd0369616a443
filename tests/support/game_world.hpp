#pragma once

#include "engine/services.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/state/pasta_temporaria.hpp"
#include "support/recording_audio_out.hpp"
#include "support/recording_canvas.hpp"
#include "support/running_world.hpp"

namespace testsupport {

// A world running this game: the game as its context with a save folder of its own, output
// that keeps what the last frame drew and all that was played, and the two instances that live
// for the whole run.
struct GameWorld : RunningWorld {
    game::teste::PastaTemporaria pasta;
    game::Jogo jogo;
    RecordingCanvas tela;
    RecordingAudioOut som;
    engine::StandInAds anuncios;

    void start(const engine::WorldSetup& setup) {
        jogo.save_dir = pasta.str();
        build(setup, &jogo);
        world->set_output(tela, som, anuncios);
        game::create_globals(*world);
    }

    game::Estado_Jogo& e() { return jogo.estado; }

    void quadro() override {
        tela.clear();
        RunningWorld::quadro();
    }
};

}  // namespace testsupport
