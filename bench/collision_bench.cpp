#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench_world.hpp"
#include "engine/random.hpp"

namespace {

// Solids are found through their parent type, as the movement code asks for them.
struct B_Solid : engine::Instance {};
const engine::TypeDef<B_Solid> solid_def{"B_Solid", ""};
struct B_Block : B_Solid {};
const engine::TypeDef<B_Block> block_def{"B_Block", "B_Solid"};
struct B_Mover : engine::Instance {};
const engine::TypeDef<B_Mover> mover_def{"B_Mover", ""};

constexpr double kSpacing = 64;  // every solid 32 px with a 32 px gap: as dense as a level
constexpr int kRows = 32;        // the room is 2,048 px high and as wide as its solids need
constexpr int kQueries = 4096;

// Where the queries are asked: anywhere in the room, each far from the last (the worst case
// for the memory caches), or along a walk a few pixels per query, as a creature asks about
// the pixels just ahead of it.
enum class Order { Scattered, Walk };

struct Field {
    bench::BenchWorld bw;
    B_Mover* mover;
    std::vector<std::pair<double, double>> at;  // about half of them on a solid

    Field(int solids, Order order) : bw(kSpacing * columns(solids), kSpacing * kRows) {
        for (int i = 0; i < solids; ++i)
            bw.make<B_Block>(kSpacing * (i / kRows), kSpacing * (i % kRows));
        mover = bw.make<B_Mover>(-100, -100);
        engine::Random r(42);
        const double width = kSpacing * columns(solids);
        for (int i = 0; i < kQueries; ++i) {
            const double off = i % 2 == 0 ? 8 : 40;  // inside a solid, or in a gap
            if (order == Order::Scattered) {
                const int cell = r.integer(solids - 1);
                at.push_back({kSpacing * (cell / kRows) + off, kSpacing * (cell % kRows) + off});
            } else {
                const double walked = (i / 2) * 6.0;
                const int row = int(walked / width) % kRows;
                at.push_back({std::fmod(walked, width) + off - 8, kSpacing * row + off});
            }
        }
        bw.world->collision_point(0, 0, engine::type<B_Solid>());  // the grid is built
    }

    static int columns(int solids) { return (solids + kRows - 1) / kRows; }
};

void solids_and_order(benchmark::internal::Benchmark* b) {
    b->ArgNames({"solids", "walk"});
    for (int order : {0, 1})
        for (int solids : {100, 10'000, 100'000}) b->Args({solids, order});
}

void BM_PlaceMeetingParent(benchmark::State& state) {
    Field f(int(state.range(0)), Order(state.range(1)));
    const engine::ObjectType& solid = engine::type<B_Solid>();
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        const auto [x, y] = f.at[i++ % kQueries];
        hits += f.bw.world->place_meeting(*f.mover, x - 4, y - 4, solid);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_PlaceMeetingParent)->Apply(solids_and_order);

void BM_CollisionPointParent(benchmark::State& state) {
    Field f(int(state.range(0)), Order(state.range(1)));
    const engine::ObjectType& solid = engine::type<B_Solid>();
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        const auto [x, y] = f.at[i++ % kQueries];
        hits += f.bw.world->collision_point(x, y, solid) != nullptr;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_CollisionPointParent)->Apply(solids_and_order);

}  // namespace
