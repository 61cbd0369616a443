#pragma once

#include <string>

#include "engine/room.hpp"
#include "engine/services.hpp"
#include "support/game_world.hpp"
#include "support/registries.hpp"

namespace game::teste {

// A world running this game with its two run-long instances, a few rooms and a save
// directory of its own; the intro's music and the button glyphs are the only assets.
struct JogoDeTeste : testsupport::Registries, testsupport::GameWorld {
    explicit JogoDeTeste(engine::PlatformKind plataforma = engine::PlatformKind::Desktop) {
        add_sprite("spr_Botoes", 0, 0, {.frames = 11});
        add_sound("mus_Intro", engine::SoundKind::Music, 3600);
        adicionar_sala("rm_Intro", 0);
        adicionar_sala("rm_Sala_A", 100);
        adicionar_sala("rm_Sala_B", 101);
        start(setup(plataforma));
    }

    void adicionar_sala(const std::string& nome, int numero) {
        engine::RoomDef sala = testsupport::empty_room(nome, numero, 4000);
        sala.view.x = 300;
        sala.view.y = 20;
        rooms.add(sala);
    }
};

}  // namespace game::teste
