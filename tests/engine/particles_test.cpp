/*
 * Exercises the particle engine: bursts and emitters, lifetimes, motion, colours, sprites, region
 * shapes, drawing order, ids and its place in the world's frame. A typical test creates a system
 * and a type, adds particles, calls step() once per frame and reads the result through
 * particle_count or a RecordingCanvas. The generators built here have fixed seeds, so a run
 * repeats the same particles. Tests that use a TestWorld let step_frame draw and step the
 * particles instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles.hpp"
#include "support/recording_canvas.hpp"
#include "test_world.hpp"

namespace {

using engine::Color;
using engine::EmitterRegion;
using engine::EmitterShape;
using engine::Particles;
using engine::ParticleShape;
using testsupport::RecordingCanvas;

// Particles drawn as disks, so that every live particle shows as one circle call.
int disk_type(Particles& p, int life) {
    int t = p.type_create();
    p.type(t).shape = ParticleShape::Disk;
    // Equal bounds give every particle the same life, so a test can tell the exact frame in which
    // it ends.
    p.type(t).life_min = p.type(t).life_max = life;
    return t;
}

// Takes the index that draw_system uses, not an id from system_create; 0 reaches the single system
// of the tests that call this. Each call has a new canvas, so earlier drawings do not add to the
// result.
std::vector<RecordingCanvas::Circle> drawn(const Particles& p, int system_index = 0) {
    RecordingCanvas c;
    p.draw_system(system_index, c);
    return c.circles;
}

TEST(Particles, BurstCreatesThatManyLiveParticlesAtThePoint) {
    engine::Random r(3);
    Particles p(r);
    const int sys = p.system_create(), t = disk_type(p, 10);
    p.burst(sys, 100, 50, t, 4);
    EXPECT_EQ(p.particle_count(sys), 4);
    auto circles = drawn(p);
    ASSERT_EQ(circles.size(), 4u);
    for (const auto& c : circles) {
        EXPECT_EQ(c.x, 100);
        EXPECT_EQ(c.y, 50);
    }
}

TEST(Particles, EachTypeIsCountedApartInItsSystem) {
    engine::Random r(3);
    Particles p(r);
    const int sys = p.system_create(), outro = p.system_create();
    const int curta = disk_type(p, 2), longa = disk_type(p, 10);
    p.burst(sys, 0, 0, curta, 3);
    p.burst(sys, 0, 0, longa, 5);
    p.burst(outro, 0, 0, curta, 7);
    EXPECT_EQ(p.particle_count(sys, curta), 3);
    EXPECT_EQ(p.particle_count(sys, longa), 5);
    // Two steps use up the life of 2, so the curta particles end while the longa ones, with a life
    // of 10, remain.
    p.step();
    p.step();
    EXPECT_EQ(p.particle_count(sys, curta), 0);
    EXPECT_EQ(p.particle_count(sys, longa), 5);
    EXPECT_EQ(p.particle_count(outro, longa), 0);
}

TEST(Particles, ALifeOfNFramesIsDrawnNTimesThenEnds) {
    engine::Random r(3);
    Particles p(r);
    const int sys = p.system_create(), t = disk_type(p, 10);
    p.burst(sys, 0, 0, t, 5);
    int frames_drawn = 0;
    // Drawing comes before stepping, so the particles are drawn once before their first step, and
    // the tenth step ends them after ten drawings.
    while (!drawn(p).empty()) {
        ++frames_drawn;
        p.step();
    }
    EXPECT_EQ(frames_drawn, 10);
    EXPECT_EQ(p.particle_count(sys), 0);
}

TEST(Particles, LivesAreDrawnFromTheirRange) {
    engine::Random r(11);
    Particles p(r);
    const int sys = p.system_create(), t = disk_type(p, 0);
    p.type(t).life_min = 20;
    p.type(t).life_max = 25;
    p.burst(sys, 0, 0, t, 200);
    std::vector<int> alive;
    for (int f = 0; f < 26; ++f) {
        // Counted before the step, so alive[f] is what is left after f steps. A life of 20 still
        // counts in alive[19] but not in alive[20].
        alive.push_back(p.particle_count(sys));
        p.step();
    }
    EXPECT_EQ(alive[19], 200);  // none ends before its 20th frame
    EXPECT_LT(alive[20], 200);
    EXPECT_GT(alive[24], 0);
    EXPECT_EQ(alive[25], 0);  // all end by the 25th
}

TEST(Particles, StreamEmitsNEveryFrameFromItsRegion) {
    engine::Random r(5);
    Particles p(r);
    const int sys = p.system_create(), t = disk_type(p, 1000);
    const int em = p.emitter_create(sys);
    // The bounds are x from 10 to 20, then y from 30 to 40.
    p.emitter_set_region(em, EmitterRegion{10, 20, 30, 40});
    p.emitter_stream(em, t, 3);
    for (int f = 0; f < 10; ++f) p.step();
    // Ten steps of 3 make 30. The life of 1000 keeps them all, so the count equals the number
    // emitted.
    EXPECT_EQ(p.particle_count(sys), 30);
    for (const auto& c : drawn(p)) {
        EXPECT_GE(c.x, 10);
        EXPECT_LE(c.x, 20);
        EXPECT_GE(c.y, 30);
        EXPECT_LE(c.y, 40);
    }
    p.emitter_stream(em, t, 0);
    p.step();
    EXPECT_EQ(p.particle_count(sys), 30);
}

TEST(Particles, NegativeStreamEmitsOneEveryNFramesOnAverage) {
    engine::Random r(5);
    Particles p(r);
    // The life is far longer than the 4000 frames, so no particle ends and the growth of the count
    // in a frame is the number born in it.
    const int sys = p.system_create(), t = disk_type(p, 100000);
    const int em = p.emitter_create(sys);
    p.emitter_stream(em, t, -4);
    int most_in_a_frame = 0;
    for (int f = 0; f < 4000; ++f) {
        const int before = p.particle_count(sys);
        p.step();
        most_in_a_frame = std::max(most_in_a_frame, p.particle_count(sys) - before);
    }
    EXPECT_EQ(most_in_a_frame, 1);
    EXPECT_NEAR(p.particle_count(sys), 1000, 100);
}

TEST(Particles, MotionSpeedIncrementAndGravity) {
    engine::Random r(1);
    Particles p(r);
    const int sys = p.system_create();
    const int right = disk_type(p, 100);
    // Smallest speed, largest speed and change per frame: 2 becomes 2.5, 3 and 3.5 for the three
    // moves, 9 px in all.
    p.type(right).speed = {2, 2, 0.5};
    const int falling = disk_type(p, 100);
    p.type(falling).gravity = 0.5;  // downward by default
    p.burst(sys, 0, 0, right, 1);
    p.burst(sys, 0, 0, falling, 1);
    for (int f = 0; f < 3; ++f) p.step();
    auto circles = drawn(p);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0].x, 2.5 + 3 + 3.5, 1e-9);  // the speed grows before each move
    EXPECT_NEAR(circles[0].y, 0, 1e-9);
    EXPECT_NEAR(circles[1].x, 0, 1e-9);
    EXPECT_NEAR(circles[1].y, 0.5 + 1 + 1.5, 1e-9);
}

TEST(Particles, DirectionRangeAndIncrement) {
    engine::Random r(1);
    Particles p(r);
    const int sys = p.system_create(), t = disk_type(p, 100);
    p.type(t).speed = {10, 10, 0};
    // Angles turn anticlockwise on the screen and y grows downward. The moves are made at 180 and
    // 270 degrees, which ends at (-10, 10).
    p.type(t).direction = {90, 90, 90};  // born heading up, turning a quarter before each move
    p.burst(sys, 0, 0, t, 1);
    p.step();
    p.step();
    auto circles = drawn(p);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].x, -10, 1e-9);  // left first, then down
    EXPECT_NEAR(circles[0].y, 10, 1e-9);
}

TEST(Particles, ColoursAndAlphaRunThroughTheirStopsOverTheLife) {
    engine::Random r(1);
    Particles p(r);
    const int sys = p.system_create(), t = disk_type(p, 5);
    const Color red = Color::hex(0xFF0000), white = engine::kWhite, blue = Color::hex(0x0000FF);
    p.type(t).colors = {red, white, blue};
    p.type(t).alphas = {1, 0.2};
    p.burst(sys, 0, 0, t, 1);
    std::vector<Color> colours;
    std::vector<double> alphas;
    // With a life of 5 the drawings fall at 0, 1/4, 1/2, 3/4 and the end of the stops. Drawing 1
    // is halfway from red to white, so green and blue are 127.5, rounded to 128. Drawing 2 is
    // halfway from alpha 1 to 0.2, which is 0.6.
    for (int f = 0; f < 5; ++f) {
        auto circles = drawn(p);
        ASSERT_EQ(circles.size(), 1u);
        colours.push_back(circles[0].color);
        alphas.push_back(circles[0].alpha);
        p.step();
    }
    EXPECT_EQ(colours.front(), red);
    EXPECT_EQ(colours[2], white);
    EXPECT_EQ(colours.back(), blue);
    EXPECT_EQ(colours[1], (Color{255, 128, 128}));
    EXPECT_NEAR(alphas.front(), 1, 1e-9);
    EXPECT_NEAR(alphas[2], 0.6, 1e-9);
    EXPECT_NEAR(alphas.back(), 0.2, 1e-9);
}

TEST(Particles, SpriteParticlesDrawTheirSpriteScaledBySizeAndStretchTheAnimation) {
    engine::SpriteRegistry sprites;
    engine::SpriteInfo info;
    info.name = "spr_splash";
    info.frames = 4;
    const engine::SpriteId splash = sprites.add(info);
    engine::Random r(1);
    // The registry is passed in because the frame count is stored with the sprite, not with the
    // particle type.
    Particles p(r, &sprites);
    const int sys = p.system_create(), t = p.type_create();
    p.type(t).sprite = splash;
    p.type(t).animate = p.type(t).stretch = true;
    p.type(t).size = {0.5, 0.5, 0};
    p.type(t).xscale = 2;
    // Stretching spreads the 4 frames over these 8 drawings, two for each frame: drawing 5 shows 5
    // * 4 / 8 = 2.5, cut to frame 2.
    p.type(t).life_min = p.type(t).life_max = 8;
    p.burst(sys, 3, 4, t, 1);
    std::vector<int> frames;
    for (int f = 0; f < 8; ++f) {
        RecordingCanvas c;
        p.draw_system(0, c);
        const auto& s = c.sprites;
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].xscale, 1);  // size 0.5 times scale 2
        frames.push_back(s[0].frame);
        p.step();
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3}));
}

TEST(Particles, RegionsHoldTheirParticles) {
    struct Case {
        EmitterShape shape;
        engine::EmitterDistribution distribution;
    };
    for (Case k : {Case{EmitterShape::Rectangle, engine::EmitterDistribution::Linear},
                   Case{EmitterShape::Ellipse, engine::EmitterDistribution::Linear},
                   Case{EmitterShape::Ellipse, engine::EmitterDistribution::InvGaussian},
                   Case{EmitterShape::Line, engine::EmitterDistribution::Gaussian}}) {
        engine::Random r(9);
        Particles p(r);
        const int sys = p.system_create(), t = disk_type(p, 10);
        p.burst(sys, EmitterRegion{100, 300, 0, 100, k.shape, k.distribution}, t, 300);
        for (const auto& c : drawn(p)) {
            // Maps the region to -1..1 about its centre (200, 50). The ellipse then becomes the
            // unit circle, and the line from corner to corner has u equal to v: (250, 75) gives
            // 0.5 for both.
            const double u = (c.x - 200) / 100, v = (c.y - 50) / 50;
            ASSERT_LE(std::fabs(u), 1);
            ASSERT_LE(std::fabs(v), 1);
            if (k.shape == EmitterShape::Ellipse) {
                ASSERT_LE(u * u + v * v, 1 + 1e-9);
            }
            if (k.shape == EmitterShape::Line) {
                ASSERT_NEAR(u, v, 1e-9);
            }
        }
    }
}

TEST(Particles, GaussianGathersNearTheMiddleAndInverseNearTheEdges) {
    auto middle_share = [](engine::EmitterDistribution d) {
        engine::Random r(4);
        Particles p(r);
        const int sys = p.system_create(), t = disk_type(p, 10);
        p.burst(sys, EmitterRegion{0, 100, 0, 0, EmitterShape::Line, d}, t, 1000);
        int middle = 0;
        // Counts the middle half of the segment, where an even spread puts about 500 of the 1000
        // particles.
        for (const auto& c : drawn(p)) middle += c.x >= 25 && c.x < 75;
        return middle;
    };
    EXPECT_GT(middle_share(engine::EmitterDistribution::Gaussian), 750);
    EXPECT_NEAR(middle_share(engine::EmitterDistribution::Linear), 500, 60);
    EXPECT_LT(middle_share(engine::EmitterDistribution::InvGaussian), 250);
}

TEST(Particles, SameCosmeticSeedSameParticlesAnotherSeedOthers) {
    // Each call starts a new generator from the seed, so two calls with one seed must agree
    // exactly, without a tolerance.
    auto positions = [](std::uint64_t seed) {
        engine::Random r(seed);
        Particles p(r);
        const int sys = p.system_create(), t = disk_type(p, 50);
        p.type(t).speed = {1, 3, 0};
        p.type(t).direction = {0, 360, 0};
        const int em = p.emitter_create(sys);
        p.emitter_set_region(em, EmitterRegion{0, 50, 0, 50, EmitterShape::Ellipse});
        p.emitter_stream(em, t, 2);
        for (int f = 0; f < 30; ++f) p.step();
        std::vector<std::pair<double, double>> out;
        for (const auto& c : drawn(p)) out.push_back({c.x, c.y});
        return out;
    };
    EXPECT_EQ(positions(8), positions(8));
    EXPECT_NE(positions(8), positions(9));
}

TEST(Particles, NewestOnTopAndPositionShiftTheDrawing) {
    engine::Random r(1);
    Particles p(r);
    const int sys = p.system_create(), t = disk_type(p, 10);
    p.burst(sys, 1, 0, t, 1);
    p.burst(sys, 2, 0, t, 1);
    // Circles are recorded in drawing order and the last one lies on top, so by default the older
    // particle comes first.
    EXPECT_EQ(drawn(p)[0].x, 1);
    p.system_set_newest_on_top(sys, false);
    p.system_set_position(sys, 100, 10);
    // The newest is now drawn first, and the system's position is added to it: 2 + 100 and 0 + 10.
    auto circles = drawn(p);
    EXPECT_EQ(circles[0].x, 102);
    EXPECT_EQ(circles[0].y, 10);
}

TEST(Particles, AdditiveTypesDrawWithAdditiveBlendAndRestoreIt) {
    engine::Random r(1);
    Particles p(r);
    const int sys = p.system_create(), t = disk_type(p, 10);
    p.type(t).additive = true;
    p.burst(sys, 0, 0, t, 2);
    RecordingCanvas c;
    p.draw_system(0, c);
    std::vector<std::string> what;
    for (const auto& call : c.calls) what.push_back(call.what);
    // The blend mode is set once around both particles, not for each, and goes back to Normal so
    // that later drawing is not affected.
    EXPECT_EQ(what, (std::vector<std::string>{"blend", "circle", "circle", "blend"}));
    EXPECT_EQ(c.blends.front(), engine::BlendMode::Add);
    EXPECT_EQ(c.blends.back(), engine::BlendMode::Normal);
}

TEST(Particles, DestroyedTypeAndSystemAndUnknownIdsAreHarmless) {
    engine::Random r(1);
    Particles p(r);
    const int sys = p.system_create(), t = disk_type(p, 10);
    p.burst(sys, 0, 0, t, 3);
    // Destroying a type also ends its live particles. Afterwards type() throws for its id, while
    // burst() does nothing.
    p.type_destroy(t);
    EXPECT_EQ(p.particle_count(sys), 0);
    EXPECT_FALSE(p.type_exists(t));
    EXPECT_THROW(p.type(t), std::out_of_range);
    p.burst(sys, 0, 0, t, 3);
    p.burst(sys + 7, 0, 0, disk_type(p, 10), 3);
    p.emitter_stream(99, t, 1);
    EXPECT_EQ(p.particle_count(sys), 0);
    p.system_destroy(sys);
    EXPECT_EQ(p.system_count(), 0);
    // An emitter cannot be made in an ended system; the returned 0 says so.
    EXPECT_EQ(p.emitter_create(sys), 0);
}

TEST(Particles, OnlyTheCosmeticGeneratorIsDrawnFrom) {
    enginetest::TestWorld tw;
    engine::World& w = *tw.world;
    // Both hashes are taken before any particle exists. The burst, the stream and 60 frames must
    // advance the cosmetic generator alone, so that effects do not change the random numbers the
    // game gets.
    const auto game_state = w.random().state_hash();
    const auto cosmetic_state = w.cosmetic_random().state_hash();
    Particles& p = w.particles();
    const int sys = p.system_create(), t = disk_type(p, 30);
    p.type(t).speed = {1, 4, 0};
    p.type(t).direction = {0, 360, 0};
    p.type(t).life_min = 10;
    p.burst(sys, EmitterRegion{0, 100, 0, 100, EmitterShape::Ellipse}, t, 50);
    const int em = p.emitter_create(sys);
    p.emitter_stream(em, t, -2);
    for (int f = 0; f < 60; ++f) w.step_frame();
    EXPECT_EQ(w.random().state_hash(), game_state);
    EXPECT_NE(w.cosmetic_random().state_hash(), cosmetic_state);
}

TEST(Particles, WorldDrawsSystemsAmongInstancesByDepthAndStepsThemOncePerFrame) {
    struct T_Painter : engine::Instance {
        void on_draw(engine::Canvas& c) override { c.text(0, 0, "me"); }
    };
    static const engine::TypeDef<T_Painter> def{"T_ParticlePainter", ""};
    enginetest::TestWorld tw;
    engine::World& w = *tw.world;
    RecordingCanvas canvas;
    engine::NullAudioOut audio;
    engine::NoAds ads;
    w.set_output(canvas, audio, ads);
    w.create<T_Painter>(0, 0)->depth = 0;
    Particles& p = w.particles();
    // Larger depths are drawn first: the system at 10, the painter at 0, then the system at -10 on
    // top. The x values 2 and 1 tell the circles apart in the recorded order.
    const int front = p.system_create(-10), back = p.system_create(10);
    const int t = disk_type(p, 2);
    p.burst(front, 1, 0, t, 1);
    p.burst(back, 2, 0, t, 1);
    w.step_frame();
    std::vector<std::string> order;
    for (const auto& c : canvas.calls)
        if (c.what == "circle" || c.what == "text")
            order.push_back(c.what + std::to_string(int(c.x)));
    EXPECT_EQ(order, (std::vector<std::string>{"circle2", "text0", "circle1"}));
    w.step_frame();
    EXPECT_EQ(p.particle_count(front), 0);  // a life of 2: drawn in two frames
}

TEST(Particles, RoomChangeEndsEverySystemButKeepsTypes) {
    enginetest::TestWorld tw;
    engine::World& w = *tw.world;
    Particles& p = w.particles();
    const int sys = p.system_create(), t = disk_type(p, 100);
    p.emitter_stream(p.emitter_create(sys), t, 1);
    p.burst(sys, 0, 0, t, 5);
    // The stream adds one particle in this frame to the five of the burst, which makes 6.
    w.step_frame();
    EXPECT_EQ(p.particle_count(sys), 6);
    w.goto_room("rm_test");
    w.step_frame();
    EXPECT_EQ(p.system_count(), 0);
    EXPECT_FALSE(p.system_exists(sys));
    EXPECT_TRUE(p.type_exists(t));
    EXPECT_NE(p.system_create(), sys);  // ids are not reused, so an old id stays ended
}

TEST(Particles, ANamedTypeIsMadeOnceAndMadeAgainAfterItIsDestroyed) {
    engine::Random r(1);
    Particles p(r);
    // made tells the caller that the type is new under this name; asking again gives the same id
    // with made false.
    const Particles::NamedType a = p.type_named("splash"), b = p.type_named("dust");
    EXPECT_TRUE(a.made);
    EXPECT_NE(a.id, b.id);
    const Particles::NamedType again = p.type_named("splash");
    EXPECT_EQ(again.id, a.id);
    EXPECT_FALSE(again.made);
    p.type_destroy(a.id);
    // The name of a destroyed type gets a new id rather than the dead one, and the other name
    // keeps its own.
    const Particles::NamedType remade = p.type_named("splash");
    EXPECT_NE(remade.id, a.id);
    EXPECT_TRUE(remade.made);
    EXPECT_TRUE(p.type_exists(remade.id));
    EXPECT_EQ(p.type_named("dust").id, b.id);
}

}  // namespace
