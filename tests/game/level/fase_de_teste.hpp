#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio.hpp"
#include "engine/canvas.hpp"
#include "engine/input.hpp"
#include "engine/object_type.hpp"
#include "engine/room.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/player/jogador.hpp"
#include "game/state/pasta_temporaria.hpp"

namespace game::teste {

// What the level drew in one frame: sprites by frame, texts and rectangles.
class TelaDaFase final : public engine::Canvas {
  public:
    struct Sprite {
        engine::SpriteId sprite;
        int frame;
        double x, y, xscale;
    };
    struct Texto {
        double x, y;
        std::string texto;
        engine::Color cor;
        double xscale;
    };
    struct Retangulo {
        double x1, y1, x2, y2;
        engine::Color cor;
        double alpha;
    };
    std::vector<Sprite> sprites;
    std::vector<Texto> textos;
    std::vector<Retangulo> retangulos;

    void limpar() {
        sprites.clear();
        textos.clear();
        retangulos.clear();
    }
    void set_view(const engine::Rect&) override { limpar(); }
    void set_screen_space() override {}
    void sprite(engine::SpriteId s, int frame, double x, double y, double xscale, double, double,
                engine::Color, double) override {
        sprites.push_back({s, frame, x, y, xscale});
    }
    void sprite_part(engine::SpriteId s, int frame, double, double, double, double, double x,
                     double y, double, double, engine::Color, double) override {
        sprites.push_back({s, frame, x, y, 1});
    }
    void text(double x, double y, std::string_view t, engine::Color cor, double, double xscale,
              double, double) override {
        textos.push_back({x, y, std::string(t), cor, xscale});
    }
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

    bool tem_texto(const std::string& t) const {
        for (const Texto& x : textos)
            if (x.texto == t) return true;
        return false;
    }
};

// Remembers the music tracks started, in order.
class SomDaFase final : public engine::AudioOut {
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

// A piece of a room built by a test: a type at a place with creation parameters.
engine::PlacedInstance colocar(const std::string& tipo, double x, double y,
                               std::vector<std::pair<std::string, engine::Value>> params = {},
                               double xscale = 1, double yscale = 1);

// A running game with the game's sprites and sounds, the map rooms of the five worlds, the
// entry room and whatever level rooms a test adds; the game state is booted as at start.
struct FaseDeTeste {
    static constexpr double kChaoY = 1400;  // top of the floor of `sala_plana`
    static constexpr int kSalaTeste = 200;

    PastaTemporaria pasta;
    engine::SpriteRegistry sprites;
    engine::SoundRegistry sounds;
    engine::RoomRegistry rooms;
    Jogo jogo;
    TelaDaFase tela;
    SomDaFase som;
    engine::StandInAds anuncios;
    std::unique_ptr<engine::World> world;
    std::vector<engine::InputEvent> eventos;

    explicit FaseDeTeste(engine::PlatformKind plataforma = engine::PlatformKind::Desktop);

    // Adds the rooms before the world is made (rooms may be added later too).
    void adicionar_sala(engine::RoomDef sala) { rooms.add(std::move(sala)); }
    // A room 6000 x 2000 with a floor from `kChaoY` down, a level controller, a camera and,
    // after them, `extras`; its view starts at (0, kChaoY - 900).
    engine::RoomDef sala_plana(const std::string& nome, int numero,
                               std::vector<engine::PlacedInstance> extras = {}) const;

    Estado_Jogo& e() { return jogo.estado; }
    // A player as a level's start code makes one: the slot and power-up set after creation.
    Jogador* jogador(int slot, double x, double y, int power_up = -1);
    std::vector<Jogador*> jogadores();
    engine::Instance* primeiro(const char* tipo);

    void apertar(int key) { eventos.push_back({engine::InputEvent::Kind::KeyDown, key}); }
    void soltar(int key) { eventos.push_back({engine::InputEvent::Kind::KeyUp, key}); }
    void tocar_tela() {
        eventos.push_back({engine::InputEvent::Kind::PointerDown, 0, 0, 0, 960, 540});
    }
    void quadro();
    void quadros(int n) {
        for (int i = 0; i < n; ++i) quadro();
    }
    int tocados(const std::string& som) const;
    std::string musica() const;  // the track playing, or ""
    std::string nome_da_faixa(engine::SoundId indice) const;
};

}  // namespace game::teste
