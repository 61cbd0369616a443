#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input.hpp"
#include "engine/object_type.hpp"
#include "engine/room.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/player/jogador.hpp"
#include "game/state/pasta_temporaria.hpp"
#include "support/recording_audio_out.hpp"
#include "support/recording_canvas.hpp"

namespace game::teste {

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
    testsupport::RecordingCanvas tela;  // what the last frame drew
    testsupport::RecordingAudioOut som;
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
