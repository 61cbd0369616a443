#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/room.hpp"
#include "engine/world.hpp"
#include "game/player/jogador.hpp"
#include "support/game_world.hpp"
#include "support/registries.hpp"

namespace game::teste {

using testsupport::colocar;

// A running game with the game's sprites and sounds, the map rooms of the five worlds, the
// entry room and whatever level rooms a test adds; the game state is booted as at start.
struct FaseDeTeste : testsupport::Registries, testsupport::GameWorld {
    static constexpr double kChaoY = 1400;  // top of the floor of `sala_plana`
    static constexpr int kSalaTeste = 200;

    explicit FaseDeTeste(engine::PlatformKind plataforma = engine::PlatformKind::Desktop);

    // Adds the rooms before the world is made (rooms may be added later too).
    void adicionar_sala(engine::RoomDef sala) { rooms.add(std::move(sala)); }
    // A room 6000 x 2000 with a floor from `kChaoY` down, a level controller, a camera and,
    // after them, `extras`; its view starts at (0, kChaoY - 900).
    engine::RoomDef sala_plana(const std::string& nome, int numero,
                               std::vector<engine::PlacedInstance> extras = {}) const;

    // A player as a level's start code makes one: the slot and power-up set after creation.
    Jogador* jogador(int slot, double x, double y, int power_up = -1);
    std::vector<Jogador*> jogadores();
    engine::Instance* primeiro(const char* tipo);

    void apertar(int key) { tecla(key, true); }
    void soltar(int key) { tecla(key, false); }
    void tocar_tela() { ponteiro(engine::InputEvent::Kind::PointerDown, 960, 540); }
    std::string musica() const;  // the track playing, or ""
    std::string nome_da_faixa(engine::SoundId indice) const;
};

}  // namespace game::teste
