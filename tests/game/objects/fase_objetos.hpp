#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/asset_test_support.hpp"
#include "engine/input.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/controles.hpp"
#include "game/player/jogador.hpp"

namespace objetostest {

// A level room built by the test, with the game's own sprites, sounds and object types: the
// floors and walls are the levels' solid blocks, scaled to size.
struct FaseObjetos {
    static constexpr double kLargura = 4000, kAltura = 2000;
    // The player's collision box around its origin.
    static constexpr double kMeioLargura = 18, kAcimaOrigem = 35, kAbaixoOrigem = 45;

    engine::RoomRegistry rooms;
    game::Jogo jogo;
    std::unique_ptr<engine::World> world;
    std::vector<engine::InputEvent> eventos;

    FaseObjetos() {
        const assets::Assets& a = assettest::game_assets();
        engine::RoomDef sala;
        sala.name = "rm_Objetos_Unidade";
        sala.number = 990;
        sala.width = kLargura;
        sala.height = kAltura;
        rooms.add(sala);
        engine::WorldSetup setup;
        setup.sprites = &a.sprites;
        setup.sounds = &a.sounds;
        setup.rooms = &rooms;
        world = std::make_unique<engine::World>(setup);
        world->set_context(&jogo);
        world->enter_room(sala.name);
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
        auto* j = world->create<game::Jogador>(x, chao_y - kAbaixoOrigem);
        j->jogador = slot;
        j->power_up = power_up;
        j->alarm[game::TimerJogador::Imune] = -1;
        return j;
    }

    void apertar(int key) { eventos.push_back({engine::InputEvent::Kind::KeyDown, key}); }
    void soltar(int key) { eventos.push_back({engine::InputEvent::Kind::KeyUp, key}); }
    void quadro() {
        world->step_frame(eventos);
        eventos.clear();
    }
    void quadros(int n) {
        for (int i = 0; i < n; ++i) quadro();
    }

    int tocados(const std::string& som) const {
        int n = 0;
        for (const auto& s : world->audio().started()) n += s.name == som;
        return n;
    }
    int quantos(const std::string& tipo) const { return world->count(engine::types().get(tipo)); }
    // Whether an instance is gone, asked by id: a removed instance's memory is freed at the
    // end of its frame, so a test must not ask the instance itself afterwards.
    bool removido(engine::InstanceId id) const { return world->get_even_inactive(id) == nullptr; }
    int moedas() const { return int(jogo.estado.moedas[0] * 10 + jogo.estado.moedas[1]); }
};

}  // namespace objetostest
