#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/canvas.hpp"
#include "engine/room.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/state/pasta_temporaria.hpp"

namespace game::teste {

// Remembers the rectangles drawn; draws nothing else.
class TelaGravada final : public engine::Canvas {
  public:
    struct Retangulo {
        double x1, y1, x2, y2;
        engine::Color cor;
        double alpha;
    };
    std::vector<Retangulo> retangulos;

    void set_view(const engine::Rect&) override {}
    void set_screen_space() override {}
    void sprite(engine::SpriteId, int, double, double, double, double, double, engine::Color,
                double) override {}
    void sprite_part(engine::SpriteId, int, double, double, double, double, double, double, double,
                     double, engine::Color, double) override {}
    void text(double, double, std::string_view, engine::Color, double, double, double,
              double) override {}
    void rect(double x1, double y1, double x2, double y2, engine::Color cor, double alpha,
              bool) override {
        retangulos.push_back({x1, y1, x2, y2, cor, alpha});
    }
    void line(double, double, double, double, engine::Color, double, double) override {}
    void circle(double, double, double, engine::Color, double, bool) override {}
    void set_blend(engine::BlendMode) override {}
    int surface_create(int, int) override { return 0; }
    void surface_free(int) override {}
    bool surface_exists(int) const override { return false; }
    void surface_target(int) override {}
    void surface_clear(engine::Color, double) override {}
    void surface_draw(int, double, double, double, double, engine::Color, double) override {}
};

// Remembers the music tracks started.
class SomGravado final : public engine::AudioOut {
  public:
    struct Musica {
        std::string nome;
        bool repetir;
    };
    std::vector<Musica> musicas;

    void start(int, const engine::SoundInfo&, bool, double, double) override {}
    void stop(int) override {}
    void set_pitch(int, double) override {}
    void set_gain(int, double) override {}
    void music_start(const engine::SoundInfo& faixa, bool repetir) override {
        musicas.push_back({faixa.name, repetir});
    }
    void music_stop() override {}
};

// A world running this game with its two run-long instances, a few rooms and a save
// directory of its own; the intro's music and the button glyphs are the only assets.
struct JogoDeTeste {
    PastaTemporaria pasta;
    engine::SpriteRegistry sprites;
    engine::SoundRegistry sounds;
    engine::RoomRegistry rooms;
    Jogo jogo;
    TelaGravada tela;
    SomGravado som;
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
