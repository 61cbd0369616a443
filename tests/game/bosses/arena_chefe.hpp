#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/bosses/chefe_3.hpp"
#include "game/level/fase_de_teste.hpp"
#include "support/registries.hpp"

namespace game::bossestest {

// A one-screen arena built by the test: 1920 x 1080, its floor's top row at kChao, a level
// controller and a camera, then `extras`; the room's name is the test's to choose, since some
// scenes run in one level only.
struct ArenaChefe : teste::FaseDeTeste {
    static constexpr double kChao = 840;
    static constexpr double kPes = 45;  // a player's feet below its origin

    explicit ArenaChefe(std::vector<engine::PlacedInstance> extras = {},
                        const std::string& nome = "rm_Arena_Chefe", double largura = 1920) {
        engine::RoomDef sala = testsupport::empty_room(nome, kSalaTeste, largura, 1080);
        sala.instances.push_back(testsupport::colocar("Controle_Fase", 0, 0));
        sala.instances.push_back(testsupport::colocar("View", 0, 0));
        sala.instances.push_back(
            testsupport::colocar("Bloqueio_Reto", 0, kChao, {}, largura / 70, (1080 - kChao) / 70));
        for (engine::PlacedInstance& p : extras) sala.instances.push_back(std::move(p));
        adicionar_sala(std::move(sala));
        world->enter_room(nome);
    }

    Chefe_3* chefe() { return world->first<Chefe_3>(); }
    // A player standing on the floor at x, hurt-able at once.
    Jogador* de_pe(int slot, double x, int power_up = -1) {
        Jogador* j = jogador(slot, x, kChao - kPes, power_up);
        j->alarm[TimerJogador::Imune] = -1;
        return j;
    }
};

}  // namespace game::bossestest
