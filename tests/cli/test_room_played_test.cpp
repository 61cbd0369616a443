/*
 * Plays scripted two-player runs in rm_Teste and checks the dumped state of both players at chosen
 * frames: on slopes, a platform that can be passed from below, walls, a ladder and a pool. A
 * Scenario turns a kept script into arguments, runs the game up to the frame asked for and hands
 * out a Player view of that dump. Expected heights come from the room's constants through
 * standing_on, so the room's layout, the scripts and the frame numbers in the tables have to
 * change together. The last test repeats one scenario in a real window and compares whole dumps.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "played_run.hpp"
#include "support/jogador.hpp"

namespace {

using nlohmann::json;
using testsupport::kAbaixoOrigem;
using testsupport::kAcimaOrigem;
using testsupport::kMeioLargura;

// Player 1 plays on W A S D (G jumps, T runs), player 2 on the arrows (Space jumps).
constexpr int kOne = 0, kTwo = 1;

// Where things are in rm_Teste (tools/make_rooms.py lays it out): the tops that feet rest on,
// and the sides that walls and ledges present.
constexpr double kFloor = 980, kHillTop = 910, kPlatform = 800, kLadderTop = 560;
// Heights grow downward: the pool's floor at 1050 lies 70 below the room's floor at 980, and the
// pool's edge at 770 stands 210 above it.
constexpr double kPoolEdgeTop = 770, kPoolFloor = 1050;
constexpr double kLeftWall = 70, kPlatformLeft = 840, kPlatformRight = 1120;
// The pool edge is met from its left side, so a player against it has its origin half a width
// short of 1400.
constexpr double kLadderLeft = 1190, kLadderRight = 1260, kPoolEdgeLeft = 1400;

// The y of a player's origin when its feet rest on top. The origin is above the feet and y grows
// downward, hence the subtraction; a smaller result means a higher player.
constexpr double standing_on(double top) {
    return top - kAbaixoOrigem;
}

// One player as the dump shows it.
struct Player {
    // A copy of the instance, so a Player stays valid after the list it was found in is gone.
    json i;
    double x() const { return i.at("x"); }
    double y() const { return i.at("y"); }
    // Reads a numeric field. at() throws on a name the dump lacks, so a misspelt field ends the
    // test instead of comparing as zero.
    double operator[](const char* field) const { return i.at("fields").at(field); }
    std::string sprite() const { return i.at("sprite"); }
    int timer(int n) const { return i.at("alarm").at(n); }
};

// A script of tests/replays played by players 1 and 2 in rm_Teste, each frame a test asks about
// a run of the game cut there.
class Scenario {
  public:
    // The sets go into a shell command as they are, so the caller quotes them; the brackets in
    // power_up[1] would otherwise be open to the shell's pattern matching.
    explicit Scenario(const std::string& moves, const std::string& sets = "")
        : args_("--room rm_Teste --set 'jogador[0]=1' --set 'jogador[1]=1' " + sets + " --input '" +
                clitest::replay_script(moves) + "'") {}

    // Plays the script from its start up to the frame on the first request and returns the kept
    // dump after that, so several checks of one frame cost one run. The reference stays good as
    // long as the Scenario lives.
    const json& at(int frame) {
        // Indexing adds an empty pointer for a new frame, which the next line takes as not yet
        // played. PlayedRun has no default constructor, so the map could not hold it directly with
        // this lookup.
        std::unique_ptr<clitest::PlayedRun>& run = runs_[frame];
        if (!run) run = std::make_unique<clitest::PlayedRun>(args_, frame);
        return run->dump;
    }
    const std::string& args() const { return args_; }
    Player player(int frame, int slot) {
        for (const json& i : clitest::instances_of(at(frame), "Jogador"))
            if (i["fields"]["jogador"] == slot) return {i};
        ADD_FAILURE() << "no player in slot " << slot << " at frame " << frame;
        // The failure above does not stop the test, but the empty object makes the first read of
        // the returned Player throw.
        return {json::object()};
    }

  private:
    std::string args_;
    // Keyed by frame. Each run owns a scratch folder, which is removed when the Scenario goes at
    // the end of its test.
    std::map<int, std::unique_ptr<clitest::PlayedRun>> runs_;
};

std::string at_frame(int frame, const char* what) {
    return "frame " + std::to_string(frame) + ": " + what;
}

TEST(TestRoomPlayed, OnTheHillOneWalksDownAndRunsOverItWhileTwoSlidesDownAndWalksBackOverIt) {
    Scenario hill("rm_teste_slopes.moves");
    // 45: the ground falls away to the left; -45: to the right.
    struct OnTheSlope {
        int frame, slot;
        // The sign belongs to the slope and not to the direction of travel: player 1 has 45 both
        // going down to the left at frame 34 and going up to the right at frame 94.
        double angulo_morro;
        const char* what;
    };
    const OnTheSlope on_the_slopes[] = {
        {34, kOne, 45, "player 1 walks down to the left"},
        {34, kTwo, -45, "player 2 slides down to the right"},
        {94, kOne, 45, "player 1 runs up to the right"},
        {94, kTwo, -45, "player 2 walks up to the left"},
        {120, kOne, -45, "player 1 runs down to the right"},
        {126, kTwo, 45, "player 2 walks down to the left"},
    };
    for (const OnTheSlope& s : on_the_slopes) {
        // The checks below are shared by the rows, so the trace is what tells which row failed.
        SCOPED_TRACE(at_frame(s.frame, s.what));
        const Player p = hill.player(s.frame, s.slot);
        EXPECT_EQ(p["angulo_morro"], s.angulo_morro);
        EXPECT_EQ(p["pulo"], 0);  // on the ground all the way
        // Strictly between the two levels, 910 and 980, which puts the player on the slope itself.
        EXPECT_GT(p.y(), standing_on(kHillTop));
        EXPECT_LT(p.y(), standing_on(kFloor));
    }
    {
        SCOPED_TRACE(at_frame(34, "player 2 slides with no key but down held"));
        const Player two = hill.player(34, kTwo);
        EXPECT_EQ(two.sprite(), "spr_Jogador2_Escorregando");
        EXPECT_EQ(two["abaixado"], 1);
        // With down as the sole key held, the speed to the right has to come from the slope.
        EXPECT_GT(two["hs"], 0);
    }
    {
        SCOPED_TRACE(at_frame(60, "both at the foot of the hill, on either side"));
        const Player one = hill.player(60, kOne), two = hill.player(60, kTwo);
        EXPECT_EQ(one.y(), standing_on(kFloor));
        EXPECT_EQ(one["angulo_morro"], 0);
        EXPECT_EQ(two.y(), standing_on(kFloor));
        EXPECT_EQ(two["angulo_morro"], 0);
        EXPECT_EQ(two["hs"], 0);  // the slide ends on flat ground, still crouching
        EXPECT_EQ(two.sprite(), "spr_Jogador2_Abaixado");
        EXPECT_GT(two.x(), 800);  // slid on well past the foot of its slope at 700
        EXPECT_GE(clitest::times_played(hill.at(60), "snd_Escorregando_Chao"), 1);
    }
    {
        SCOPED_TRACE(at_frame(108, "both cross the hill top, one running, one walking"));
        const Player one = hill.player(108, kOne), two = hill.player(108, kTwo);
        EXPECT_EQ(one.y(), standing_on(kHillTop));
        EXPECT_EQ(two.y(), standing_on(kHillTop));
        EXPECT_EQ(one["max_velocidade_movimento"], 12);
        // Just a lower bound: the runner has reached its cap of 12 and may be past it.
        EXPECT_GE(one["hs"], 12);
        EXPECT_EQ(two["max_velocidade_movimento"], 9);
        // Leftward speed is negative. The walker must have reached its cap of 9 and may exceed it
        // by at most 1.
        EXPECT_GE(two["hs"], -10);
        EXPECT_LE(two["hs"], -9);
    }
    {
        SCOPED_TRACE(at_frame(150, "both down on the far side of the hill"));
        const Player one = hill.player(150, kOne), two = hill.player(150, kTwo);
        EXPECT_EQ(one.y(), standing_on(kFloor));
        // The players have changed sides: player 1 first went down to the left and now stands
        // right of the slope's foot at 700, player 2 the reverse.
        EXPECT_GT(one.x(), 700);
        EXPECT_EQ(two.y(), standing_on(kFloor));
        EXPECT_LT(two.x(), 350);
    }
}

TEST(TestRoomPlayed, UnderThePlatformAHeldJumpPassesItATapFallsBackAndDownWithJumpDropsThrough) {
    Scenario platform("rm_teste_platform.moves");
    // Looks at x alone, so it holds beneath the platform as well as on it. The full width of the
    // body has to fit between 840 and 1120.
    auto under_or_on_the_platform = [](const Player& p) {
        return p.x() - kMeioLargura >= kPlatformLeft && p.x() + kMeioLargura <= kPlatformRight;
    };
    {
        SCOPED_TRACE(at_frame(108, "both stand under the platform"));
        for (int slot : {kOne, kTwo}) {
            const Player p = platform.player(108, slot);
            EXPECT_TRUE(under_or_on_the_platform(p)) << p.x();
            EXPECT_EQ(p.y(), standing_on(kFloor));
        }
    }
    {
        SCOPED_TRACE(at_frame(124, "the tapped jump falls back while the held one still rises"));
        const Player one = platform.player(124, kOne), two = platform.player(124, kTwo);
        // Positive vs is downward, so player 1 is falling and player 2 still rising.
        EXPECT_GT(one["vs"], 0);
        EXPECT_LT(two["vs"], 0);
        EXPECT_LT(two.y(), one.y());
        EXPECT_GT(one.y() + kAbaixoOrigem, kPlatform);  // its feet never got above the top
    }
    struct Standing {
        int frame;
        double one_on, two_on;
        const char* what;
    };
    // The last row keeps player 1 at 800 while player 2 is back at 980, so one player's drop
    // leaves the other standing.
    const Standing standing[] = {
        {140, kFloor, kPlatform, "player 1 back on the floor, player 2 on the platform"},
        {176, kPlatform, kPlatform, "player 1 has jumped up onto the platform too"},
        {200, kPlatform, kFloor, "player 2 has dropped through it to the floor"},
    };
    for (const Standing& s : standing) {
        SCOPED_TRACE(at_frame(s.frame, s.what));
        const Player one = platform.player(s.frame, kOne), two = platform.player(s.frame, kTwo);
        EXPECT_EQ(one.y(), standing_on(s.one_on));
        EXPECT_EQ(one["pulo"], 0);
        EXPECT_EQ(two.y(), standing_on(s.two_on));
        EXPECT_EQ(two["pulo"], 0);
    }
    {
        SCOPED_TRACE(at_frame(188, "player 2 falls through the platform"));
        const Player two = platform.player(188, kTwo);
        // Together with the next check this catches the body straddling the platform: lower than
        // when standing on it, yet not clear of it. The frame has to fall inside that short
        // passage.
        EXPECT_GT(two.y(), standing_on(kPlatform));
        EXPECT_LT(two.y() - kAcimaOrigem, kPlatform);  // its head is still above it
        EXPECT_EQ(two["pulo"], 1);
        EXPECT_GT(two["vs"], 0);
    }
}

TEST(TestRoomPlayed, BothSlideDownTheirWallsNoFasterThanTenAndJumpOffThem) {
    Scenario walls("rm_teste_walls.moves");
    const double one_at_its_wall = kLeftWall + kMeioLargura;
    const double two_at_its_wall = kPoolEdgeLeft - kMeioLargura;
    {
        SCOPED_TRACE(at_frame(89, "player 1's second press, a moment after its jump"));
        const Player one = walls.player(89, kOne);
        EXPECT_EQ(one.x(), one_at_its_wall);
        // A jump off this wall would give a speed to the right, as the 26 at frame 107 does, so a
        // speed of zero or less shows that the second press started none.
        EXPECT_LE(one["hs"], 0);
        EXPECT_LT(one["vs"], 0);  // still the jump from the ground, rising
        EXPECT_GT(one.timer(game::TimerJogador::SemParede), 0);  // no wall jump while it runs
    }
    struct Sliding {
        int frame, slot;
        // In the rows below na_parede is 2 with the wall on the player's left and 1 with it on the
        // right.
        double x, na_parede;
    };
    for (const Sliding& s :
         {Sliding{105, kOne, one_at_its_wall, 2}, Sliding{130, kTwo, two_at_its_wall, 1}}) {
        SCOPED_TRACE(at_frame(s.frame, s.slot == kOne ? "player 1 slides down the room's wall"
                                                      : "player 2 slides down the pool's edge"));
        const Player p = walls.player(s.frame, s.slot);
        EXPECT_EQ(p.x(), s.x);
        EXPECT_EQ(p["na_parede"], s.na_parede);
        // An exact match and not a bound: by these frames the slide has reached its limit of 10.
        EXPECT_EQ(p["vs"], 10);
        // Sliding on a wall still counts as being in the air.
        EXPECT_EQ(p["pulo"], 1);
    }
    {
        SCOPED_TRACE(at_frame(107, "player 1 jumps off its wall to the right"));
        const Player one = walls.player(107, kOne);
        // Away from the wall on its left and upward, before any friction has been taken off.
        EXPECT_EQ(one["hs"], 26);
        EXPECT_EQ(one["vs"], -16);
    }
    {
        SCOPED_TRACE(at_frame(132, "player 1's wall jump carried it up onto the hill"));
        const Player one = walls.player(132, kOne);
        EXPECT_EQ(one.y(), standing_on(kHillTop));
        EXPECT_EQ(one["pulo"], 0);
    }
    {
        SCOPED_TRACE(at_frame(136, "player 2 jumps off its wall to the left"));
        const Player two = walls.player(136, kTwo);
        EXPECT_EQ(two["hs"], -25);  // 26 less one frame's friction
        // The body has moved the full 26 from the wall, although hs already reads 25 in the same
        // dump.
        EXPECT_EQ(two.x(), two_at_its_wall - 26);
        EXPECT_LT(two["vs"], 0);
    }
    EXPECT_GE(clitest::times_played(walls.at(136), "snd_Escorregando"), 1);
}

TEST(TestRoomPlayed, OneClimbsTheLadderAndSwimsOutOfThePoolWhileTwoDivesOnTheFloorAndIntoIt) {
    // Slot 1 is player 2, who makes both dives in this script; player 1 starts without this
    // setting.
    Scenario pool("rm_teste_ladder_and_pool.moves", "--set 'power_up[1]=0'");
    struct Standing {
        int frame, slot;
        double on, nadando;
        const char* what;
    };
    // Every one of these is level ground: nobody stands tilted on it.
    const Standing standing[] = {
        {70, kTwo, kFloor, 0, "player 2's dive has ended on the floor"},
        {209, kOne, kLadderTop, 0, "player 1 has climbed through the platform atop the ladder"},
        {224, kTwo, kLadderTop, 0, "and so has player 2"},
        {260, kTwo, kPoolEdgeTop, 0, "player 2 has come down on the pool's edge"},
        {270, kOne, kPoolFloor, 1, "player 1 has sunk to the floor of the pool"},
        {310, kTwo, kPoolFloor, 1, "player 2's dive into the pool has ended on its floor"},
        {364, kOne, kPoolEdgeTop, 0, "player 1 has leapt out of the pool onto its edge"},
    };
    for (const Standing& s : standing) {
        SCOPED_TRACE(at_frame(s.frame, s.what));
        const Player p = pool.player(s.frame, s.slot);
        EXPECT_EQ(p.y(), standing_on(s.on));
        EXPECT_EQ(p["pulo"], 0);
        EXPECT_EQ(p["escalando"], 0);
        // On the pool's floor a player is both at rest (pulo 0) and swimming (nadando 1); the two
        // are separate states.
        EXPECT_EQ(p["nadando"], s.nadando);
        EXPECT_EQ(p["angulo_morro"], 0);
    }
    // Counted from the start of the run, so the dive that has just ended gives exactly one.
    EXPECT_EQ(clitest::times_played(pool.at(70), "snd_Stomp"), 1);
    struct Falling {
        int frame, slot;
        double pulo, nadando, vs;
        const char* what;
    };
    // In the air a dive has pulo 2 and falls at 30. In the water, at frame 290, pulo is back to 0
    // and the fall is held to 10, just as after the plain fall at frame 250.
    const Falling falling[] = {
        {61, kTwo, 2, 0, 30, "player 2 dives from the top of its jump"},
        {250, kOne, 0, 1, 10, "player 1 falls into the pool, slowed to the swimming cap"},
        {290, kTwo, 0, 1, 10, "player 2's dive into the pool is slowed to the same cap"},
    };
    for (const Falling& f : falling) {
        SCOPED_TRACE(at_frame(f.frame, f.what));
        const Player p = pool.player(f.frame, f.slot);
        EXPECT_EQ(p["pulo"], f.pulo);
        EXPECT_EQ(p["nadando"], f.nadando);
        EXPECT_EQ(p["vs"], f.vs);
    }
    {
        SCOPED_TRACE(at_frame(170, "both climb the ladder, player 1 ahead"));
        for (int slot : {kOne, kTwo}) {
            const Player p = pool.player(170, slot);
            EXPECT_EQ(p["escalando"], 1);
            EXPECT_GT(p.x(), kLadderLeft);
            EXPECT_LT(p.x(), kLadderRight);
            // At least 40 off the floor, so a player merely standing at the ladder's foot does not
            // pass.
            EXPECT_LT(p.y(), standing_on(kFloor) - 40);
        }
        // The platform ends at 1120, left of the ladder, so its top serves here just as a height
        // that player 1 has already climbed past.
        EXPECT_LT(pool.player(170, kOne).y(), standing_on(kPlatform));
    }
    // Starts at the height of a player resting on the pool's floor and then follows player 1 up,
    // so the strokes must gain height one after another, the first of them by leaving the floor.
    double below = standing_on(kPoolFloor);
    for (int frame : {282, 294, 306}) {
        SCOPED_TRACE(at_frame(frame, "player 1 has just made a stroke"));
        const Player one = pool.player(frame, kOne);
        EXPECT_EQ(one["vs"], -7.5);  // 8 up, less a frame of the water's gravity
        EXPECT_EQ(one["nadando"], 1);
        EXPECT_LT(one.y(), below);
        below = one.y();
    }
    {
        SCOPED_TRACE(at_frame(332, "player 1 leaps out of the water"));
        const Player one = pool.player(332, kOne);
        EXPECT_EQ(one["nadando"], 0);
        EXPECT_LT(one["vs"], 0);
        // The feet are above the edge's top, which they must clear for the player to come down on
        // it by frame 364.
        EXPECT_LT(one.y() + kAbaixoOrigem, kPoolEdgeTop);
    }
}

// The platform's scenario again in a real window on a virtual display: there the script's keys
// are typed into the window and reach the players through its keyboard, and the game must come
// out exactly as it does headless.
TEST(TestRoomPlayed, InAWindowTheKeyboardPlaysThePlatformsScenarioAsHeadless) {
    if (!clitest::xvfb_installed()) GTEST_SKIP() << clitest::kNoVirtualDisplay;
    // The frame of the last row in the platform test's table, so the final check can expect the
    // same places.
    constexpr int kFrames = 200;
    const Scenario platform("rm_teste_platform.moves");
    // Both runs are made directly because Scenario::at plays headless. Sharing args() gives them
    // the same script and settings, with a save folder for each.
    const clitest::PlayedRun headless(platform.args(), kFrames);
    const clitest::PlayedRun window(platform.args(), kFrames, clitest::kInAWindow);
    // diff returns a patch, which is an empty array when the dumps are equal; on a failure it
    // shows which values differ.
    EXPECT_EQ(json::diff(headless.dump, window.dump), json::array());
    // Without two players here the loop below could pass after checking nobody.
    ASSERT_EQ(clitest::instances_of(window.dump, "Jogador").size(), 2u);
    for (const json& i : clitest::instances_of(window.dump, "Jogador")) {
        const Player p{i};
        // Player 1 has stayed on the platform at 800 and player 2 has dropped to the floor at 980.
        EXPECT_EQ(p.y(), standing_on(p["jogador"] == kOne ? kPlatform : kFloor)) << p["jogador"];
    }
}

}  // namespace
