#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/room.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/state/pasta_temporaria.hpp"
#include "support/recording_audio_out.hpp"
#include "support/recording_canvas.hpp"

namespace game::teste {

// A world running this game with its two run-long instances, a few rooms and a save
// directory of its own; the intro's music and the button glyphs are the only assets.
struct JogoDeTeste {
    PastaTemporaria pasta;
    engine::SpriteRegistry sprites;
    engine::SoundRegistry sounds;
    engine::RoomRegistry rooms;
    Jogo jogo;
    testsupport::RecordingCanvas tela;
    testsupport::RecordingAudioOut som;
    engine::StandInAds anuncios;
    std::unique_ptr<engine::World> world;

    explicit JogoDeTeste(engine::PlatformKind plataforma = engine::PlatformKind::Desktop) {
        engine::SpriteInfo botoes;
        botoes.name = "spr_Botoes";
        botoes.frames = 11;
        sprites.add(botoes);
        sounds.add({"mus_Intro", 0, engine::SoundKind::Music, 3600, ""});
        adicionar_sala("rm_Intro", 0);
        adicionar_sala("rm_Sala_A", 100);
        adicionar_sala("rm_Sala_B", 101);
        jogo.save_dir = pasta.str();
        engine::WorldSetup setup;
        setup.sprites = &sprites;
        setup.sounds = &sounds;
        setup.rooms = &rooms;
        setup.device.platform = plataforma;
        world = std::make_unique<engine::World>(setup);
        world->set_context(&jogo);
        world->set_output(tela, som, anuncios);
        create_globals(*world);
    }

    void adicionar_sala(const std::string& nome, int numero) {
        engine::RoomDef sala;
        sala.name = nome;
        sala.number = numero;
        sala.width = 4000;
        sala.view.x = 300;
        sala.view.y = 20;
        rooms.add(sala);
    }

    Estado_Jogo& e() { return jogo.estado; }
    void quadros(int n) {
        for (int i = 0; i < n; ++i) world->step_frame();
    }
};

}  // namespace game::teste
