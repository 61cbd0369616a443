#include <benchmark/benchmark.h>

#include <algorithm>

#include "hidden_window.hpp"
#include "real_game.hpp"

namespace {

// Resident memory with every room of the game entered once and drawn for a few frames in a
// hidden window (art decoded, textures made, music loaded), then all of them twice more: the
// later passes must not keep needing more.
void BM_ResidentMemoryAfterEveryRoom(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        auto backend = bench::hidden_window_backend(error);
        if (!backend) {
            state.SkipWithError(error.c_str());
            return;
        }
        bench::RealRun run(backend.get());
        run.players(2);
        const double at_start = bench::resident_mb();
        constexpr int kPasses = 3;
        double largest = at_start, after[kPasses] = {};
        for (int pass = 0; pass < kPasses; ++pass) {
            for (const std::string& room : run.assets->rooms.names()) {
                run.world->enter_room(room);
                for (int f = 0; f < 3; ++f) {
                    backend->begin_frame(run.world->room().background);
                    run.world->step_frame();
                    backend->present();
                }
                largest = std::max(largest, bench::resident_mb());
            }
            after[pass] = bench::resident_mb();
        }
        state.counters["start_MB"] = at_start;
        for (int pass = 0; pass < kPasses; ++pass)
            state.counters["after_pass_" + std::to_string(pass + 1) + "_MB"] = after[pass];
        state.counters["largest_MB"] = largest;
    }
}
BENCHMARK(BM_ResidentMemoryAfterEveryRoom)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
