// The back key in the real game: on the level map it leaves the map usable, on the level info
// window it does what the close button does, reports included.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameExecutableFixture.h"

namespace {

class BackKeyTest : public testsupport::GameExecutableFixture {
protected:
    // Lines of analytics.jsonl with this page and action.
    int Reports(const std::string& page, const std::string& action) const {
        int n = 0;
        std::ifstream in(data() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            n += j.is_object() && line.find("\"" + page + "\"") != std::string::npos &&
                 line.find("\"" + action + "\"") != std::string::npos;
        }
        return n;
    }
    // Opened and closed windows of that name.
    int Opened(const std::string& name) const { return Count("window_open", name); }
    int Closed(const std::string& name) const { return Count("window_close", name); }
    int Count(const std::string& event, const std::string& name) const {
        int n = 0;
        for (const auto& e : Events(event))
            n += e.value("name", "") == name;
        return n;
    }
};

TEST_F(BackKeyTest, OnTheMapNothingClosesAndTheInfoWindowClosesAsItsButtonDoes) {
    const std::string script =
        "wait 3\n"
        // The in-game settings by the back key, then its quit button leaves for the map.
        "key back\nwait 1\ntap 725 1310\nwait 2\n"
        // The back key on the map, then its play button still opens the level's info window.
        "key back\nwait 1\ntap 540 1760\nwait 1\n"
        // The back key on the info window, then the play button once more.
        "key back\nwait 1\ntap 540 1760\nwait 1\nquit\n";
    ASSERT_EQ(Run(script), 0);
    EXPECT_EQ(Opened("BubbleSelectLevelWindow"), 1);
    EXPECT_EQ(Closed("BubbleSelectLevelWindow"), 0) << "the back key closed the map";
    EXPECT_EQ(Opened("BubbleLevelChooseInfoWindow"), 2) << "the map did not take presses after the back key";
    EXPECT_EQ(Closed("BubbleLevelChooseInfoWindow"), 1);
    EXPECT_EQ(Reports("start", "close"), 1) << "the info window's close was not reported";
}

}  // namespace
