#include <gtest/gtest.h>

#include "engine/services.hpp"
#include "support/recording_audio_out.hpp"
#include "support/recording_canvas.hpp"
#include "test_world.hpp"

namespace {

struct T_Marca : engine::Instance {};
const engine::TypeDef<T_Marca> marca_def{"T_Marca", ""};

// A room with a tile layer in front (depth -2) and one behind (1000000), each one tile, and an
// instance at depth 0 between them; what the screen shows is recorded.
struct SalaDeCamadas : enginetest::TestWorld {
    testsupport::RecordingCanvas tela;
    testsupport::RecordingAudioOut som;
    engine::NoAds anuncios;

    SalaDeCamadas() {
        engine::RoomDef sala = testsupport::empty_room("rm_camadas", -1, 2000, 1200);
        sala.tile_layers.push_back({"frente", -2, true, {tile(100)}});
        sala.tile_layers.push_back({"fundo", 1000000, true, {tile(300)}});
        rooms.add(sala);
        world->set_output(tela, som, anuncios);
        world->enter_room("rm_camadas");
        make<T_Marca>(200, 50, box16);
    }
    engine::Tile tile(double x) const { return engine::Tile{box32, 0, 0, 32, 32, x, 40}; }

    // The x of each tile or sprite drawn in the last frame, in drawing order.
    std::vector<double> drawn() {
        tela.clear();
        world->step_frame();
        std::vector<double> xs;
        for (const auto& s : tela.sprites) xs.push_back(s.x);
        return xs;
    }
};

TEST(TileLayers, AreDrawnByDepthAmongTheInstancesAndFoundByIt) {
    SalaDeCamadas t;
    EXPECT_EQ(t.drawn(), (std::vector<double>{300, 200, 100}));
    ASSERT_NE(t.world->tile_layer_at_depth(-2), nullptr);
    EXPECT_EQ(t.world->tile_layer_at_depth(-2)->name, "frente");
    EXPECT_EQ(t.world->tile_layer_at_depth(5), nullptr);
}

TEST(TileLayers, AHiddenLayerIsNotDrawnUntilShownAgain) {
    SalaDeCamadas t;
    t.world->tile_layer_at_depth(-2)->visible = false;
    EXPECT_EQ(t.drawn(), (std::vector<double>{300, 200}));
    t.world->tile_layer_at_depth(-2)->visible = true;
    EXPECT_EQ(t.drawn(), (std::vector<double>{300, 200, 100}));
}

TEST(TileLayers, TilesAddedToANewLayerAreDrawnAtItsDepth) {
    SalaDeCamadas t;
    t.world->tile_layer_create(500, "meio").tiles.push_back(t.tile(700));
    EXPECT_EQ(t.drawn(), (std::vector<double>{300, 700, 200, 100}));
    EXPECT_EQ(&t.world->tile_layer_create(500), t.world->tile_layer_at_depth(500));
}

}  // namespace
