#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "real_game.hpp"

namespace {

constexpr const char* kBusiestLevel = "rm_Fase_GreenLands_9";
constexpr double kFrameAt60 = 1000.0 / 60;

// One frame of the busiest level, its 795 instances and four players running and jumping,
// with nothing drawn (the headless run): the game's and the engine's own cost. Each frame is
// timed too, for the spread: p99 over the median shows frames that stall on allocation or
// loading.
void BM_BusiestLevelFourPlayers(benchmark::State& state) {
    bench::RealRun run;
    run.players(4);
    run.world->enter_room(kBusiestLevel);
    bench::ScriptPlayer input(bench::four_players_running());
    for (int i = 0; i < 120; ++i) run.world->step_frame(input.next());
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run.world->step_frame(input.next());
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2],
                 p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.counters["p99_over_median"] = p99 / median;
    state.counters["x_real_time"] = kFrameAt60 / median;
}
BENCHMARK(BM_BusiestLevelFourPlayers)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
