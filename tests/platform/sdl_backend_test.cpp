/*
 * Checks the SDL backend from the outside: a test draws through the canvas, saves the frame as a
 * PNG, reads it back and compares chosen pixels with colours worked out by hand. The fixture
 * writes its sprites as SVG files, opens a hidden window on the renderer named by the test's
 * parameter, and closes it before the next can be opened. A drawing test begins a frame, draws,
 * then takes a shot, which also ends that frame; view, target and blend mode hold until set again.
 * Input tests deliver scripted events and poll what the window hands back. Some tests open windows
 * of their own to compare renderers or sizes.
 */
#include "platform/sdl/sdl_backend.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "platform/sdl/png_image.hpp"
#include "platform/sdl/sdl_canvas.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr engine::Color kBackground = engine::Color::hex(0x102030);
constexpr engine::Color kRed = engine::Color::hex(0xFF0000);
constexpr engine::Color kGreen = engine::Color::hex(0x00FF00);
constexpr engine::Color kBlue = engine::Color::hex(0x0000FF);

// The top edge stays at 0, so squares given different x values line up as the frames of a
// horizontal strip.
std::string square(const char* colour, int x, int size) {
    return "<rect x='" + std::to_string(x) + "' y='0' width='" + std::to_string(size) +
           "' height='" + std::to_string(size) + "' fill='" + colour + "'/>";
}

// The viewBox equals the size, so one SVG unit is one pixel. The stream is a temporary: it closes,
// and the file is complete, at the end of the statement, before the backend loads it.
void write_svg(const fs::path& path, int w, int h, const std::string& body) {
    std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='"
                        << h << "' viewBox='0 0 " << w << " " << h << "'>" << body << "</svg>";
}

// The origin is put at the centre, and the pixel checks count on that: a 16 by 16 sprite drawn at
// (100, 100) covers 92 to 107 on both axes. The width is that of one frame, not of the file.
engine::SpriteInfo sprite_info(const std::string& name, int frames, int w, int h,
                               std::vector<std::string> files) {
    engine::SpriteInfo info;
    info.name = name;
    info.frames = frames;
    info.width = w;
    info.height = h;
    info.origin_x = w / 2.0;
    info.origin_y = h / 2.0;
    info.files = std::move(files);
    return info;
}

// Each channel is judged by itself and the tolerance is inclusive, so with 4 a red of 251 still
// passes for 255. Alpha is not compared.
testing::AssertionResult near(engine::Color got, engine::Color want, int tolerance = 4) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got #" << std::hex << (got.r << 16 | got.g << 8 | got.b)
                                       << ", want #" << (want.r << 16 | want.g << 8 | want.b);
}

// A hidden window on the offscreen driver, with a few sprites drawn from SVG written here, on
// each renderer the game may draw with: what one shows, the other must too.
class SdlBackendTest : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        // Set before the backend is made, because SDL picks its renderer from this variable when
        // the renderer is created. It stays set until TearDown, so a reopen inside a test gets the
        // same renderer.
        setenv("SDL_RENDER_DRIVER", GetParam(), 1);
        // The process id and the test's name keep tests that run at the same time out of each
        // other's files.
        dir_ = fs::temp_directory_path() /
               ("cerejeira_sdl_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name of a parameterised test contains a slash, so the path can be more than one
        // level deep and all its levels have to be created.
        fs::create_directories(dir_);
        // A strip of two frames, red then blue.
        write_svg(dir_ / "strip.svg", 32, 16, square("#ff0000", 0, 16) + square("#0000ff", 16, 16));
        // Left half red, right half blue, to see flips and turns.
        write_svg(dir_ / "halves.svg", 40, 40,
                  "<rect x='0' y='0' width='20' height='40' fill='#ff0000'/>"
                  "<rect x='20' y='0' width='20' height='40' fill='#0000ff'/>");
        write_svg(dir_ / "green.svg", 16, 16, square("#00ff00", 0, 16));
        write_svg(dir_ / "yellow.svg", 16, 16, square("#ffff00", 0, 16));
        // One file holds both frames here: it is 32 wide while the sprite is 16, so frame 1 is the
        // right half.
        strip_ = sprites_.add(sprite_info("spr_strip", 2, 16, 16, {"strip.svg"}));
        halves_ = sprites_.add(sprite_info("spr_halves", 1, 40, 40, {"halves.svg"}));
        // Two frames from two files, the other way in which a sprite can be given.
        frames_ = sprites_.add(sprite_info("spr_frames", 2, 16, 16, {"green.svg", "yellow.svg"}));
        // This file is never written, so loading has to cope with a sprite that has no picture.
        missing_ = sprites_.add(sprite_info("spr_missing", 1, 16, 16, {"nowhere.svg"}));

        platform::SdlOptions options;
        options.assets_dir = dir_.string();
        options.font_path = kFont;
        options.hidden_window = true;
        std::string error;
        backend_ = platform::make_sdl_backend(options, error);
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with a
        // null backend. TearDown still runs and copes with the null pointer.
        ASSERT_TRUE(backend_) << error;
        backend_->load(sprites_, sounds_);
    }

    // The window is closed first, since a second backend cannot be made while one is open and the
    // next test needs its own. Removal takes an error code, so a file that cannot be deleted does
    // not throw out of the teardown.
    void TearDown() override {
        backend_.reset();
        unsetenv("SDL_RENDER_DRIVER");
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    engine::Canvas& canvas() { return backend_->canvas(); }

    // The window again, `width` by `height` pixels, without sprites.
    void reopen(int width, int height) {
        // The old backend must be gone before the new one is made: an assignment evaluates its
        // right side first, and make_sdl_backend returns null while another window is open.
        // Surfaces made earlier go with it, so callers create theirs after this call.
        backend_.reset();
        platform::SdlOptions options;
        options.font_path = kFont;
        options.hidden_window = true;
        options.window_width = width;
        options.window_height = height;
        std::string error;
        backend_ = platform::make_sdl_backend(options, error);
        ASSERT_TRUE(backend_) << error;
    }

    // Ends the frame and returns it as decoded from the PNG, so the drawing, the saving and the
    // reading are all tested together. The same file is overwritten at each call. The checks are
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    platform::PngImage shot() {
        const std::string path = (dir_ / "shot.png").string();
        std::string error;
        // Taken before present, because SDL does not promise that the back buffer keeps its
        // contents after presenting.
        EXPECT_TRUE(backend_->screenshot(path, error)) << error;
        backend_->present();
        platform::PngImage image;
        EXPECT_TRUE(platform::read_png(path, image, error)) << error;
        return image;
    }

    fs::path dir_;
    engine::SpriteRegistry sprites_;
    engine::SoundRegistry sounds_;
    engine::SpriteId strip_ = 0, halves_ = 0, frames_ = 0, missing_ = 0;
    // Declared last, so it would be destroyed before the registries it was loaded from even
    // without the reset in TearDown.
    std::unique_ptr<engine::Backend> backend_;
};

