/*
 * Checks which instances and tiles a frame draws, and in what order. Some tests have draw handlers
 * write names into a shared list, which is compared after one frame; others put a recording canvas
 * at the world's output and compare the positions sent to it. Together they cover depth order,
 * changes made during drawing, the separate screen pass and the skipping of what lies outside the
 * view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services.hpp"
#include "support/recording_audio_out.hpp"
#include "support/recording_canvas.hpp"
#include "test_world.hpp"

namespace {

// Shared by all tests in the file, so it must be emptied before the frame whose order is to be
// checked.
std::vector<std::string> g_drawn;

struct T_Pintado : engine::Instance {
    std::string nome;
    // Only notes the name and sends nothing to the canvas, so these instances never appear among a
    // recorder's sprites.
    void on_draw(engine::Canvas&) override { g_drawn.push_back(nome); }
};
const engine::TypeDef<T_Pintado> pintado_def{"T_Pintado", ""};

// Draws itself and, the first time, makes a new instance and removes another.
struct T_Mexe : T_Pintado {
    // Not owned, and may stay null, in which case nothing is removed.
    engine::Instance* vitima = nullptr;
    bool feito = false;
    void on_draw(engine::Canvas& c) override {
        T_Pintado::on_draw(c);
        if (feito) return;
        // Without this flag every later frame would add another "novo" and destroy the same victim
        // again.
        feito = true;
        world().create<T_Pintado>(0, 0)->nome = "novo";
        if (vitima) vitima->destroy();
    }
};
const engine::TypeDef<T_Mexe> mexe_def{"T_Mexe", ""};

struct T_Tela : engine::Instance {
    int vezes = 0;
    void on_draw_screen(engine::Canvas&) override { ++vezes; }
};
const engine::TypeDef<T_Tela> tela_def{"T_Tela", ""};
// Has no handler of its own, to show that an inherited one counts.
struct T_Tela_Filha : T_Tela {};
const engine::TypeDef<T_Tela_Filha> tela_filha_def{"T_Tela_Filha", "T_Tela"};
// Overrides nothing, so it serves both as a type without a screen handler and as one that only
// draws its sprite.
struct T_Sem_Tela : engine::Instance {};
const engine::TypeDef<T_Sem_Tela> sem_tela_def{"T_Sem_Tela", ""};

struct Mundo : enginetest::TestWorld {
    T_Pintado* pintado(const std::string& nome, double depth) {
        auto* p = world->create<T_Pintado>(0, 0);
        p->nome = nome;
        p->depth = depth;
        return p;
    }
    std::vector<std::string> quadro_desenhado() {
        g_drawn.clear();
        world->step_frame();
        return g_drawn;
    }
};

using Nomes = std::vector<std::string>;

TEST(DrawOrder, DeeperFirstAndCreationOrderWithinADepthAsDepthsChange) {
    Mundo m;
    T_Pintado* a = m.pintado("a", 0);
    T_Pintado* b = m.pintado("b", 5);
    T_Pintado* c = m.pintado("c", 0);
    EXPECT_EQ(m.quadro_desenhado(), (Nomes{"b", "a", "c"}));
    // Joining a depth puts an instance among the others there by when it was made.
    a->depth = 5;
    // a reached depth 5 after b did but was made first, so it goes ahead of b.
    EXPECT_EQ(m.quadro_desenhado(), (Nomes{"a", "b", "c"}));
    c->depth = 5;
    b->depth = -1;
    EXPECT_EQ(m.quadro_desenhado(), (Nomes{"a", "c", "b"}));
    T_Pintado* d = m.pintado("d", 5);
    a->visible = false;
    // d is the newest at depth 5 and follows c; a is hidden but keeps its depth.
    EXPECT_EQ(m.quadro_desenhado(), (Nomes{"c", "d", "b"}));
    c->destroy();
    a->visible = true;
    d->depth = 100;
    // Visible again, a is back at depth 5 with no need to set it anew, between d at 100 and b at
    // -1.
    EXPECT_EQ(m.quadro_desenhado(), (Nomes{"d", "a", "b"}));
}

TEST(DrawOrder, WhatADrawHandlerMakesIsDrawnFromTheNextFrameAndWhatItRemovesAtOnce) {
    Mundo m;
    auto* mexe = m.world->create<T_Mexe>(0, 0);
    mexe->nome = "mexe";
    mexe->depth = 10;
    // At depth 0 the victim's turn comes after mexe at 10, so it is destroyed before it could be
    // drawn in that same frame.
    mexe->vitima = m.pintado("vitima", 0);
    EXPECT_EQ(m.quadro_desenhado(), (Nomes{"mexe"}));
    EXPECT_EQ(m.quadro_desenhado(), (Nomes{"mexe", "novo"}));
}

TEST(DrawOrder, TheScreenPassPassesByOnlyTypesWithoutAScreenHandler) {
    EXPECT_TRUE(engine::type<T_Tela>().screen_draw);
    EXPECT_TRUE(engine::type<T_Tela_Filha>().screen_draw);
    EXPECT_FALSE(engine::type<T_Sem_Tela>().screen_draw);
    EXPECT_FALSE(engine::type<T_Pintado>().screen_draw);
    Mundo m;
    auto* mae = m.world->create<T_Tela>(0, 0);
    auto* filha = m.world->create<T_Tela_Filha>(0, 0);
    m.world->create<T_Sem_Tela>(0, 0);
    m.quadros(3);
    EXPECT_EQ(mae->vezes, 3);
    EXPECT_EQ(filha->vezes, 3);
    filha->visible = false;
    // The second argument is the one instance left switched on. Hidden as it is, filha still gets
    // its screen call, while mae stays at 3.
    m.world->deactivate(engine::type<T_Tela>(), filha);
    m.quadro();
    EXPECT_EQ(mae->vezes, 3);
    EXPECT_EQ(filha->vezes, 4);
}

TEST(DrawOrder, TilesOutsideTheViewAreNotSent) {
    Mundo m;
    testsupport::RecordingCanvas tela;
    testsupport::RecordingAudioOut som;
    engine::NoAds anuncios;
    m.world->set_output(tela, som, anuncios);
    engine::TileLayer& camada = m.world->tile_layer_create(100, "chao");
    // The view is 1920 x 1080 at the room's corner; tiles are 70 x 70.
    const double xs[] = {-70, -69, 1849, 1919, 1920, 3000};
    // A tile at -70 ends exactly on the view's edge and is left out; one at -69 shows a single
    // column and is sent. On the right, 1919 is the last position that shows.
    for (double x : xs) camada.tiles.push_back(engine::Tile{m.box32, 0, 0, 70, 70, x, 100});
    camada.tiles.push_back(engine::Tile{m.box32, 0, 0, 70, 70, 500, 1080});
    camada.tiles.push_back(engine::Tile{m.box32, 0, 0, 70, 70, 500, 1079});
    m.quadro();
    std::vector<std::pair<double, double>> enviados;
    for (const auto& s : tela.sprites) enviados.emplace_back(s.x, s.y);
    EXPECT_EQ(enviados, (std::vector<std::pair<double, double>>{
                            {-69, 100}, {1849, 100}, {1919, 100}, {500, 1079}}));
    // The view now covers 1000 to 2920: the tiles at -69 and 500 drop out, 1920 comes in and 3000
    // is still beyond it.
    m.world->view().area.x = 1000;
    tela.clear();
    m.quadro();
    enviados.clear();
    for (const auto& s : tela.sprites) enviados.emplace_back(s.x, s.y);
    EXPECT_EQ(enviados,
              (std::vector<std::pair<double, double>>{{1849, 100}, {1919, 100}, {1920, 100}}));
}

TEST(DrawOrder, WhatOnlyDrawsItsSpriteIsNotAskedToWhenItIsWhollyOutsideTheView) {
    Mundo m;
    testsupport::RecordingCanvas tela;
    testsupport::RecordingAudioOut som;
    engine::NoAds anuncios;
    m.world->set_output(tela, som, anuncios);
    EXPECT_TRUE(engine::type<T_Sem_Tela>().draws_self);
    EXPECT_FALSE(engine::type<T_Pintado>().draws_self);
    // box32 has its origin at its top-left corner; the view is 0..1920 x 0..1080.
    struct Caso {
        // A scale of -1 mirrors the box to the left of its origin: at 1950 it covers 1918 to 1950
        // and shows, at 1960 it starts at 1928 and does not. Turned by 135 degrees at -40 it
        // reaches no further right than about -17, yet is expected to be sent: for turned sprites
        // the check may err towards drawing.
        double x, y, xscale, angle;
        bool enviado;
    };
    // Cut off wholly outside, allowing a pixel; what shows even by a pixel is always drawn.
    const Caso casos[] = {
        {-34, 100, 1, 0, false},   {-31, 100, 1, 0, true},    {1919, 100, 1, 0, true},
        {1960, 100, 1, 0, false},  {100, -34, 1, 0, false},   {100, 1113, 1, 0, false},
        {1950, 100, -1, 0, true},  {1960, 100, -1, 0, false}, {-40, 100, 1, 135, true},
        {3000, 100, 1, 45, false}, {-60, 100, 2, 0, true},
    };
    for (const Caso& c : casos) {
        auto* i = m.make<T_Sem_Tela>(c.x, c.y, m.box32);
        i->image_xscale = c.xscale;
        i->image_angle = c.angle;
    }
    // Far outside the view, but its type has a draw handler of its own, which must be called
    // wherever the instance is.
    m.pintado("fora", 0)->x = 5000;
    g_drawn.clear();
    m.quadro();
    std::vector<double> enviados, esperados;
    for (const auto& s : tela.sprites) enviados.push_back(s.x);
    for (const Caso& c : casos)
        if (c.enviado) esperados.push_back(c.x);
    // Order matters here too: the instances were made in the order of the cases and are sent in
    // that order.
    EXPECT_EQ(enviados, esperados);
    EXPECT_EQ(g_drawn, (Nomes{"fora"}));
}

}  // namespace
