/*
 * Checks the script language and its player in two stages. Parse turns text into commands with
 * design-space positions, times and line numbers, or into one error and no commands. ScriptPlayer
 * then takes the parsed script and, one Tick per frame, pushes pointer and key events into an
 * InputQueue or calls back for pause, resume, screenshot and quit. The player tests drain the
 * queue after each Tick, so an event is tied to the frame that produced it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputQueue.h"
#include "src/app/InputScript.h"
#include "src/app/ScriptPlayer.h"

using engine::InputEvent;
using engine::Vector2;
using ZemraGame::InputScript;
using ZemraGame::ScriptCallbacks;
using ZemraGame::ScriptCommand;
using ZemraGame::ScriptPlayer;
using Kind = ScriptCommand::Kind;

namespace {

// Parses text that should hold exactly one command. It uses EXPECT because gtest's ASSERT macros
// cannot be used in a function that returns a value, so an empty result needs its own way out on
// the last line.
ScriptCommand Only(const std::string& line) {
    auto r = InputScript::Parse(line);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.script.commands.size(), 1u);
    return r.script.commands.empty() ? ScriptCommand{} : r.script.commands[0];
}

TEST(InputScriptTest, ReadsEveryCommandInDesignSpace) {
    // The design height is 1920, so y becomes 1920 - 1800 = 120.
    auto tap = Only("tap 100 1800");
    EXPECT_EQ(tap.kind, Kind::Tap);
    EXPECT_EQ(tap.from, (Vector2{100, 120})) << "script y is from the top, design y from the bottom";

    // One line covers upper case, leading blanks, repeated spaces and a trailing comment. The y
    // values become 1920 - 20.5 = 1899.5 and 1920 - 1920 = 0.
    auto drag = Only("  DRAG 10 20.5 30 1920 0.25   # fling");
    EXPECT_EQ(drag.kind, Kind::Drag);
    EXPECT_EQ(drag.from, (Vector2{10, 1899.5f}));
    EXPECT_EQ(drag.to, (Vector2{30, 0}));
    EXPECT_DOUBLE_EQ(drag.seconds, 0.25);

    EXPECT_DOUBLE_EQ(Only("wait 1.5").seconds, 1.5);
    EXPECT_EQ(Only("frames 12").frames, 12);
    EXPECT_EQ(Only("down 5 5").kind, Kind::Down);
    EXPECT_EQ(Only("move 6 7").from, (Vector2{6, 1913}));
    EXPECT_EQ(Only("up").kind, Kind::Up);
    // Key names are normalised while parsing: "back" is stored as Escape, and a capital letter as
    // its small one.
    EXPECT_EQ(Only("key back").text, "Escape");
    EXPECT_EQ(Only("key A").text, "a");
    EXPECT_EQ(Only("screenshot out/first.png").text, "out/first.png");
    EXPECT_EQ(Only("pause").kind, Kind::Pause);
    EXPECT_EQ(Only("resume").kind, Kind::Resume);
    EXPECT_EQ(Only("quit").kind, Kind::Quit);

    auto r = InputScript::Parse("# warm-up\n\nwait 1\r\n   \n  # aim\ntap 1 2\n");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.script.commands.size(), 2u);
    EXPECT_EQ(r.script.commands[0].line, 3);
    EXPECT_EQ(r.script.commands[1].line, 6);
}

// Macros rather than constants, because the table below joins them to string literals at compile
// time.
#define SECONDS "S must be a number of seconds from 0 to 86400 (a day)"
// 5184000 is 86400 seconds at 60 frames a second, so both limits are the same length of time.
#define FRAMES "N must be a whole number from 0 to 5184000 (a day)"

struct BadLine {
    const char* text;
    const char* error;
};
// Test names show the line, not the bytes of the case.
void PrintTo(const BadLine& b, std::ostream* os) {
    *os << '"' << b.text << '"';
}

class InputScriptErrorTest : public ::testing::TestWithParam<BadLine> {};

// The bad line is always line 3; the message names it and quotes it.
TEST_P(InputScriptErrorTest, NamesTheLineAndItsText) {
    // Good lines stand before and after the bad one. The commands must still come back empty, so
    // one error discards the whole script rather than leaving the part before it.
    auto r = InputScript::Parse(std::string("wait 0.1\n# fine so far\n") + GetParam().text + "\ntap 1 1\n");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error, GetParam().error);
    EXPECT_TRUE(r.script.commands.empty());
}

// Several cases sit at an edge: 86400.01 and 5184001 are just over their limits, "1s" starts with
// a valid number, and nan and 1e300 are readable as doubles yet refused as coordinates. The last
// one ends in \r, which must not appear in the quoted text.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptErrorTest,
    ::testing::Values(BadLine{"jump 1 2", "script line 3: \"jump 1 2\": unknown command"},
                      BadLine{"tap 10", "script line 3: \"tap 10\": expected tap X Y"},
                      BadLine{"tap 10 20 30", "script line 3: \"tap 10 20 30\": expected tap X Y"},
                      BadLine{"tap ten 20", "script line 3: \"tap ten 20\": X and Y must be numbers"},
                      BadLine{"move 1 nan", "script line 3: \"move 1 nan\": X and Y must be numbers"},
                      BadLine{"down 1e300 5", "script line 3: \"down 1e300 5\": X and Y must be numbers"},
                      BadLine{"wait -1", "script line 3: \"wait -1\": " SECONDS},
                      BadLine{"wait 1s", "script line 3: \"wait 1s\": " SECONDS},
                      BadLine{"wait 1e300", "script line 3: \"wait 1e300\": " SECONDS},
                      BadLine{"wait 86400.01", "script line 3: \"wait 86400.01\": " SECONDS},
                      BadLine{"frames 2.5", "script line 3: \"frames 2.5\": " FRAMES},
                      BadLine{"frames 9223372036854775807",
                              "script line 3: \"frames 9223372036854775807\": " FRAMES},
                      BadLine{"frames 5184001", "script line 3: \"frames 5184001\": " FRAMES},
                      BadLine{"drag 1 2 3 4 1e300", "script line 3: \"drag 1 2 3 4 1e300\": " SECONDS},
                      BadLine{"drag 1 2 3 4", "script line 3: \"drag 1 2 3 4\": expected drag X1 Y1 X2 Y2 S"},
                      BadLine{"up 5 5", "script line 3: \"up 5 5\": expected up"},
                      BadLine{"key warp", "script line 3: \"key warp\": unknown key name"},
                      BadLine{"screenshot", "script line 3: \"screenshot\": expected screenshot FILE"},
                      BadLine{"quit now\r", "script line 3: \"quit now\": expected quit"}));

TEST(InputScriptTest, MissingFileIsAnError) {
    auto r = InputScript::Load("/nonexistent/dir/script.txt");
    EXPECT_EQ(r.error, "cannot read script /nonexistent/dir/script.txt");
    // A folder exists and may even open as a stream, so it has a message of its own instead of
    // passing for an empty script.
    r = InputScript::Load("/tmp");
    EXPECT_EQ(r.error, "cannot read script /tmp: it is a folder");
}

// Steps that are each allowed still may not add up to more than a day.
TEST(InputScriptTest, AScriptRunsForADayAtMost) {
    // The limit itself is allowed; only going past it is an error.
    EXPECT_TRUE(InputScript::Parse("wait 86400\n").ok());
    // Each step is within its own limit, but 3000000 frames are 50000 s, and with the wait that
    // makes 100000 s against 86400. The error names the line on which the total goes over.
    auto r = InputScript::Parse("wait 50000\n# then\nframes 3000000\n");
    EXPECT_EQ(r.error,
              "script line 3: \"frames 3000000\": the script would run for more than a day of game time");
}

// A text editor's byte-order mark is not part of the first command.
TEST(InputScriptTest, ByteOrderMarkIsSkipped) {
    // A \x escape takes in every hex digit that follows, so the text after the mark must not begin
    // with a digit or a to f: "down" would lose its d to the escape.
    auto r = InputScript::Parse("\xEF\xBB\xBFwait 1\r\ntap 1 2\r\n");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.script.commands.size(), 2u);
    EXPECT_EQ(r.script.commands[0].kind, Kind::Wait);
    EXPECT_EQ(r.script.commands[0].line, 1);
    EXPECT_EQ(r.script.commands[1].line, 2);
    EXPECT_FALSE(InputScript::Parse("wait 1\n\xEF\xBB\xBFwait 1\n").ok()) << "only at the very start";
}

// The quoted line is cut short and its raw bytes escaped, so the error is one readable line.
TEST(InputScriptTest, ErrorQuotesALongOrBinaryLineShort) {
    // The line is over a million characters long, so the limit of 200 shows that the error quotes
    // only its beginning, followed by "...".
    auto r = InputScript::Parse("tap " + std::string(1 << 20, '9') + " 1\n");
    ASSERT_FALSE(r.ok());
    EXPECT_LT(r.error.size(), 200u);
    EXPECT_EQ(r.error.rfind("script line 1: \"tap 9999", 0), 0u) << r.error.substr(0, 200);
    EXPECT_NE(r.error.find("...\": X and Y must be numbers"), std::string::npos) << r.error.substr(0, 200);

    // The length is passed because the text contains a zero byte, at which a plain C string would
    // end. The 18 counts everything up to and including the newline, so it has to change with the
    // text.
    r = InputScript::Parse(std::string("jump\x1b]0;owned\x07 \x00\xfe\n", 18));
    EXPECT_EQ(r.error, "script line 1: \"jump\\x1B]0;owned\\x07 \\x00\\xFE\": unknown command");
}

// What the player pushed, frame by frame.
struct Frame {
    // Counted from 0, so events of the first Tick carry frame 0.
    int frame;
    std::string what;
    bool operator==(const Frame&) const = default;
};
// Lets gtest print a failed comparison as "31:down" instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Frame& f) {
    return os << f.frame << ":" << f.what;
}

// Plays a script for a fixed number of frames and returns its button, key and text events in
// order. Moves are left out of that list and go to `moves` if it is given, so a drag does not fill
// the expected result with positions.
std::vector<Frame> Play(const std::string& text, int frames, ScriptCallbacks callbacks = {},
                        std::vector<Vector2>* moves = nullptr) {
    auto r = InputScript::Parse(text);
    EXPECT_TRUE(r.ok()) << r.error;
    engine::InputQueue queue;
    ScriptPlayer player(r.script, queue, std::move(callbacks));
    std::vector<Frame> out;
    for (int f = 0; f < frames; ++f) {
        player.Tick(1.f / 60.f);
        // Draining straight after each Tick is what gives an event its frame number; draining once
        // at the end would lose it.
        for (auto& e : queue.Drain()) {
            switch (e.type) {
                case InputEvent::Type::PointerDown:
                    out.push_back({f, "down"});
                    break;
                case InputEvent::Type::PointerUp:
                    out.push_back({f, "up"});
                    break;
                case InputEvent::Type::PointerMove:
                    if (moves) moves->push_back(e.position);
                    break;
                case InputEvent::Type::Key:
                    out.push_back({f, "key " + e.key});
                    break;
                case InputEvent::Type::Text:
                    out.push_back({f, "text " + e.text});
                    break;
                default:
                    break;
            }
        }
    }
    return out;
}

TEST(ScriptPlayerTest, TapsAndWaitsLandOnTheirFrames) {
    // A tap holds for one frame; the wait starts after it.
    auto events = Play("tap 100 100\nwait 0.5\ntap 200 200\nframes 3\nkey Enter\nkey x\n", 80);
    EXPECT_EQ(events, (std::vector<Frame>{{0, "down"},
                                          {1, "up"},
                                          {31, "down"},
                                          {32, "up"},
                                          {35, "key Return"},
                                          {35, "key x"},
                                          {35, "text x"}}));
}

TEST(ScriptPlayerTest, DragMovesOnceAFrameAndLiftsAfterTheEnd) {
    std::vector<Vector2> moves;
    // In design space the drag runs from (0, 0) to (100, 100). The extra "up" takes no time of its
    // own, so it lands on frame 4 together with the drag's own lift.
    auto events = Play("drag 0 1920 100 1820 0.05\nup\n", 10, {}, &moves);
    // 0.05 s is three frames of moves; the lift comes the frame after the last one.
    EXPECT_EQ(events, (std::vector<Frame>{{0, "down"}, {4, "up"}, {4, "up"}}));
    ASSERT_EQ(moves.size(), 3u);
    // A third of the way after the first of three moves: 100 / 3 is 33.333.
    EXPECT_NEAR(moves[0].x, 33.333f, 1e-2);
    EXPECT_NEAR(moves[0].y, 33.333f, 1e-2);
    // Compared exactly, since the last move must reach the end point itself, without rounding
    // drift.
    EXPECT_EQ(moves[2], (Vector2{100, 100}));
}

TEST(ScriptPlayerTest, ReportsControlCommandsAndStopsAtQuit) {
    std::vector<std::string> calls;
    ScriptCallbacks cb;
    cb.pause = [&] { calls.push_back("pause"); };
    cb.resume = [&] { calls.push_back("resume"); };
    cb.screenshot = [&](const std::string& f) { calls.push_back("shot " + f); };
    cb.quit = [&] { calls.push_back("quit"); };
    // The tap after quit is there to be skipped; if it ran, it would leave events in the queue.
    auto r = InputScript::Parse("pause\nframes 2\nresume\nscreenshot a.png\nquit\ntap 1 1\n");
    ASSERT_TRUE(r.ok());
    engine::InputQueue queue;
    ScriptPlayer player(r.script, queue, cb);
    player.Tick(1.f / 60.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"pause"}));
    EXPECT_FALSE(player.finished());
    // The first Tick ran pause and began the two-frame wait, so the third Tick is the one that
    // goes on. Resume, screenshot and quit take no time and all run within it.
    player.Tick(1.f / 60.f);
    player.Tick(1.f / 60.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume", "shot a.png", "quit"}));
    EXPECT_TRUE(player.finished());
    player.Tick(1.f / 60.f);
    EXPECT_TRUE(queue.empty()) << "nothing runs after quit";
}

}  // namespace
