#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.hpp"
#include "engine/room.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/state/pasta_temporaria.hpp"
#include "game/state/save_file.hpp"
#include "support/recording_audio_out.hpp"
#include "support/recording_canvas.hpp"

namespace game::teste {

// A world running the game with the front end's pictures and sounds (at the sizes of the
// game's manifests), a save directory of its own and rooms that each test builds.
struct JogoDeMenu {
    PastaTemporaria pasta;
    engine::SpriteRegistry sprites;
    engine::SoundRegistry sounds;
    engine::RoomRegistry rooms;
    Jogo jogo;
    testsupport::RecordingCanvas tela;  // what the last frame drew
    testsupport::RecordingAudioOut som;
    engine::StandInAds anuncios;
    std::unique_ptr<engine::World> world;
    std::vector<engine::InputEvent> proximos;

    explicit JogoDeMenu(engine::PlatformKind plataforma = engine::PlatformKind::Desktop) {
        figuras();
        int n = 0;
        for (const char* s : {"snd_Muda_Opcao", "snd_Confirma_Opcao", "snd_Cancela_Opcao"})
            sounds.add({s, n++, engine::SoundKind::Effect, 20, ""});
        for (const char* m : {"mus_Intro", "mus_Mapa"})
            sounds.add({m, n++, engine::SoundKind::Music, 3600, ""});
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

    engine::SpriteId figura(const std::string& nome, int w, int h, double ox, double oy,
                            int frames = 1, engine::Box box = {}) {
        engine::SpriteInfo s;
        s.name = nome;
        s.width = w;
        s.height = h;
        s.origin_x = ox;
        s.origin_y = oy;
        s.frames = frames;
        s.box = box.width() > 0 ? box : engine::Box{0, 0, double(w), double(h)};
        return sprites.add(s);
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

    engine::RoomDef& sala(const std::string& nome, int numero, double w = 1920, double h = 1080) {
        engine::RoomDef r;
        r.name = nome;
        r.number = numero;
        r.width = w;
        r.height = h;
        rooms.add(r);
        return const_cast<engine::RoomDef&>(*rooms.find(nome));
    }
    static void colocar(engine::RoomDef& sala, const std::string& tipo, double x, double y,
                        std::vector<std::pair<std::string, engine::Value>> params = {}) {
        engine::PlacedInstance p;
        p.type = tipo;
        p.x = x;
        p.y = y;
        p.params = std::move(params);
        sala.instances.push_back(p);
    }

    Estado_Jogo& e() { return jogo.estado; }
    std::filesystem::path arquivo_save() const { return pasta.caminho() / "save_one.ini"; }

    // --- running
    void quadro() {
        tela.clear();
        world->step_frame(proximos);
        proximos.clear();
    }
    void quadros(int n) {
        for (int i = 0; i < n; ++i) quadro();
    }
    // Runs frames until the room is `sala` or `limite` frames have passed; the frames run.
    int ate_a_sala(const std::string& sala, int limite = 600) {
        for (int i = 1; i <= limite; ++i) {
            quadro();
            if (world->room().name == sala) return i;
        }
        return -1;
    }
    void tecla(int codigo, bool baixo) {
        proximos.push_back(
            {baixo ? engine::InputEvent::Kind::KeyDown : engine::InputEvent::Kind::KeyUp, codigo});
    }
    // Presses a key for one frame, then lets it go in the next.
    void apertar(int codigo) {
        tecla(codigo, true);
        quadro();
        tecla(codigo, false);
        quadro();
    }
    void ponteiro(engine::InputEvent::Kind tipo, double x, double y) {
        engine::InputEvent ev;
        ev.kind = tipo;
        ev.x = x;
        ev.y = y;
        proximos.push_back(ev);
    }
    void tocar_tela(double x, double y) {
        ponteiro(engine::InputEvent::Kind::PointerDown, x, y);
        quadro();
        ponteiro(engine::InputEvent::Kind::PointerUp, x, y);
        quadro();
    }
    void gamepad(int numero) {
        engine::InputEvent ev;
        ev.kind = engine::InputEvent::Kind::PadConnect;
        ev.device = numero;
        proximos.push_back(ev);
    }
    int sons(const std::string& nome) const {
        int n = 0;
        for (const auto& s : world->audio().started()) n += s.name == nome;
        return n;
    }
};

}  // namespace game::teste
