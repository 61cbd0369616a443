/*
 * Drives the windowless backend through its public interface: a few whole frames, a refused
 * screenshot, and the creation and freeing of surfaces. Nothing is drawn or compared; the tests
 * look at return values, the error text and which surface ids exist.
 */
#include "platform/headless/headless_backend.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(HeadlessBackend, HasNoInputAndNeverEnds) {
    auto backend = platform::make_headless_backend();
    std::vector<engine::InputEvent> events;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(backend->poll(events));
        backend->begin_frame(engine::kBlack);
        backend->present();
        backend->pace(60);
    }
    EXPECT_TRUE(events.empty());
}

TEST(HeadlessBackend, RefusesScreenshotsAndSaysWhy) {
    auto backend = platform::make_headless_backend();
    const auto path = std::filesystem::temp_directory_path() / "cerejeira_headless_shot.png";
    // A file left by an earlier run would fail the last check, which must show that this call
    // wrote nothing.
    std::filesystem::remove(path);
    std::string error;
    EXPECT_FALSE(backend->screenshot(path.string(), error));
    EXPECT_EQ(error, "no screenshots without a window; run without --headless");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(HeadlessBackend, KeepsSurfaceIdsHonestly) {
    auto backend = platform::make_headless_backend();
    engine::Canvas& canvas = backend->canvas();
    EXPECT_FALSE(canvas.surface_exists(0));
    EXPECT_FALSE(canvas.surface_exists(1));
    const int a = canvas.surface_create(240, 135);
    const int b = canvas.surface_create(16, 16);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_TRUE(canvas.surface_exists(a));
    canvas.surface_free(a);
    EXPECT_FALSE(canvas.surface_exists(a));
    EXPECT_TRUE(canvas.surface_exists(b));
    // A freed id is never handed out again, so a stale one cannot name someone else's surface.
    EXPECT_EQ(canvas.surface_create(8, 8), 3);
    // An empty size gives -1, which cannot be mistaken for an id, as those start at 1.
    EXPECT_EQ(canvas.surface_create(0, 8), -1);
}

}  // namespace
