// Headless, the calendar the game reads runs with the simulated frames, not with the machine:
// absences and advert intervals of a scripted run come out the same however fast it plays.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/WallClock.h"
#include "support/GameExecutableFixture.h"

namespace {

using json = nlohmann::json;

class HeadlessClockTest : public testsupport::GameExecutableFixture {
protected:
    // The outcome of every interstitial request, in order ("BackStage_2" shown, "BackStage_4"
    // held back by the interval, ...).
    std::vector<std::string> InterstitialOutcomes() const {
        std::vector<std::string> out;
        std::ifstream in(data() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            json j = json::parse(line, nullptr, false);
            if (!j.is_object() || j.value("page", "") != "playinterstial") continue;
            json args = json::parse(j.value("args", "[]"), nullptr, false);
            if (args.is_array() && !args.empty()) out.push_back(args[0].value("from_id", ""));
        }
        return out;
    }
};

// Each absence is simulated seconds in the background; a run takes about a second of wall time.
TEST_F(HeadlessClockTest, AbsencesAndAdvertIntervalsCountSimulatedSeconds) {
    struct Case {
        std::vector<int> absences;
        std::vector<std::string> outcomes;
    };
    const std::vector<Case> cases = {
        {{25}, {}},                                  // too short to ask for an advert
        {{35}, {"BackStage_2"}},                     // long enough: asked and shown
        {{35, 35}, {"BackStage_2", "BackStage_4"}},  // the second comes within 70 s of the first
        {{35, 35, 40}, {"BackStage_2", "BackStage_4", "BackStage_2"}},  // 70 s on: shown again
    };
    for (const Case& c : cases) {
        std::string script = "wait 1\n";
        for (int s : c.absences)
            script += "pause\nwait " + std::to_string(s) + "\nresume\nwait 2\n";
        std::filesystem::remove(data() / "analytics.jsonl");
        ASSERT_EQ(Run(script, "--level 3 --ads fill"), 0);
        EXPECT_EQ(InterstitialOutcomes(), c.outcomes) << script;
    }
}

TEST(WallClockTest, ASimulatedClockStartsAtTheSystemTimeAndAddsTheElapsedSeconds) {
    const int64_t before = engine::WallClock::UnixSeconds();
    double elapsed = 0.0;
    engine::WallClock::Simulate([&elapsed] { return elapsed; });
    EXPECT_TRUE(engine::WallClock::simulated());
    const int64_t start = engine::WallClock::UnixSeconds();
    EXPECT_NEAR(static_cast<double>(start), static_cast<double>(before), 2.0);
    elapsed = 70.9;
    EXPECT_EQ(engine::WallClock::UnixSeconds(), start + 70) << "fractions are cut off";
    engine::WallClock::UseSystemClock();
    EXPECT_FALSE(engine::WallClock::simulated());
    EXPECT_NEAR(static_cast<double>(engine::WallClock::UnixSeconds()), static_cast<double>(before), 2.0);
}

}  // namespace