TEST_P(SdlBackendTest, ScreenshotsAreTheWholeScreen) {
    backend_->begin_frame(kBackground);
    const auto image = shot();
    EXPECT_EQ(image.width, 1920);
    EXPECT_EQ(image.height, 1080);
    // Tolerance 0: a plain clear has to survive the trip through the PNG exactly, at both opposite
    // corners.
    EXPECT_TRUE(near(image.at(0, 0), kBackground, 0));
    EXPECT_TRUE(near(image.at(1919, 1079), kBackground, 0));
}

TEST_P(SdlBackendTest, DrawsRectanglesLinesAndCircles) {
    backend_->begin_frame(kBackground);
    // The four numbers are two corners, not a corner and a size: this one spans x 100 to 200 and y
    // 100 to 150, which is why (150, 125) is red and (150, 151) is not.
    canvas().rect(100, 100, 200, 150, kRed, 1);
    canvas().rect(300, 100, 400, 200, kGreen, 1, true);
    // Alpha 0.5 over the background gives the mean of the two: (255 + 16) / 2 is about 0x88, (255
    // + 32) / 2 about 0x90 and (255 + 48) / 2 about 0x98.
    canvas().rect(500, 100, 600, 200, engine::kWhite, 0.5);
    // Eight pixels wide about y 400, so it reaches from about 396 to 404: row 402 is green and row
    // 410 is not.
    canvas().line(100, 400, 300, 400, kGreen, 1, 8);
    canvas().circle(800, 400, 50, kBlue, 1);
    canvas().circle(1100, 400, 50, kRed, 1, true);
    const auto image = shot();
    EXPECT_TRUE(near(image.at(150, 125), kRed));
    EXPECT_TRUE(near(image.at(99, 125), kBackground));
    EXPECT_TRUE(near(image.at(150, 151), kBackground));
    EXPECT_TRUE(near(image.at(350, 100), kGreen));
    EXPECT_TRUE(near(image.at(350, 150), kBackground));
    // Half white over the background.
    EXPECT_TRUE(near(image.at(550, 150), engine::Color{0x88, 0x90, 0x98}, 3));
    EXPECT_TRUE(near(image.at(200, 400), kGreen));
    EXPECT_TRUE(near(image.at(200, 402), kGreen));
    EXPECT_TRUE(near(image.at(200, 410), kBackground));
    EXPECT_TRUE(near(image.at(800, 400), kBlue));
    EXPECT_TRUE(near(image.at(845, 400), kBlue));
    EXPECT_TRUE(near(image.at(800, 445), kBlue));
    EXPECT_TRUE(near(image.at(855, 400), kBackground));
    // The centre of this pixel is 35.5 right and 35.5 down from the circle's, about 50.2 away,
    // just outside the radius of 50. A square or a circle slightly too large would fail here.
    EXPECT_TRUE(near(image.at(835, 435), kBackground));
    // The thin ring gets a tolerance of 60 instead of 4, since its edge pixel may be partly
    // blended. The next check, at the centre, shows that the ring is hollow.
    EXPECT_TRUE(near(image.at(1149, 400), kRed, 60));
    EXPECT_TRUE(near(image.at(1100, 400), kBackground));
}

