/*
 * Checks the text format that drives the game: one event a line, each starting with its frame
 * number, with optional header lines and the check and end lines of a recording. The parser groups
 * events by frame and throws an error naming the source and line when it cannot read something.
 * Several tests turn events into text with the formatter and parse them again, since a recording
 * is only useful if it reads back as exactly the same input. The header's format number matters
 * for one thing here, the meaning of a bare digit as a key.
 */
#include "cli/input_script.hpp"

#include <gtest/gtest.h>

#include "engine/keys.hpp"

namespace {

using Kind = engine::InputEvent::Kind;

TEST(InputScript, ReadsEveryKindOfEventWithCommentsAndBlankLines) {
    auto s = cli::parse_input_script(
        "# a comment\n"
        "0 key down A\n"
        "0 key down 37   # Left by its code\n"
        "\n"
        "3 key up Space\n"
        "4 pad 1 connect\n"
        "4 pad 1 button dpleft down\n"
        "5 pad 1 axis leftx -0.75\n"
        "6 pointer down 960 540\n"
        "6 pointer move 961.5 540 2\n"
        "7 pad 1 disconnect\n",
        "t.txt");
    // Nine events fall on six different frames (0, 3, 4, 5, 6 and 7). Events that share a frame
    // sit in one list, in the order they were written.
    ASSERT_EQ(s.events.size(), 6u);
    // A key can be given by name or by code: A becomes 65, and 37 is taken as it stands.
    EXPECT_EQ(s.events[0],
              (std::vector<engine::InputEvent>{{Kind::KeyDown, 65}, {Kind::KeyDown, 37}}));
    EXPECT_EQ(s.events[3][0], (engine::InputEvent{Kind::KeyUp, 32}));
    EXPECT_EQ(s.events[4][1],
              (engine::InputEvent{Kind::PadButtonDown, int(engine::PadButton::DpLeft), 1}));
    EXPECT_EQ(s.events[5][0],
              (engine::InputEvent{Kind::PadAxis, int(engine::PadAxis::LeftX), 1, -0.75}));
    // The third value is the pointer's number, 2 here because the line ends with it, and the last
    // two are the position. For a gamepad event the same third place holds the gamepad's number.
    EXPECT_EQ(s.events[6][1], (engine::InputEvent{Kind::PointerMove, 0, 2, 0, 961.5, 540}));
}

TEST(InputScript, NamesTheLineAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"x key down A", "t.txt:1: expected a frame number at the start of the line, not 'x'"},
        {"0 key down\n", "t.txt:1: expected a key name or code"},
        {"0 key sideways A", "t.txt:1: expected down or up after 'key', not 'sideways'"},
        {"0 key down Banana", "t.txt:1: expected a key name or code (A-Z"},
        {"\n\n2 pad 9 connect", "t.txt:3: expected a gamepad number 0-7, not '9'"},
        {"0 pad 0 button z down", "t.txt:1: expected a button name"},
        {"0 pad 0 axis leftx 2", "t.txt:1: expected an axis value from -1 to 1, not '2'"},
        {"0 pointer down 2000 5", "t.txt:1: expected a pointer x from 0 to 1920, not '2000'"},
        {"0 jump", "t.txt:1: expected an action (key, pad, pointer), not 'jump'"},
        {"5 key down A\n4 key up A", "t.txt:2: expected frame numbers in order"},
        {"0 key down A extra", "t.txt:1: expected the end of the line, not 'extra'"},
    };
    for (const Case& c : cases) {
        // Parsing must throw; getting past the call is the failure. The loop then goes on, so that
        // one accepted line does not hide the others.
        try {
            cli::parse_input_script(c.text, "t.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const cli::ScriptError& e) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a test for a prefix.
            EXPECT_EQ(e.message.rfind(c.message, 0), 0u) << e.message;
        }
    }
}

