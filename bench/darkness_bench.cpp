#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "assets/assets.hpp"
#include "engine/object_type.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "platform/sdl/sdl_backend.hpp"

namespace {

constexpr int kTochas = 20;

// A cave level drawn by the real renderer (run with SDL_VIDEODRIVER=offscreen): four players
// at the start, twenty torches in the view, dark as the level is or with its darkness taken
// away, to weigh what the veil and its lights cost a frame.
struct Caverna {
    std::unique_ptr<assets::Assets> a = assets::load_assets(assets::find_assets_dir());
    std::unique_ptr<engine::Backend> backend;
    std::unique_ptr<engine::World> world;
    game::Jogo jogo;
    engine::NoAds sem_anuncios;

    explicit Caverna(bool escura) {
        platform::SdlOptions so;
        so.assets_dir = a->dir;
        so.font_path = a->font_path;
        so.hidden_window = true;
        std::string erro;
        backend = platform::make_sdl_backend(so, erro);
        if (!backend) return;
        backend->load(a->sprites, a->sounds);
        engine::WorldSetup setup;
        setup.sprites = &a->sprites;
        setup.sounds = &a->sounds;
        setup.rooms = &a->rooms;
        world = std::make_unique<engine::World>(setup);
        world->set_output(backend->canvas(), backend->audio(), sem_anuncios);
        jogo.save_dir = (std::filesystem::temp_directory_path() / "cerejeira_bench").string();
        std::filesystem::create_directories(jogo.save_dir);
        world->set_context(&jogo);
        game::create_globals(*world);
        game::boot_state(*world);
        game::Estado_Jogo& e = game::estado(*world);
        e.jogador = {1, 1, 1, 1};
        world->enter_room("rm_Fase_GreenLands_5");
        const engine::ObjectType& tocha = engine::types().get("Tocha");
        const engine::Rect v = world->view().area;
        for (int i = world->count(tocha); i < kTochas; ++i)
            world->create(tocha, v.x + 90 * (i + 1), v.y + v.h - 200);
        if (!escura)
            for (engine::Instance* i : world->all_of(engine::types().get("Iluminacao")))
                world->destroy(*i);
        for (int f = 0; f < 30; ++f) quadro();
    }
    // A lit frame, too, ends by drawing onto a surface and back, as the veil does: the
    // renderer then finishes the frame's drawing before it goes on, in both runs alike,
    // instead of leaving it queued where the clock does not see it.
    void quadro() {
        backend->begin_frame(world->room().background);
        world->step_frame();
        engine::Canvas& c = backend->canvas();
        if (!c.surface_exists(sincronia)) sincronia = c.surface_create(1, 1);
        c.surface_target(sincronia);
        c.surface_clear(engine::kBlack, 0);
        c.surface_target(0);
        backend->present();
    }
    int sincronia = -1;
};

void BM_CavernaDesenhada(benchmark::State& state) {
    Caverna c(state.range(0) == 1);
    if (!c.world) {
        state.SkipWithError("no renderer");
        return;
    }
    for (auto _ : state) c.quadro();
}
BENCHMARK(BM_CavernaDesenhada)->ArgName("escura")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