TEST_P(SdlBackendTest, DrawsSpriteFramesAboutTheirOrigin) {
    backend_->begin_frame(kBackground);
    canvas().sprite(strip_, 0, 100, 100);
    canvas().sprite(strip_, 1, 200, 100);
    canvas().sprite(strip_, 3, 300, 100);   // wraps to frame 1
    canvas().sprite(strip_, -2, 400, 100);  // wraps to frame 0
    canvas().sprite(frames_, 0, 500, 100);
    canvas().sprite(frames_, 1, 600, 100);
    // A sprite without a picture draws nothing and does not disturb the draws around it.
    canvas().sprite(missing_, 0, 700, 100);
    // Scaled by 4 and 2 the 16 by 16 frame becomes 64 by 32 about (800, 100), so it spans x 768 to
    // 832 and y 84 to 116. The last four checks lie just inside and just outside those edges.
    canvas().sprite(strip_, 0, 800, 100, 4, 2);
    const auto image = shot();
    EXPECT_TRUE(near(image.at(100, 100), kRed));
    EXPECT_TRUE(near(image.at(93, 93), kRed));
    EXPECT_TRUE(near(image.at(106, 106), kRed));
    EXPECT_TRUE(near(image.at(110, 100), kBackground));
    EXPECT_TRUE(near(image.at(90, 100), kBackground));
    EXPECT_TRUE(near(image.at(200, 100), kBlue));
    EXPECT_TRUE(near(image.at(300, 100), kBlue));
    EXPECT_TRUE(near(image.at(400, 100), kRed));
    EXPECT_TRUE(near(image.at(500, 100), kGreen));
    EXPECT_TRUE(near(image.at(600, 100), engine::Color::hex(0xFFFF00)));
    EXPECT_TRUE(near(image.at(700, 100), kBackground));
    // Four times as wide, twice as tall, still about the centre.
    EXPECT_TRUE(near(image.at(770, 100), kRed));
    EXPECT_TRUE(near(image.at(829, 85), kRed));
    EXPECT_TRUE(near(image.at(834, 100), kBackground));
    EXPECT_TRUE(near(image.at(800, 118), kBackground));
}

TEST_P(SdlBackendTest, FlipsTurnsTintsAndFades) {
    backend_->begin_frame(kBackground);
    canvas().sprite(halves_, 0, 100, 100);
    // A negative scale mirrors about the origin. As the origin is the centre, the sprite stays in
    // place and its colours change sides.
    canvas().sprite(halves_, 0, 200, 100, -1, 1);
    canvas().sprite(halves_, 0, 300, 100, 1, 1, 90);  // counter-clockwise: the left goes down
    // A tint multiplies channel by channel: green 255 times 128 / 255 gives 128, hence 0x008000.
    canvas().sprite(frames_, 0, 400, 100, 1, 1, 0, engine::Color::hex(0x808080));
    // Half green over the background: 16 / 2 is 0x08, (255 + 32) / 2 is about 0x90 and 48 / 2 is
    // 0x18.
    canvas().sprite(frames_, 0, 500, 100, 1, 1, 0, engine::kWhite, 0.5);
    const auto image = shot();
    EXPECT_TRUE(near(image.at(90, 100), kRed));
    EXPECT_TRUE(near(image.at(110, 100), kBlue));
    EXPECT_TRUE(near(image.at(190, 100), kBlue));
    EXPECT_TRUE(near(image.at(210, 100), kRed));
    EXPECT_TRUE(near(image.at(300, 110), kRed));
    EXPECT_TRUE(near(image.at(300, 90), kBlue));
    EXPECT_TRUE(near(image.at(400, 100), engine::Color::hex(0x008000), 2));
    EXPECT_TRUE(near(image.at(500, 100), engine::Color{0x08, 0x90, 0x18}, 3));
}

TEST_P(SdlBackendTest, DrawsPartsOfSprites) {
    backend_->begin_frame(kBackground);
    // The right half of the two-colour sprite, its top-left corner at the point given.
    canvas().sprite_part(halves_, 0, 20, 0, 20, 40, 100, 100);
    const auto image = shot();
    EXPECT_TRUE(near(image.at(101, 101), kBlue));
    EXPECT_TRUE(near(image.at(118, 138), kBlue));
    // The part covers x 100 to 119 and y 100 to 139. If the sprite's origin of (20, 20) were
    // applied, it would start at 80 and the pixel at (98, 110) would be blue.
    EXPECT_TRUE(near(image.at(121, 110), kBackground));
    EXPECT_TRUE(near(image.at(98, 110), kBackground));
}

