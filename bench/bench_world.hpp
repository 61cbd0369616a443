#pragma once

#include "support/registries.hpp"
#include "support/running_world.hpp"

namespace bench {

// A world with one 32 x 32 box sprite and one empty room of the given size.
struct BenchWorld : testsupport::Registries, testsupport::RunningWorld {
    engine::SpriteId box32;

    BenchWorld(double width, double height) {
        box32 = add_sprite("spr_bench_box32", 32, 32);
        rooms.add(testsupport::empty_room("rm_bench", -1, width, height));
        build(setup());
        world->enter_room("rm_bench");
    }

    using RunningWorld::make;
    template <class T>
    T* make(double x, double y) {
        return RunningWorld::make<T>(x, y, box32);
    }
};

}  // namespace bench
