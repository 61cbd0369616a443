#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "assets/assets.hpp"
#include "engine/random.hpp"
#include "game/game.hpp"
#include "game/player/objetos_da_fase.hpp"
#include "support/jogador.hpp"
#include "support/registries.hpp"
#include "support/running_world.hpp"

namespace {

constexpr double kLargura = 8000, kAltura = 2000, kChao = 1800;

// The game's own sprites and types in a room with a floor of solid blocks every 70 px, `n`
// ground enemies walking, hopping, rolling, rising and spinning on it and one player; the view
// covers the whole room, so every one of them is active and in view.
struct Campo : testsupport::RunningWorld {
    std::unique_ptr<assets::Assets> a = assets::load_assets(assets::find_assets_dir());
    engine::RoomRegistry rooms;
    game::Jogo jogo;

    explicit Campo(int n) {
        rooms.add(testsupport::empty_room("rm_Bench_Inimigos", 991, kLargura, kAltura));
        build(testsupport::world_setup(a->sprites, a->sounds, rooms), &jogo);
        world->enter_room("rm_Bench_Inimigos");
        for (double x = 0; x < kLargura; x += 70) {
            engine::Instance* b = world->create(engine::types().get("Bloqueio_Reto"), x, kChao);
            b->image_xscale = b->image_yscale = 1;
        }
        const char* tipos[] = {"Rato",  "Slime",   "Joaninha", "Caracol_Casco",
                               "Poker", "Spinner", "Barnacle", "Slime_Azul"};
        engine::Random r(5);
        for (int i = 0; i < n; ++i) {
            const double x = 100 + r.real(kLargura - 200);
            engine::Instance* e = world->create(engine::types().get(tipos[i % 8]), x, kChao - 60);
            if (i % 8 == 3) game::escrever_campo(*e, "hs", 6);
        }
        jogo.estado.jogador[0] = 1;
        testsupport::criar_jogador(*world, 0, 2000, kChao - testsupport::kAbaixoOrigem, -1);
        world->view().area = {0, 0, kLargura, kAltura};
        for (int i = 0; i < 60; ++i) quadro();
    }
};

void BM_FrameGroundEnemies(benchmark::State& state) {
    Campo c(int(state.range(0)));
    for (auto _ : state) c.quadro();
    state.counters["per_enemy"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameGroundEnemies)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