TEST(InputScript, FormattedEventsReadBackExactly) {
    const std::vector<engine::InputEvent> events = {
        {Kind::KeyDown, 71},
        {Kind::PadConnect, 0, 3},
        {Kind::PadButtonUp, int(engine::PadButton::Start), 3},
        {Kind::PadAxis, int(engine::PadAxis::TriggerLeft), 2, 0.1234567890123},
        {Kind::PointerDown, 0, 0, 0, 100.25, 1079.999},
        {Kind::PointerUp, 0, 4, 0, 1, 2},
    };
    std::string text;
    // Every event is put on frame 12, so the result must be one list in the same order.
    for (const auto& e : events) text += "12 " + cli::format_event(e) + "\n";
    auto s = cli::parse_input_script(text, "round-trip");
    // The comparison is exact, so the formatter has to write enough digits for 0.1234567890123 and
    // 1079.999 to survive the trip.
    EXPECT_EQ(s.events[12], events);
}

// Every key code, Backspace and Tab among the codes below 10, reads back as itself, not as
// a digit key.
TEST(InputScript, EveryKeyCodeReadsBackAsItself) {
    std::string text = "#! format 2\n";
    std::vector<engine::InputEvent> events;
    // Code 0 is left out. Odd codes go down and even ones up, so both kinds of key event are
    // covered in a single pass.
    for (int code = 1; code < engine::key::kCount; ++code) {
        events.push_back({code % 2 ? Kind::KeyDown : Kind::KeyUp, code});
        text += "5 " + cli::format_event(events.back()) + "\n";
    }
    EXPECT_EQ(cli::parse_input_script(text, "keys").events[5], events);
    // The second parse drops the header line, since formatted events must mean the same when
    // pasted into a script without one.
    EXPECT_EQ(cli::parse_input_script(text.substr(text.find('\n') + 1), "keys").events[5], events);
}

// Recordings of the first format wrote the codes below 10 bare; they still read as those
// codes there, while a bare digit in a script of one's own is the digit key.
TEST(InputScript, BareDigitsAreCodesOnlyInFirstFormatRecordings) {
    struct Caso {
        std::string header;
        int expected;
    };
    for (const Caso& c :
         {Caso{"#! format 1\n", engine::key::Backspace},
          Caso{"#! format 2\n", engine::key::Num0 + 8}, Caso{"", engine::key::Num0 + 8}}) {
        // The two lines differ only in the leading zero. In format 1 both give Backspace;
        // otherwise the bare 8 is the digit key and 08 is still code 8.
        auto s = cli::parse_input_script(c.header + "3 key down 8\n4 key down 08\n", "old");
        EXPECT_EQ(s.events[3].at(0).code, c.expected) << c.header;
        EXPECT_EQ(s.events[4].at(0).code, engine::key::Backspace) << c.header;
    }
}

// The last frame is the highest one named by an event, a check or the end line: 4 and 9 give 9, 4
// and 60 give 60. An empty script gives 0.
TEST(InputScript, LastFrameIsTheLatestEventCheckOrEnd) {
    EXPECT_EQ(cli::parse_input_script("", "e").last_frame(), 0);
    EXPECT_EQ(cli::parse_input_script("4 key down A\n9 check ab\n", "c").last_frame(), 9);
    EXPECT_EQ(cli::parse_input_script("4 key down A\n7 key up A\n", "k").last_frame(), 7);
    EXPECT_EQ(cli::parse_input_script("4 key down A\n60 end\n", "n").last_frame(), 60);
}

TEST(InputScript, RecordingHeaderChecksAndEnd) {
    auto s = cli::parse_input_script(
        "#! format 1\n#! set jogador[0]=1\n#! set jogador[1]=1\n60 check 00ff\n90 end\n", "r");
    // A header name may be repeated, and its values are kept in the order of the lines.
    EXPECT_EQ(s.header_values("set"), (std::vector<std::string>{"jogador[0]=1", "jogador[1]=1"}));
    // The check value stays text, so the leading zeros of 00ff are not lost.
    EXPECT_EQ(s.checks.at(60), "00ff");
    EXPECT_EQ(s.end, 90);
}

TEST(InputScript, MissingFileSaysSo) {
    try {
        cli::load_input_script("/nonexistent/moves.txt");
        FAIL();
    } catch (const cli::ScriptError& e) {
        // The whole message is compared here, including the system's own words for a missing file,
        // and it carries no line number because no line was read.
        EXPECT_EQ(e.message, "/nonexistent/moves.txt: cannot be read: No such file or directory");
    }
}

}  // namespace
