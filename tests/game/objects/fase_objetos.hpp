#pragma once

#include <string>

#include "assets/asset_test_support.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/controles.hpp"
#include "game/player/jogador.hpp"
#include "support/jogador.hpp"
#include "support/registries.hpp"
#include "support/running_world.hpp"

namespace objetostest {

// A level room built by the test, with the game's own sprites, sounds and object types: the
// floors and walls are the levels' solid blocks, scaled to size.
struct FaseObjetos : testsupport::RunningWorld {
    static constexpr double kLargura = 4000, kAltura = 2000;

    engine::RoomRegistry rooms;
    game::Jogo jogo;

    FaseObjetos() {
        const assets::Assets& a = assettest::game_assets();
        rooms.add(testsupport::empty_room("rm_Objetos_Unidade", 990, kLargura, kAltura));
        build(testsupport::world_setup(a.sprites, a.sounds, rooms), &jogo);
        world->enter_room("rm_Objetos_Unidade");
        game::Inic_Controles(jogo.estado, engine::PlatformKind::Desktop);
        jogo.estado.jogador[0] = 1;
        jogo.estado.vidas[0] = {0, 5};
    }

    game::Estado_Jogo& e() { return jogo.estado; }

    engine::Instance* criar(const std::string& tipo, double x, double y) {
        return world->create(engine::types().get(tipo), x, y);
    }
    template <class T>
    T* criar(double x, double y) {
        return world->create<T>(x, y);
    }

    // A solid block covering (x, y) to (x + w, y + h).
    engine::Instance* solido(double x, double y, double w, double h) {
        engine::Instance* b = criar("Bloqueio_Reto", x, y);
        b->image_xscale = w / 70;
        b->image_yscale = h / 70;
        return b;
    }
    // A floor whose top row is `y`, across the whole room.
    engine::Instance* chao(double y) { return solido(0, y, kLargura, 70); }

    // A player as the level's start code makes one, feet on the row above `chao_y`; it can be
    // hurt at once (the start-up grace is over).
    game::Jogador* jogador(int slot, double x, double chao_y, int power_up = -1) {
        game::Jogador* j = testsupport::criar_jogador(
            *world, slot, x, chao_y - testsupport::kAbaixoOrigem, power_up);
        j->alarm[game::TimerJogador::Imune] = -1;
        return j;
    }

    void apertar(int key) { tecla(key, true); }
    void soltar(int key) { tecla(key, false); }

    int quantos(const std::string& tipo) const { return world->count(engine::types().get(tipo)); }
    // Whether an instance is gone, asked by id: a removed instance's memory is freed at the
    // end of its frame, so a test must not ask the instance itself afterwards.
    bool removido(engine::InstanceId id) const { return world->get_even_inactive(id) == nullptr; }
    int moedas() const { return int(jogo.estado.moedas[0] * 10 + jogo.estado.moedas[1]); }
};

}  // namespace objetostest
