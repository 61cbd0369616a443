/*
 * Runs a small random simulation for 600 frames and compares its final state, written out as text,
 * between worlds. Wanderers draw their decisions from the world's random generator and their dust
 * from the cosmetic one. The same seed and key events must give identical text, another seed must
 * not, and extra draws from the cosmetic generator must change nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/particles.hpp"
#include "test_world.hpp"

namespace {

struct T_Wall : engine::Instance {};
const engine::TypeDef<T_Wall> wall_def{"T_DetWall", ""};

// Wanders at random, turns at walls, speeds up while Right is held, leaves dust behind and
// now and then splits in two or ends.
struct T_Wanderer : engine::Instance {
    int dust_system = 0, dust = 0;
    void on_create() override {
        engine::Particles& p = world().particles();
        dust_system = p.system_create(-1);
        dust = p.type_create();
        p.type(dust).speed = {1, 3, 0};
        p.type(dust).direction = {0, 360, 0};
        p.type(dust).life_min = 5;
        p.type(dust).life_max = 20;
        set_timer(0, 30 + world().random().integer(30));
    }
    void on_step() override {
        engine::World& w = world();
        // This number is drawn in every step of every wanderer, so the order in which instances
        // step is part of what the runs compare.
        if (w.random().integer(20) == 0)
            motion_set(w.random().integer(359), 1 + w.random().real(3));
        if (w.input().key_held(engine::key::Right)) hspeed += 0.05;
        // Each axis is tried on its own at the next position, so a wall ahead turns back only the
        // speed that leads into it.
        if (w.place_meeting(*this, x + hspeed, y, engine::type<T_Wall>())) hspeed = -hspeed;
        if (w.place_meeting(*this, x, y + vspeed, engine::type<T_Wall>())) vspeed = -vspeed;
        // The amount of dust comes from the cosmetic generator; taking it from random() would
        // shift every later decision.
        w.particles().burst(dust_system, x, y, dust, w.cosmetic_random().integer(3));
    }
    void on_alarm(int) override {
        engine::World& w = world();
        // With 12 or more the draw is skipped and the wanderer ends. From 4 to 11 the draw picks
        // between splitting and ending; with 3 or fewer it either splits or simply carries on.
        if (w.count<T_Wanderer>() < 12 && w.random().integer(1) == 0) {
            auto* twin = w.create<T_Wanderer>(x, y);
            // create is given only a position, so the sprite has to be handed over here.
            twin->sprite_index = sprite_index.get();
        } else if (w.count<T_Wanderer>() > 3) {
            destroy();
            // Leaves before the timer and the sound, so only wanderers that go on set another
            // alarm and add to the sound record.
            return;
        }
        set_timer(0, 30 + w.random().integer(30));
        w.audio().play("snd_test");
    }
};
const engine::TypeDef<T_Wanderer> wanderer_def{"T_DetWanderer", ""};

// A walled 800 x 600 box with four wanderers in it.
void build_room(enginetest::TestWorld& tw) {
    // 25 boxes of 32 px fill the 800 px width. The bottom row sits at 600 - 32 = 568, and the side
    // columns start below the top row.
    for (double x = 0; x < 800; x += 32) {
        tw.make<T_Wall>(x, 0, tw.box32);
        tw.make<T_Wall>(x, 568, tw.box32);
    }
    for (double y = 32; y < 568; y += 32) {
        tw.make<T_Wall>(0, y, tw.box32);
        tw.make<T_Wall>(768, y, tw.box32);
    }
    for (int i = 0; i < 4; ++i) tw.make<T_Wanderer>(100 + i * 150, 300, tw.box16);
}

std::vector<engine::InputEvent> events_at(int frame) {
    using K = engine::InputEvent::Kind;
    std::vector<engine::InputEvent> out;
    auto key = [&](K kind) {
        engine::InputEvent e;
        e.kind = kind;
        e.code = engine::key::Right;
        out.push_back(e);
    };
    // Right is held from frame 100 to 250 and again from 400 to 450.
    if (frame == 100 || frame == 400) key(K::KeyDown);
    if (frame == 250 || frame == 450) key(K::KeyUp);
    return out;
}

// Everything that decides what happens next, as text.
std::string state_of(engine::World& w) {
    std::ostringstream s;
    // 17 significant digits tell any two doubles apart, so even a difference in the last bit shows
    // in the text.
    s.precision(17);
    // The generator's state is included so that one draw too many shows even if nothing has moved
    // differently yet.
    s << "frame " << w.frame() << " random " << w.random().state_hash() << "\n";
    for (const engine::Instance* i : w.instances()) {
        // Removed instances can still be in the list and take no further part.
        if (i->removed()) continue;
        s << i->id() << " " << i->type().name << " " << i->x << " " << i->y << " " << i->hspeed
          << " " << i->vspeed << " " << i->alarm[0] << "\n";
    }
    for (const auto& started : w.audio().started())
        s << "sound " << started.frame << " " << started.name << "\n";
    return s.str();
}

std::string run(enginetest::TestWorld& tw) {
    build_room(tw);
    for (int f = 0; f < 600; ++f) tw.world->step_frame(events_at(f));
    return state_of(*tw.world);
}

std::unique_ptr<engine::World> world_with_seed(enginetest::TestWorld& tw, std::uint64_t seed) {
    auto w = std::make_unique<engine::World>(tw.setup(engine::PlatformKind::Desktop, seed));
    w->enter_room("rm_test");
    return w;
}

TEST(Determinism, SameSeedAndInputsGiveTheSameStateAfter600Frames) {
    enginetest::TestWorld a, b;
    const std::string first = run(a), second = run(b);
    EXPECT_EQ(first, second);
    // Guards against two empty runs passing as equal.
    EXPECT_GT(a.world->count<T_Wanderer>(), 0);
    EXPECT_FALSE(a.world->audio().started().empty());
}

TEST(Determinism, AnotherSeedGivesAnotherRun) {
    enginetest::TestWorld a, b;
    // The world is swapped before run builds the room, so the whole run uses the new seed.
    b.world = world_with_seed(b, 8);
    EXPECT_NE(run(a), run(b));
}

TEST(Determinism, ParticleWorkDoesNotChangeTheRun) {
    // The same run with the cosmetic generator drawn from far more often still ends the same.
    enginetest::TestWorld a, b;
    const std::string plain = run(a);
    build_room(b);
    for (int f = 0; f < 600; ++f) {
        // Repeats the loop of run with seven extra cosmetic draws before each frame, which changes
        // the dust counts but must leave the state text alone.
        for (int i = 0; i < 7; ++i) b.world->cosmetic_random().next();
        b.world->step_frame(events_at(f));
    }
    EXPECT_EQ(plain, state_of(*b.world));
}

}  // namespace
