// The same seed and the same input give the same game: two autoplay runs of the executable leave
// identical traces, frame by frame. A difference means something reads the wall clock, an
// unseeded generator or the order of a pointer-keyed container.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/GameExecutableFixture.h"

namespace {

// The script only keeps the game open: the bot quits it once its levels are played.
constexpr const char* kWaitForTheBot = "frames 200000\n";

class ReplayTest : public testsupport::GameExecutableFixture {
protected:
    std::vector<std::string> TraceLines() const {
        std::vector<std::string> lines;
        std::ifstream in(dir_ / "trace.jsonl");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(ReplayTest, TwoAutoplayRunsOfTheSameSeedLeaveTheSameTrace) {
    ASSERT_EQ(Run(kWaitForTheBot, "--autoplay --levels 3"), 0);
    const std::vector<std::string> first = TraceLines();
    ASSERT_EQ(Events("level_won").size() + Events("level_failed").size(), 3u);
    ASSERT_GT(Events("shot").size(), 3u);

    std::filesystem::remove_all(data());
    ASSERT_EQ(Run(kWaitForTheBot, "--autoplay --levels 3"), 0);
    const std::vector<std::string> second = TraceLines();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(first[i], second[i]) << "the runs part at trace line " << i + 1;
}

}  // namespace