TEST_P(SdlBackendTest, AViewMapsTheRoomOntoTheWholeScreen) {
    backend_->begin_frame(kBackground);
    canvas().set_view(engine::Rect{1000, 500, 960, 540});  // twice the size on screen
    // With the view at (1000, 500) and a scale of 1920 / 960 = 2, this square lands on the screen
    // from (0, 0) to (20, 20): 18 is inside and 22 is outside.
    canvas().rect(1000, 500, 1010, 510, kRed, 1);
    // Maps to ((1480 - 1000) * 2, (770 - 500) * 2) = (960, 540). The sprite is doubled too, to 32
    // pixels, so it starts at 944 and ends before 980.
    canvas().sprite(strip_, 1, 1480, 770);
    // From here coordinates are screen pixels again. Under the view the green square would fall
    // off the screen.
    canvas().set_screen_space();
    canvas().rect(100, 100, 110, 110, kGreen, 1);
    const auto image = shot();
    EXPECT_TRUE(near(image.at(1, 1), kRed));
    EXPECT_TRUE(near(image.at(18, 18), kRed));
    EXPECT_TRUE(near(image.at(22, 22), kBackground));
    EXPECT_TRUE(near(image.at(960, 540), kBlue));
    EXPECT_TRUE(near(image.at(945, 525), kBlue));
    EXPECT_TRUE(near(image.at(980, 540), kBackground));
    EXPECT_TRUE(near(image.at(105, 105), kGreen));
    EXPECT_TRUE(near(image.at(112, 105), kBackground));
}

