/*
 * Times whole frames of a world filled with moving instances, first with motion alone and then
 * with a collision query added to each step. The movers are scattered from a fixed seed before
 * timing starts, so runs begin alike and the timed loop only steps the world. The benchmark
 * program's main function is defined here too.
 */
#include <benchmark/benchmark.h>

#include "bench_world.hpp"
#include "engine/random.hpp"

namespace {

constexpr double kRoomWidth = 8000, kRoomHeight = 2000;

// Moves by the engine's own motion and turns back at the edges of the room.
struct B_Walker : engine::Instance {
    void on_step() override {
        // Testing the speed's sign keeps a walker that is still outside from turning again: at x =
        // -5 an hspeed of -2 becomes 2, and at x = -3 it stays 2.
        if ((x < 0 && hspeed < 0) || (x > kRoomWidth && hspeed > 0)) hspeed = -hspeed;
        if ((y < 0 && vspeed < 0) || (y > kRoomHeight && vspeed > 0)) vspeed = -vspeed;
    }
};
const engine::TypeDef<B_Walker> walker_def{"B_Walker", ""};

// The same, but it also asks whether a wall is just ahead, as platform movement does.
struct B_Wall : engine::Instance {};
const engine::TypeDef<B_Wall> wall_def{"B_Wall", ""};
struct B_Feeler : B_Walker {
    int bumps = 0;
    void on_step() override {
        B_Walker::on_step();
        bumps += world().place_meeting(*this, x + hspeed, y, engine::type<B_Wall>());
    }
};
const engine::TypeDef<B_Feeler> feeler_def{"B_Feeler", ""};

template <class T>
void fill(bench::BenchWorld& bw, int n) {
    engine::Random r(3);
    for (int i = 0; i < n; ++i) {
        T* t = bw.make<T>(r.real(kRoomWidth), r.real(kRoomHeight));
        t->hspeed = r.range(-4, 4);
        t->vspeed = r.range(-4, 4);
    }
}

void BM_FrameWalkers(benchmark::State& state) {
    bench::BenchWorld bw(kRoomWidth, kRoomHeight);
    fill<B_Walker>(bw, int(state.range(0)));
    for (auto _ : state) bw.world->step_frame();
}
BENCHMARK(BM_FrameWalkers)->Arg(1000);

void BM_FrameFeelersAmongWalls(benchmark::State& state) {
    bench::BenchWorld bw(kRoomWidth, kRoomHeight);
    // Places 125 walls, at x = 0 to 7936, along the bottom edge.
    for (double x = 0; x < kRoomWidth; x += 64) bw.make<B_Wall>(x, kRoomHeight - 32);
    fill<B_Feeler>(bw, int(state.range(0)));
    for (auto _ : state) bw.world->step_frame();
}
BENCHMARK(BM_FrameFeelersAmongWalls)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
