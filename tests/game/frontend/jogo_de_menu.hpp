#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/input.hpp"
#include "engine/room.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "game/state/save_file.hpp"
#include "support/game_world.hpp"
#include "support/registries.hpp"

namespace game::teste {

// A world running the game with the front end's pictures and sounds (at the sizes of the
// game's manifests), a save directory of its own and rooms that each test builds.
struct JogoDeMenu : testsupport::Registries, testsupport::GameWorld {
    // Pictures and sounds are registered before start, which builds the world from them. Rooms can
    // still be added afterwards.
    explicit JogoDeMenu(engine::PlatformKind plataforma = engine::PlatformKind::Desktop) {
        figuras();
        for (const char* s : {"snd_Muda_Opcao", "snd_Confirma_Opcao", "snd_Cancela_Opcao"})
            add_sound(s, engine::SoundKind::Effect, 20);
        for (const char* m : {"mus_Intro", "mus_Mapa"})
            add_sound(m, engine::SoundKind::Music, 3600);
        start(setup(plataforma));
    }

    // Registers a picture with its origin given in pixels from its top left; centred pictures pass
    // half their size, such as 32, 32 for 64 by 64.
    engine::SpriteId figura(const std::string& nome, int w, int h, double ox, double oy,
                            int frames = 1, engine::Box box = {}) {
        return add_sprite(nome, w, h,
                          {.origin_x = ox, .origin_y = oy, .frames = frames, .box = box});
    }

    void figuras() {
        figura("spr_Botoes", 64, 64, 32, 32, 13);
        figura("spr_Botao_Menu", 420, 120, 210, 60, 2);
        figura("spr_Botao_Voltar", 220, 100, 110, 50, 2);
        figura("spr_Bandeira", 150, 100, 75, 50, 2);
        figura("spr_Toque", 120, 120, 60, 60, 6);
        figura("spr_Hud_Continues", 800, 500, 400, 250);
        figura("spr_Painel_Azul", 1000, 700, 500, 350);
        figura("spr_Pause", 100, 100, 50, 50, 2);
        figura("spr_Pause_Item", 560, 110, 280, 55, 2);
        figura("spr_Botao_Fase", 200, 200, 100, 100, 3);
        figura("spr_Selecao_Personagens", 360, 480, 180, 240);
        figura("spr_Mapa_Info_Fase", 900, 160, 450, 80);
        figura("spr_Cherry", 60, 60, 30, 30, 2);
        figura("spr_Checkpoint_1", 60, 120, 30, 120, 4);
        for (const char* s :
             {"spr_Mapa_Jogador1", "spr_Mapa_Jogador2", "spr_Mapa_Jogador3", "spr_Mapa_Jogador4"})
            figura(s, 48, 56, 24, 50, 4, {8, 20, 40, 56});
        figura("spr_Mapa_Grama", 64, 64, 32, 64, 4);
        figura("spr_Mapa_Casas", 128, 128, 64, 128, 4, {16, 64, 112, 128});
        figura("spr_Mapa_Arvores", 96, 128, 48, 128, 4, {32, 96, 64, 128});
        for (const char* s : {"spr_Mapa_Fase", "spr_Mapa_Fase_Aberta", "spr_Mapa_Fase_Terminada"})
            figura(s, 64, 64, 32, 32, 4);
        figura("spr_Mapa_Portal", 96, 96, 48, 48, 4);
        figura("spr_Mapa_Colisor", 64, 64, 0, 0);
        for (const char* s : {"spr_Jogador1_Frente", "spr_Jogador2_Frente", "spr_Jogador3_Frente",
                              "spr_Jogador4_Frente", "spr_Jogador1_Andando", "spr_Jogador2_Parado",
                              "spr_Jogador3_Spring"})
            figura(s, 80, 120, 40, 60, 4);
    }

    // Adds an empty room and returns the stored definition, not a copy, so that instances or a
    // speed set through the reference reach the world. The registry only hands out const access,
    // hence the cast.
    engine::RoomDef& sala(const std::string& nome, int numero, double w = 1920, double h = 1080) {
        rooms.add(testsupport::empty_room(nome, numero, w, h));
        return const_cast<engine::RoomDef&>(*rooms.find(nome));
    }
    static void colocar(engine::RoomDef& sala, const std::string& tipo, double x, double y,
                        std::vector<std::pair<std::string, engine::Value>> params = {}) {
        sala.instances.push_back(testsupport::colocar(tipo, x, y, std::move(params)));
    }

    std::filesystem::path arquivo_save() const { return pasta.caminho() / "save_one.ini"; }

    // Runs frames until the room is `sala` or `limite` frames have passed; the frames run.
    int ate_a_sala(const std::string& sala, int limite = 600) {
        // At least one frame runs even if the room is already the wanted one. Counting from 1
        // makes the result the number of frames run.
        for (int i = 1; i <= limite; ++i) {
            quadro();
            if (world->room().name == sala) return i;
        }
        // No frame count can be negative, so callers can test for a result above 0.
        return -1;
    }
    // Presses a key for one frame, then lets it go in the next.
    void apertar(int codigo) {
        // Costs two frames, which tests that count frames must allow for.
        tecla(codigo, true);
        quadro();
        tecla(codigo, false);
        quadro();
    }
    void tocar_tela(double x, double y) {
        // Press and release go into separate frames, so the game sees the finger down for one
        // whole frame.
        ponteiro(engine::InputEvent::Kind::PointerDown, x, y);
        quadro();
        ponteiro(engine::InputEvent::Kind::PointerUp, x, y);
        quadro();
    }
    // Only queues the connection: the caller has to run a frame before the game knows about the
    // pad.
    void gamepad(int numero) {
        engine::InputEvent ev;
        ev.kind = engine::InputEvent::Kind::PadConnect;
        ev.device = numero;
        eventos.push_back(ev);
    }
};

}  // namespace game::teste
