#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input.hpp"
#include "engine/world.hpp"

namespace testsupport {

// A world that a test runs frame by frame, and the input events it gives the next frame.
struct RunningWorld {
    std::unique_ptr<engine::World> world;
    std::vector<engine::InputEvent> eventos;

    virtual ~RunningWorld() = default;

    // Makes the world anew on `setup`, running `context` if a game is given; the old one
    // goes first.
    void build(const engine::WorldSetup& setup, engine::GameContext* context = nullptr) {
        world.reset();
        world = std::make_unique<engine::World>(setup);
        if (context) world->set_context(context);
    }

    template <class T>
    T* make(double x, double y, engine::SpriteId sprite) {
        T* t = world->create<T>(x, y);
        t->sprite_index = sprite;
        return t;
    }

    void tecla(int codigo, bool baixo) {
        eventos.push_back(
            {baixo ? engine::InputEvent::Kind::KeyDown : engine::InputEvent::Kind::KeyUp, codigo});
    }
    void ponteiro(engine::InputEvent::Kind tipo, double x, double y) {
        engine::InputEvent ev;
        ev.kind = tipo;
        ev.x = x;
        ev.y = y;
        eventos.push_back(ev);
    }

    // One frame, after the events given since the last one.
    virtual void quadro() {
        world->step_frame(eventos);
        eventos.clear();
    }
    void quadros(int n) {
        for (int i = 0; i < n; ++i) quadro();
    }

    // How many times the sound has started since the world was made.
    int tocados(const std::string& som) const {
        int n = 0;
        for (const auto& s : world->audio().started()) n += s.name == som;
        return n;
    }
};

}  // namespace testsupport