// The box around the pixels that differ from the background.
struct Extent {
    // Starts as an empty box turned inside out, so the first differing pixel sets all four sides.
    // If there is none, right stays at -1, which callers can test.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

Extent drawn(const platform::PngImage& image, engine::Color background) {
    Extent e;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (!near(image.at(x, y), background, 8)) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
    return e;
}

TEST_P(SdlBackendTest, TextIsCentredOnItsAnchor) {
    backend_->begin_frame(engine::kBlack);
    canvas().text(700, 300, "Cerejeira", engine::kWhite);
    const auto one_line = drawn(shot(), engine::kBlack);
    // Has to stop the test: without any drawn pixel the sides keep their starting values and the
    // sums below mean nothing.
    ASSERT_GE(one_line.right, 0) << "no text drawn";
    EXPECT_NEAR((one_line.left + one_line.right) / 2.0, 700, 3);
    // The box is that of the inked letters, not of the font's line, so the vertical middle is
    // allowed more play than the horizontal one.
    EXPECT_NEAR((one_line.top + one_line.bottom) / 2.0, 300, 8);
    EXPECT_GT(one_line.right - one_line.left, 100);

    backend_->begin_frame(engine::kBlack);
    // The # breaks the line. The second line has no letter below the baseline while the first has
    // a j, so the inked height is less than doubled, and the check asks for 1.6 times.
    canvas().text(700, 300, "Cerejeira#Two lines", engine::kWhite);
    const auto two_lines = drawn(shot(), engine::kBlack);
    EXPECT_NEAR((two_lines.left + two_lines.right) / 2.0, 700, 3);
    EXPECT_NEAR((two_lines.top + two_lines.bottom) / 2.0, 300, 8);
    EXPECT_GT(two_lines.bottom - two_lines.top, 1.6 * (one_line.bottom - one_line.top));
}

TEST_P(SdlBackendTest, TextTakesItsColour) {
    backend_->begin_frame(engine::kBlack);
    canvas().text(960, 540, "IIIIII", kGreen, 1, 3, 3);
    const auto image = shot();
    int green = 0, other = 0;
    for (int y = 440; y < 640; ++y)
        for (int x = 760; x < 1160; ++x) {
            const auto c = image.at(x, y);
            // Smoothed edges are darker greens with hardly any red or blue, and are counted as
            // neither. Only a pixel with red or blue above 10 shows that another colour got in.
            if (near(c, kGreen, 10))
                ++green;
            else if (!near(c, engine::kBlack, 10) && (c.r > 10 || c.b > 10))
                ++other;
        }
    EXPECT_GT(green, 1000);
    EXPECT_EQ(other, 0);
}

TEST_P(SdlBackendTest, SurfacesAreDrawnIntoAndBack) {
    const int s = canvas().surface_create(64, 32);
    // Surface numbers start at 1, because 0 as a target means the screen.
    EXPECT_EQ(s, 1);
    EXPECT_TRUE(canvas().surface_exists(s));
    backend_->begin_frame(kBackground);
    // A view far from the origin, set on purpose: if it applied to the surface, the square drawn
    // at (0, 0) would miss it and no green would show.
    canvas().set_view(engine::Rect{500, 500, 1920, 1080});
    canvas().surface_target(s);
    // Surface pixels, whatever the view.
    canvas().surface_clear(kRed, 1);
    canvas().rect(0, 0, 32, 32, kGreen, 1);
    canvas().surface_target(0);
    canvas().set_screen_space();
    canvas().surface_draw(s, 1000, 100);
    // Surfaces are placed by their top-left corner, not their centre. Doubled, this one covers x
    // 1000 to 1127, with green up to 1063, so x 1050 is red in the plain copy above and green in
    // this one.
    canvas().surface_draw(s, 1000, 300, 2, 2);
    const auto image = shot();
    EXPECT_TRUE(near(image.at(1010, 110), kGreen));
    EXPECT_TRUE(near(image.at(1050, 110), kRed));
    EXPECT_TRUE(near(image.at(1070, 110), kBackground));
    EXPECT_TRUE(near(image.at(1100, 350), kRed));
    EXPECT_TRUE(near(image.at(1050, 350), kGreen));
    EXPECT_TRUE(near(image.at(1130, 350), kBackground));
    canvas().surface_free(s);
    EXPECT_FALSE(canvas().surface_exists(s));
    // A freed number is not handed out again, so an old number cannot come to mean a new surface.
    EXPECT_EQ(canvas().surface_create(8, 8), 2);
}

TEST_P(SdlBackendTest, ANewSurfaceIsTransparent) {
    const int s = canvas().surface_create(100, 100);
    backend_->begin_frame(kBackground);
    // Drawn without ever being cleared or drawn into, so the background must come through
    // unchanged, to the exact level.
    canvas().surface_draw(s, 0, 0);
    EXPECT_TRUE(near(shot().at(50, 50), kBackground, 0));
}

TEST_P(SdlBackendTest, BlendModesAddAndMultiply) {
    backend_->begin_frame(engine::Color{100, 0, 0});
    canvas().set_blend(engine::BlendMode::Add);
    canvas().rect(0, 0, 100, 100, engine::Color{0, 100, 0}, 1);
    canvas().set_blend(engine::BlendMode::Multiply);
    // Multiplying scales each channel by the colour over 255: 100 * 128 / 255 is about 50.
    canvas().rect(200, 0, 300, 100, engine::Color{128, 0, 0}, 1);
    canvas().set_blend(engine::BlendMode::Normal);
    canvas().rect(400, 0, 500, 100, engine::Color{0, 0, 100}, 1);
    const auto image = shot();
    EXPECT_TRUE(near(image.at(50, 50), engine::Color{100, 100, 0}));
    EXPECT_TRUE(near(image.at(250, 50), engine::Color{50, 0, 0}));
    EXPECT_TRUE(near(image.at(450, 50), engine::Color{0, 0, 100}));
}

TEST_P(SdlBackendTest, SubtractingCutsHolesInAVeil) {
    const int veil = canvas().surface_create(200, 100);
    backend_->begin_frame(kBlue);
    canvas().surface_target(veil);
    canvas().surface_clear(engine::kBlack, 1);
    canvas().set_blend(engine::BlendMode::Subtract);
    // Subtracting white takes the opacity out of the left half of the veil as well, so what lies
    // under it shows through when the veil is drawn normally.
    canvas().rect(0, 0, 100, 100, engine::kWhite, 1);
    canvas().set_blend(engine::BlendMode::Normal);
    canvas().surface_target(0);
    canvas().surface_draw(veil, 0, 0);
    const auto image = shot();
    // Where subtracting is not available the rectangle arrives as plain white, and the test is
    // skipped instead of failed. This has to come before the checks, which would fail on such a
    // renderer.
    if (near(image.at(50, 50), engine::kWhite)) GTEST_SKIP() << "this renderer cannot subtract";
    EXPECT_TRUE(near(image.at(50, 50), kBlue));
    EXPECT_TRUE(near(image.at(150, 50), engine::kBlack));
    EXPECT_TRUE(near(image.at(250, 50), kBlue));
}

// A small veil stretched over the whole screen and multiplied into it, lighter where a light
// was added: grey, and tinted, which the software renderer draws each its own way. Every
// renderer shows the same.
TEST_P(SdlBackendTest, AStretchedVeilMultipliesTheScreenAlikeOnEveryRenderer) {
    // The veil's colour and what it must leave of the screen's (200, 100, 50). For grey 64: 200 *
    // 64 / 255 is about 50, 100 gives 25 and 50 gives 13. For the tinted veil: 200 * 128 / 255 is
    // about 100, 100 * 255 / 255 stays 100 and 50 gives 13.
    struct Caso {
        engine::Color veu, escuro;
    };
    reopen(1920, 1080);
    const int veil = canvas().surface_create(240, 135);
    for (const Caso& c : {Caso{{64, 64, 64}, {50, 25, 13}}, Caso{{128, 255, 64}, {100, 100, 13}}}) {
        backend_->begin_frame(engine::Color{200, 100, 50});
        canvas().surface_target(veil);
        canvas().surface_clear(c.veu, 1);
        canvas().set_blend(engine::BlendMode::Add);
        // Adding white saturates the veil at 255, and multiplying by that leaves the screen as it
        // was. At scale 8 the light covers 80 to 320, so (200, 200) keeps its colour.
        canvas().rect(10, 10, 40, 40, engine::kWhite, 1);
        canvas().set_blend(engine::BlendMode::Multiply);
        canvas().surface_target(0);
        // 240 by 135 times 8 is exactly 1920 by 1080, so even the last pixel of the screen has to
        // be darkened.
        canvas().surface_draw(veil, 0, 0, 8, 8);
        canvas().set_blend(engine::BlendMode::Normal);
        const auto image = shot();
        EXPECT_TRUE(near(image.at(1000, 800), c.escuro));
        EXPECT_TRUE(near(image.at(200, 200), engine::Color{200, 100, 50}));
        EXPECT_TRUE(near(image.at(1919, 1079), c.escuro));
    }
}

// The same drawing on the graphics card's renderer and on the software one, compared in one
// test: each test opens both itself.
class SdlRenderersAgree : public SdlBackendTest {};
// A single value, so each test of this suite runs once; it names the renderer SetUp opens, which
// the test then replaces.
INSTANTIATE_TEST_SUITE_P(OpenGlThenSoftware, SdlRenderersAgree, testing::Values("opengl"));

// The software renderer multiplies a grey veil into its screen in a pass of its own. Over
// stripes of colour, through lights of one pixel and wider, the veil's own edges and a screen it
// does not quite cover, it shows what the renderer on the graphics card shows, pixel for pixel
// within a few levels.
TEST_P(SdlRenderersAgree, AVeilMultipliedBySoftwareShowsWhatTheCardShows) {
    struct Caso {
        double x, y, escala;
    };
    // The first veil covers the screen exactly. The second starts 37 pixels off the left edge and
    // 21 below the top, leaving 21 rows and the last 37 columns bare. The third is 720 by 405 and
    // begins on half a pixel.
    const Caso casos[] = {{0, 0, 8}, {-37, 21, 8}, {250.5, 100, 3}};
    auto desenhar = [&](const Caso& c, int veil) {
        backend_->begin_frame(engine::Color{230, 180, 120});
        for (int x = 0; x < 1920; x += 96) {
            canvas().rect(x, 0, x + 32, 1080, engine::Color{250, 40, 90}, 1);
            canvas().rect(x + 48, 0, x + 64, 1080, engine::Color{20, 200, 255}, 1);
        }
        canvas().surface_target(veil);
        // The veil and its lights have equal red, green and blue throughout, so the sum stays
        // grey. A tinted light here would no longer test the pass for grey veils.
        canvas().surface_clear(engine::Color{64, 64, 64}, 1);
        canvas().set_blend(engine::BlendMode::Add);
        canvas().rect(30, 20, 90, 80, engine::Color{150, 150, 150}, 1);
        // One pixel wide and overlapping the light before it: 64 + 150 + 100 goes past 255 and
        // saturates, while below y 80 it is 64 + 100 = 164.
        canvas().rect(70, 50, 71, 90, engine::Color{100, 100, 100}, 1);
        canvas().rect(60, 60, 61, 61, engine::Color{40, 40, 40}, 1);
        // This light and the next touch two corners of the veil, where stretching has no
        // neighbouring pixels beyond the edge to blend with.
        canvas().rect(0, 120, 20, 135, engine::kWhite, 1);
        canvas().rect(225, 0, 240, 10, engine::Color{120, 120, 120}, 1);
        canvas().set_blend(engine::BlendMode::Multiply);
        canvas().surface_target(0);
        canvas().surface_draw(veil, c.x, c.y, c.escala, c.escala);
        canvas().set_blend(engine::BlendMode::Normal);
        return shot();
    };
    // The card's pictures, one for each case in order. OpenGL has to come first in the loop below,
    // because the software pass reads its counterpart by the same index.
    std::vector<platform::PngImage> cartao;
    for (const char* driver : {"opengl", "software"}) {
        setenv("SDL_RENDER_DRIVER", driver, 1);
        reopen(1920, 1080);
        unsetenv("SDL_RENDER_DRIVER");
        // Made again for each renderer, because a surface belongs to the backend that created it.
        const int veil = canvas().surface_create(240, 135);
        for (std::size_t n = 0; n < std::size(casos); ++n) {
            SCOPED_TRACE(testing::Message() << driver << " at " << casos[n].x << ", " << casos[n].y
                                            << " x" << casos[n].escala);
            const auto image = desenhar(casos[n], veil);
            if (std::string(driver) == "opengl") {
                cartao.push_back(image);
                continue;
            }
            int diferentes = 0;
            for (int y = 0; y < 1080; ++y)
                for (int x = 0; x < 1920; ++x) {
                    const engine::Color a = image.at(x, y), b = cartao[n].at(x, y);
                    // The same rule as near with its default tolerance, written out so that no
                    // result object is built for each of the two million pixels. A pixel that gets
                    // past it therefore also fails near, which then supplies the message.
                    if (std::abs(a.r - b.r) <= 4 && std::abs(a.g - b.g) <= 4 &&
                        std::abs(a.b - b.b) <= 4)
                        continue;
                    // Every differing pixel is counted but only the first three are reported, so a
                    // wholly wrong picture does not flood the log.
                    if (diferentes++ < 3)
                        ADD_FAILURE() << "(" << x << ", " << y << ") " << near(a, b).message();
                }
            EXPECT_EQ(diferentes, 0);
        }
    }
}

// Sprites drawn stretched onto a surface, as a veil's lights are: the software renderer
// stretches each picture once for a size and keeps it, so a second frame of the same strip,
// a fainter draw and one that only partly falls on the surface must each still show as drawn.
TEST_P(SdlRenderersAgree, SpritesStretchedOntoASurfaceShowAsDrawnOnEveryRenderer) {
    for (const char* driver : {"opengl", "software"}) {
        SCOPED_TRACE(driver);
        backend_.reset();
        setenv("SDL_RENDER_DRIVER", driver, 1);
        platform::SdlOptions options;
        // Opened here and not with reopen, which sets no assets directory and loads no sprites.
        options.assets_dir = dir_.string();
        options.font_path = kFont;
        options.hidden_window = true;
        std::string error;
        backend_ = platform::make_sdl_backend(options, error);
        unsetenv("SDL_RENDER_DRIVER");
        ASSERT_TRUE(backend_) << error;
        backend_->load(sprites_, sounds_);
        const int s = canvas().surface_create(128, 64);
        // The second round draws the same sizes again on the same surface, so it also checks
        // pictures kept from the first round.
        for (int vez = 0; vez < 2; ++vez) {
            backend_->begin_frame(kBackground);
            canvas().surface_target(s);
            canvas().surface_clear(engine::kBlack, 1);
            canvas().sprite(strip_, 0, 16, 16, 2, 2);
            canvas().sprite(strip_, 1, 48, 16, 2, 2);
            // Red at half strength over black gives 128.
            canvas().sprite(strip_, 0, 80, 16, 2, 2, 0, engine::kWhite, 0.5);
            canvas().set_blend(engine::BlendMode::Add);
            // Doubled to 32 pixels about x 4, it reaches from -12 to 20, so its left part falls
            // off the surface.
            canvas().sprite(strip_, 1, 4, 48, 2, 2);
            // Blue tinted with yellow is black, and adding black changes nothing. Scaled to 40
            // pixels about x 112 it runs past the right edge at 128, so a lost tint or a bad clip
            // would show.
            canvas().sprite(strip_, 1, 112, 48, 2.5, 2.5, 0, engine::Color{255, 255, 0});
            canvas().set_blend(engine::BlendMode::Normal);
            canvas().surface_target(0);
            // At four times the size, a screen position divided by 4 gives the surface pixel: the
            // check at (320, 64) looks at (80, 16), the middle of the faint sprite.
            canvas().surface_draw(s, 0, 0, 4, 4);
            const auto image = shot();
            EXPECT_TRUE(near(image.at(64, 64), kRed));
            EXPECT_TRUE(near(image.at(192, 64), kBlue));
            EXPECT_TRUE(near(image.at(320, 64), engine::Color{128, 0, 0}));
            EXPECT_TRUE(near(image.at(8, 192), kBlue));
            EXPECT_TRUE(near(image.at(120, 192), engine::kBlack));
            EXPECT_TRUE(near(image.at(448, 192), engine::kBlack));
            EXPECT_TRUE(near(image.at(400, 64), engine::kBlack));
        }
    }
}

TEST_P(SdlBackendTest, OnlyOneWindowAtATime) {
    platform::SdlOptions options;
    options.hidden_window = true;
    std::string error;
    // The fixture's own window is still open, so this call has to fail with a null pointer and a
    // message instead of replacing it.
    EXPECT_EQ(platform::make_sdl_backend(options, error), nullptr);
    EXPECT_FALSE(error.empty());
}

// What a script plays in the window goes through the window's own keyboard translation; only
// what no key of it gives goes straight to the game.
TEST_P(SdlBackendTest, ScriptedKeysAreTypedIntoTheWindowAndComeBackFromThePoll) {
    using Kind = engine::InputEvent::Kind;
    // Letter codes follow one another, so A + 6 is G.
    const int g = engine::key::A + 6;
    const engine::InputEvent g_down{Kind::KeyDown, g}, g_up{Kind::KeyUp, g};
    const engine::InputEvent pad{Kind::PadButtonDown, int(engine::PadButton::A)};
    const engine::InputEvent no_key{Kind::KeyDown, 7};
    std::vector<engine::InputEvent> direct, polled;
    backend_->deliver({g_down, pad, no_key}, direct);
    // Holds just what bypassed the window, in the order given. The G key is absent here and turns
    // up in the poll instead, so no event reaches the game twice.
    EXPECT_EQ(direct, (std::vector<engine::InputEvent>{pad, no_key}));
    ASSERT_TRUE(backend_->poll(polled));
    EXPECT_EQ(polled, std::vector<engine::InputEvent>{g_down});

    direct.clear();
    polled.clear();
    backend_->deliver({g_up}, direct);
    EXPECT_TRUE(direct.empty());
    ASSERT_TRUE(backend_->poll(polled));
    EXPECT_EQ(polled, std::vector<engine::InputEvent>{g_up});
}

// The mouse of a script is moved and clicked in the window at the pixel that shows its point
// of the screen, and comes back from the poll at that point, however the window scales and
// letterboxes the screen. Fingers past the first and pads go straight to the game.
TEST_P(SdlBackendTest, ScriptedMouseIsClickedInTheWindowAndComesBackAtItsScreenPoint) {
    using Kind = engine::InputEvent::Kind;
    struct Window {
        int width, height;
    };
    // Scaled to nine tenths; half the size with bands above and below; full size with bands
    // at the sides.
    const Window windows[] = {{1728, 972}, {960, 720}, {2400, 1080}};
    struct Point {
        double x, y;
    };
    // Points that each of these windows shows on a pixel of their own.
    const Point points[] = {{960, 540}, {0, 0}, {1910, 1070}, {130, 470}, {1500, 20}};
    for (const Window& size : windows) {
        // A failed ASSERT inside reopen leaves only reopen, so the failure is passed on here
        // before the null backend is used.
        ASSERT_NO_FATAL_FAILURE(reopen(size.width, size.height));
        for (const Point& p : points) {
            const auto at = [&](Kind kind) { return engine::InputEvent{kind, 0, 0, 0, p.x, p.y}; };
            const std::vector<engine::InputEvent> clicked = {at(Kind::PointerMove),
                                                             at(Kind::PointerDown)};
            std::vector<engine::InputEvent> direct, polled;
            backend_->deliver(clicked, direct);
            EXPECT_TRUE(direct.empty());
            ASSERT_TRUE(backend_->poll(polled));
            EXPECT_EQ(polled, clicked) << size.width << " x " << size.height;
            polled.clear();
            backend_->deliver({at(Kind::PointerUp)}, direct);
            ASSERT_TRUE(backend_->poll(polled));
            EXPECT_EQ(polled, std::vector<engine::InputEvent>{at(Kind::PointerUp)});
        }
    }
    // The third field tells the fingers apart: it is 0 in the events above, which went through the
    // window, and 1 here.
    const engine::InputEvent finger{Kind::PointerDown, 0, 1, 0, 300, 300};
    const engine::InputEvent pad{Kind::PadButtonDown, int(engine::PadButton::A)};
    std::vector<engine::InputEvent> direct, polled;
    backend_->deliver({finger, pad}, direct);
    EXPECT_EQ(direct, (std::vector<engine::InputEvent>{finger, pad}));
    ASSERT_TRUE(backend_->poll(polled));
    EXPECT_TRUE(polled.empty());
}

// A screen point that the window shows on no pixel of its own comes back at the nearest one.
TEST_P(SdlBackendTest, AScriptedMouseBetweenTheWindowsPixelsComesBackBesideItsPoint) {
    ASSERT_NO_FATAL_FAILURE(reopen(960, 540));  // every other screen pixel is shown
    using Kind = engine::InputEvent::Kind;
    std::vector<engine::InputEvent> direct, polled;
    // At half size the point is at window position (350.5, 166.5). Pixel 350 shows screen column
    // 700 and 351 shows 702, so either neighbour is within 1.
    backend_->deliver({engine::InputEvent{Kind::PointerMove, 0, 0, 0, 701, 333}}, direct);
    ASSERT_TRUE(backend_->poll(polled));
    // Has to stop the test if the move was lost, since the next lines read the first element.
    ASSERT_EQ(polled.size(), 1u);
    EXPECT_NEAR(polled[0].x, 701, 1);
    EXPECT_NEAR(polled[0].y, 333, 1);
}

TEST_P(SdlBackendTest, PollsWithoutInputUntilClosed) {
    std::vector<engine::InputEvent> events;
    EXPECT_TRUE(backend_->poll(events));
}

// A window that shows the screen pixel for pixel is drawn by the software renderer; one of
// another size, which that renderer would scale picture by picture, is not.
TEST(SdlRendererChoice, SoftwareOnlyWhereTheWindowIsTheScreensSize) {
    // Without the variable the backend chooses the renderer itself, which is what is tested here.
    // This is a plain TEST, so no fixture window stands in the way.
    unsetenv("SDL_RENDER_DRIVER");
    struct Caso {
        int w, h;
        bool software;
    };
    for (const Caso& c :
         {Caso{1920, 1080, true}, Caso{1280, 720, false}, Caso{1920, 1200, false}}) {
        platform::SdlOptions options;
        options.font_path = kFont;
        options.hidden_window = true;
        options.window_width = c.w;
        options.window_height = c.h;
        std::string error;
        // Local to the loop body, so each window is closed before the next is opened.
        auto backend = platform::make_sdl_backend(options, error);
        ASSERT_TRUE(backend) << error;
        // The cast is to a reference, so a canvas of another class throws and fails the test
        // instead of giving a null pointer.
        EXPECT_EQ(dynamic_cast<platform::SdlCanvas&>(backend->canvas()).software(), c.software)
            << c.w << " x " << c.h;
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, SdlBackendTest, testing::Values("software", "opengl"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Names the runs after their renderer instead of by number.
                             // Googletest accepts only letters, digits and underscores here, and
                             // the names must differ.
                             return std::string(info.param);
                         });

}  // namespace
