#include <benchmark/benchmark.h>


#include "hidden_window.hpp"
#include "platform/headless/headless_backend.hpp"
#include "real_game.hpp"

namespace {

constexpr const char* kBusiestLevel = "rm_Fase_GreenLands_9";

// From nothing to the busiest level's first frame, as `--headless --room` runs it: the
// manifests, the level's room, its instances and one frame.
void BM_StartToFirstFrameHeadless(benchmark::State& state) {
    for (auto _ : state) {
        auto backend = platform::make_headless_backend();
        bench::RealRun run(backend.get());
        run.players(1);
        run.world->enter_room(kBusiestLevel);
        backend->begin_frame(run.world->room().background);
        run.world->step_frame();
        backend->present();
    }
}
BENCHMARK(BM_StartToFirstFrameHeadless)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same in a hidden window on SDL's offscreen driver, with the level's art decoded and the
// frame rendered.
void BM_StartToFirstFrameOffscreen(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        auto backend = bench::hidden_window_backend(error);
        if (!backend) {
            state.SkipWithError(error.c_str());
            return;
        }
        bench::RealRun run(backend.get());
        run.players(1);
        run.world->enter_room(kBusiestLevel);
        backend->begin_frame(run.world->room().background);
        run.world->step_frame();
        backend->present();
        std::string ignored;
        backend->screenshot("/dev/null", ignored);  // waits until the frame is really drawn
    }
}
BENCHMARK(BM_StartToFirstFrameOffscreen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
