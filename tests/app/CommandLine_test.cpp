/*
 * Checks the command line at two levels: CommandLine::Parse is called directly with lists of
 * arguments, and the real game executable is run through the shell for its exit codes. Parse
 * reports through its error field, which is empty for good input and otherwise holds the text that
 * the tests search. Good values are compared field by field, bad ones by what the message
 * mentions, and very long or binary input by how the message quotes it. The executable runs share
 * one temporary data folder.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "src/app/CommandLine.h"

using ZemraGame::CommandLine;

TEST(CommandLineTest, ParsesEveryOptionOfTheContract) {
    // Covers the three ways to write an option: a flag alone (--headless), a value as the next
    // argument (--seed 42) and a value after an equals sign (--seconds=2.5).
    auto cl = CommandLine::Parse({"--headless",
                                  "--data-dir",
                                  "/tmp/d",
                                  "--seed",
                                  "42",
                                  "--culture",
                                  "ru-RU",
                                  "--level",
                                  "7",
                                  "--autoplay",
                                  "--levels",
                                  "3",
                                  "--bot-extra",
                                  "yes",
                                  "--bot-skill",
                                  "casual",
                                  "--frames",
                                  "120",
                                  "--seconds=2.5",
                                  "--screenshot",
                                  "a.png",
                                  "--ads",
                                  "empty",
                                  "--window",
                                  "540x960",
                                  "--gallery",
                                  "--bot-grants",
                                  "3",
                                  "--bot-shot-cap",
                                  "40",
                                  "--content-url",
                                  "HTTPS://cdn.example.org:8443/base"});
    // Stops here with the parser's message if anything was refused, before the fields are
    // compared.
    ASSERT_EQ(cl.error, "");
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.dataDir, "/tmp/d");
    EXPECT_EQ(cl.seed, 42u);
    EXPECT_EQ(cl.culture, "ru-RU");
    EXPECT_EQ(cl.level, 7);
    EXPECT_TRUE(cl.autoplay);
    EXPECT_EQ(cl.levels, 3);
    EXPECT_EQ(cl.botExtra, "yes");
    EXPECT_EQ(cl.botSkill, "casual");
    EXPECT_EQ(cl.frames, 120);
    EXPECT_DOUBLE_EQ(*cl.seconds, 2.5);
    EXPECT_EQ(cl.screenshotFile, "a.png");
    EXPECT_EQ(cl.ads, "empty");
    // The text 540x960 is split at the x into a pair, 540 first and 960 second.
    EXPECT_EQ(cl.window, (std::pair<int, int>{540, 960}));
    EXPECT_TRUE(cl.gallery);
    EXPECT_EQ(cl.botGrants, 3);
    EXPECT_EQ(cl.botShotCap, 40);
    // The scheme is accepted in capitals, and the address is kept exactly as it was typed.
    EXPECT_EQ(cl.contentUrl, "HTTPS://cdn.example.org:8443/base");

    // Without arguments the bot gets one grant. The shot cap only has to be above zero, so its
    // default can change without touching this test.
    const auto defaults = CommandLine::Parse(std::vector<std::string>{});
    EXPECT_EQ(defaults.botGrants, 1);
    EXPECT_GT(defaults.botShotCap, 0);
}

// The bounds themselves are good values.
TEST(CommandLineTest, RunLimitsAreInclusive) {
    // The highest frames and seconds and the lowest grants that are accepted. The next test holds
    // their neighbours just outside: 5184001, 86400.5 and -1.
    auto cl = CommandLine::Parse({"--frames", "5184000", "--seconds", "86400", "--bot-grants", "0",
                                  "--content-url", "http://127.0.0.1:8000"});
    ASSERT_EQ(cl.error, "");
    EXPECT_EQ(cl.frames, 5184000);
    EXPECT_DOUBLE_EQ(*cl.seconds, 86400.0);
    EXPECT_EQ(cl.botGrants, 0);
}

// Each row pairs arguments with a text the error must contain. That is mostly the option's name,
// but it can be the bad value, as with 'ten', or the limit: --frames 5184001 has to be answered
// with a message that says 5184000.
TEST(CommandLineTest, BadInputNamesTheArgument) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // Two of the frame counts sit just past integer ranges: 2147483648 is one more than a signed
    // 32-bit number holds, and 9223372036854775808 one more than a signed 64-bit number. Both must
    // be refused and not wrap round to some other count.
    for (const auto& c : std::vector<Case>{
             {{"--bogus"}, "--bogus"},
             {{"--frames"}, "--frames"},
             {{"--frames", "ten"}, "'ten'"},
             {{"--frames", "-1"}, "--frames"},
             {{"--seed", "1x"}, "--seed"},
             {{"--level", "0"}, "--level"},
             {{"--bot-extra", "maybe"}, "maybe"},
             {{"--bot-skill", "novice"}, "novice"},
             {{"--ads", "lots"}, "--ads"},
             {{"--window", "12"}, "--window"},
             {{"--seconds", "nan"}, "--seconds"},
             {{"--headless=1"}, "--headless"},
             // Runs that would never end.
             {{"--frames", "2147483648"}, "--frames"},
             {{"--frames", "5184001"}, "5184000"},
             {{"--frames", "9223372036854775808"}, "--frames"},
             {{"--seconds", "1e12"}, "--seconds"},
             {{"--seconds", "86400.5"}, "86400"},
             {{"--seconds", "inf"}, "--seconds"},
             // Only web addresses, as one clean line.
             {{"--content-url", "file:///etc/passwd"}, "--content-url"},
             {{"--content-url", "javascript:alert(1)"}, "--content-url"},
             {{"--content-url", "ftp://example.org"}, "--content-url"},
             {{"--content-url", "http://example.org/\r\nHost: evil"}, "--content-url"},
             {{"--content-url", "http://exa mple.org"}, "--content-url"},
             {{"--content-url", "https://"}, "--content-url"},
             {{"--content-url", "http:///path"}, "--content-url"},
             {{"--content-url", "example.org"}, "--content-url"},
             {{"--bot-grants", "-1"}, "--bot-grants"},
             {{"--bot-grants", "1001"}, "--bot-grants"},
             {{"--bot-shot-cap", "0"}, "--bot-shot-cap"},
         }) {
        auto cl = CommandLine::Parse(c.args);
        // Input that was wrongly accepted fails here too, since an empty error contains none of
        // the texts.
        EXPECT_NE(cl.error.find(c.mentions), std::string::npos) << c.args[0] << " -> " << cl.error;
    }
}

// Outside text is quoted cut short and with its control and non-UTF-8 bytes escaped.
TEST(CommandLineTest, ErrorLinesQuoteOutsideTextShortAndPrintable) {
    const std::string huge(1 << 20, 'x');
    // The length of 13 is given because the text has a zero byte in it; without the length the
    // string would end there, after 6 bytes. The last two bytes are a valid UTF-8 letter, which
    // must come through unescaped.
    const std::string binary = std::string("a\x1b[31m\x00\xff\r\nb\xc3\xa9", 13);
    // Puts the outside text in every role: as an option's value, as an unknown argument, and as a
    // long option name joined to a value.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--frames", huge}, {huge}, {"--" + huge + "=1"}, {"--frames", binary}, {binary}}) {
        const std::string error = CommandLine::Parse(args).error;
        ASSERT_FALSE(error.empty());
        // The limit holds even though the huge argument is 1048576 bytes long.
        EXPECT_LT(error.size(), 300u) << error.substr(0, 300);
        // The cast matters where char is signed: the bytes of the UTF-8 letter would be negative
        // there and count as control bytes.
        for (char c : error)
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                << "raw control byte in: " << error;
        EXPECT_EQ(error.find('\xff'), std::string::npos) << error;
    }
    const std::string error = CommandLine::Parse({"--frames", binary}).error;
    // Escape, zero and 0xFF appear as \x and two capital hex digits, carriage return and line feed
    // as \r and \n, and the accented letter stays as it is.
    EXPECT_NE(error.find("a\\x1B[31m\\x00\\xFF\\r\\nb\xc3\xa9"), std::string::npos) << error;
}

namespace {
// Runs the game in a data folder of its own, so tests never touch a player's progress.
int RunGame(const std::string& args) {
    // Made on the first call and then shared by every later run in this test process.
    static const std::string dataDir = [] {
        char tmpl[] = "/tmp/zr-exe-test-XXXXXX";
        return std::string(mkdtemp(tmpl));
    }();
    std::string cmd = std::string(ZR_GAME_EXE) + " --data-dir " + dataDir + " " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    // std::system returns a wait status, from which the exit code must be extracted. A run ended
    // by a signal gives -1, which matches none of the expected codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

// Runs that do their job, --version and --help included, exit with 0, and a command line that
// cannot be parsed with 2. The last case is a --frames with no number after it.
TEST(GameExecutableTest, ExitCodes) {
    EXPECT_EQ(RunGame("--headless --frames 120"), 0);
    EXPECT_EQ(RunGame("--headless --seconds 1"), 0);
    EXPECT_EQ(RunGame("--version"), 0);
    EXPECT_EQ(RunGame("--help"), 0);
    EXPECT_EQ(RunGame("--bogus"), 2);
    EXPECT_EQ(RunGame("--headless --frames"), 2);
}
