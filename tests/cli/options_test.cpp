/*
 * Holds the command-line parser to its contract from both sides. One full, valid list of arguments
 * must land in the matching fields of the result, and a table of bad lists must be refused with a
 * cli::UsageError whose message matches word for word. Both tests reach cli::parse_options through
 * one small helper.
 */
#include "cli/options.hpp"

#include <gtest/gtest.h>

namespace {

// The list begins at the first real argument, with no program name before it.
cli::Options parse(std::vector<std::string> args) {
    return cli::parse_options(args);
}

TEST(Options, ReadsTheWholeContract) {
    auto o = parse({"--headless", "--frames", "600", "--room", "rm_Fase_GreenLands_1", "--set",
                    "jogador[0]=1", "--set", "vidas[2][1]=5", "--seed", "7", "--save-dir", "/tmp/x",
                    "--platform", "phone", "--input", "moves.txt", "--dump", "-"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.room, "rm_Fase_GreenLands_1");
    // A repeated --set adds to the list in command-line order, and each text stays whole, its =
    // included.
    EXPECT_EQ(o.sets, (std::vector<std::string>{"jogador[0]=1", "vidas[2][1]=5"}));
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.save_dir, "/tmp/x");
    EXPECT_EQ(o.platform, engine::PlatformKind::Phone);
    EXPECT_EQ(o.input, "moves.txt");
    EXPECT_EQ(o.dump, "-");
}

TEST(Options, RejectsBadArgumentsWithOneClearLine) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The --headless row gives both --screenshot and --at, so the rule that pairs them is met and
    // the clash with --headless is what gets reported.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames expects a whole number of at least 0, not 'ten'"},
        {{"--frames", "-3"}, "--frames expects a whole number of at least 0, not '-3'"},
        {{"--platform", "fridge"}, "--platform expects desktop, phone or console, not 'fridge'"},
        {{"--set", "novalue"}, "--set expects FIELD=VALUE, not 'novalue'"},
        {{"--screenshot", "a.png"}, "--screenshot FILE and --at N go together"},
        {{"--screenshot", "a.png", "--at", "0"},
         "--at expects a whole number of at least 1, not '0'"},
        {{"--frames", "50", "--screenshot", "a.png", "--at", "100"},
         "--at 100 is after the last frame (--frames 50)"},
        {{"--headless", "--screenshot", "a.png", "--at", "5"},
         "--screenshot draws with the real renderer; drop --headless"},
        {{"--replay", "r.txt", "--input", "i.txt"},
         "--replay plays a recording alone; drop --input and --record"},
        {{"--replay", "r.txt", "--seed", "3"},
         "--replay takes the room, seed, platform and --set values from the recording"},
        {{"--jump"}, "unknown argument '--jump'"},
    };
    for (const Case& c : cases) {
        try {
            parse(c.args);
            // Reached when parse throws nothing. The failure is not fatal, so later rows still
            // run; front() needs a row with at least one argument.
            ADD_FAILURE() << "accepted " << c.args.front();
        } catch (const cli::UsageError& e) {
            EXPECT_EQ(e.message, c.message);
        }
    }
}

}  // namespace
