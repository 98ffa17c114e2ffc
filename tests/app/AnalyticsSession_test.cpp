// A played session of the real executable and the analytics reports it leaves in the data folder:
// every report, in order, with its page, container, action and parameters as the game sends them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameExecutableFixture.h"

#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "src/save/DataManager.h"
#include "src/save/PlayerDataAsset.h"
#include "src/save/UserFileData.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using ZemraGame::DataManager;

class AnalyticsSessionTest : public testsupport::GameExecutableFixture {
protected:
    // Every line of analytics.jsonl; a line that is not JSON fails the test.
    std::vector<json> Reports() const {
        std::vector<json> out;
        std::ifstream in(data() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            json j = json::parse(line, nullptr, false);
            EXPECT_TRUE(j.is_object()) << line;
            out.push_back(std::move(j));
        }
        return out;
    }

    // A player who has reached `level` and owns `bombs` bombs and `rainbows` rainbows, as a previous
    // session left it.
    void SeedSave(int level, int bombs, int rainbows) {
        ZemraGame::UserFileData::ResetInstance();
        engine::GameObject* holder = engine::GameObject::Create("SaveHolder");
        auto* save = holder->AddComponent<DataManager>();
        save->Init();
        auto* player = save->GetSaveDataAsset<ZemraGame::PlayerDataAsset>();
        player->nowPlayLevel = level;
        player->UseTool(ZemraGame::ToolType::Bomb, bombs);
        player->UseTool(ZemraGame::ToolType::RainBow, rainbows);
        EXPECT_TRUE(save->Save());
        engine::GameObject::Destroy(holder);
        ZemraGame::UserFileData::ResetInstance();
    }
};

// A report as the desktop sink writes it; `args` is the parameter text exactly as sent.
json Report(const std::string& kind, const std::string& page, const std::string& container,
            const std::string& action, const std::string& args = "") {
    return {{"kind", kind}, {"page", page}, {"container", container}, {"action", action}, {"args", args}};
}
json Show(const std::string& page, const std::string& container, const std::string& args = "") {
    return Report("show", page, container, "show", args);
}
json Click(const std::string& page, const std::string& action, const std::string& args = "") {
    return Report("click", page, "content", action, args);
}

// Level 13 hangs from three red bubbles in the ceiling row. A rainbow under the bottom row,
// touching a yellow and a red, clears both colours below the ceiling, so the rest falls and earns
// the free bomb; that bomb, shot into the ceiling, clears the board.
TEST_F(AnalyticsSessionTest, APlayedSessionReportsEveryStepInOrder) {
    SeedSave(13, 0, 1);
    const std::string script =
        "wait 3\n"
        // The in-game settings: sound off, then the close button continues the level.
        "tap 87 98\nwait 1\ntap 769 709\nwait 0.5\ntap 934 523\nwait 1\n"
        // The rainbow from the tools bar (above the advert banner), aimed under the bottom row left
        // of the middle.
        "tap 670 1670\nframes 20\ndown 443 850\nframes 3\nup\nwait 3\n"
        // The free bomb, straight up into the ceiling.
        "tap 190 1670\nframes 20\ndown 540 550\nframes 3\nup\nwait 8\n"
        // The win window's close button leaves for the level map.
        "tap 934 523\nwait 2\n"
        // The map's settings window: music off, closed.
        "tap 980 107\nwait 1\ntap 769 939\nwait 0.5\ntap 934 583\nwait 1\n"
        // The map's play button opens the next level's information window; its close button.
        "tap 539 1758\nwait 1\ntap 960 487\nwait 1\nquit\n";
    ASSERT_EQ(Run(script), 0);

    // What the session must have played for the reports to mean anything.
    const auto shots = Events("shot");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0]["type"], 3) << "the rainbow";
    EXPECT_EQ(shots[1]["type"], 1) << "the bomb";
    const auto falls = Events("fall");
    ASSERT_FALSE(falls.empty());
    ASSERT_GE(falls[0]["count"].get<int>(), 9) << "the rainbow no longer drops enough to earn the free bomb";
    const auto won = Events("level_won");
    ASSERT_EQ(won.size(), 1u) << "the recorded shots no longer clear level 13";
    const int stars = won[0]["stars"];
    ASSERT_EQ(Events("window_open").back()["name"], "BubbleLevelChooseInfoWindow");

    const std::vector<json> expected = {
        {{"kind", "pageview"}, {"page", "loding"}, {"args", ""}},
        Report("show", "LoadResSource", "content", "right"),
        Show("game", "window", R"([{"level":13}])"),
        // The in-game settings window sends no show report; its switch says "from" 1.
        Click("setting", "sound", R"([{"from":1,"status":0}])"),
        Click("setting", "play", R"([{"level":13}])"),
        // Tool shots carry the level as text; the bomb is the level's free one ("kind" "0").
        Click("game", "rainbow", R"([{"level":"13"}])"),
        Click("game", "free", R"([{"level":"13","tool":"Bomb"}])"),
        Click("game", "bomb", R"([{"kind":"0","level":"13"}])"),
        Show("end_game", "window", R"([{"level":13,"star":)" + std::to_string(stars) + "}]"),
        Click("end_game", "quit", R"([{"level":13}])"),
        Show("home", "content"),
        Click("home", "setting"),
        Show("setting", "window", R"([{"from":0}])"),
        Click("setting", "music", R"([{"from":0,"status":0}])"),
        // The win moved the player on to level 14.
        Click("home", "start", R"([{"level":14}])"),
        Show("start", "window", R"([{"level":14}])"),
        Click("start", "close", R"([{"level":14}])"),
    };
    const std::vector<json> reports = Reports();
    for (size_t i = 0; i < std::max(reports.size(), expected.size()); ++i) {
        SCOPED_TRACE("report " + std::to_string(i));
        ASSERT_LT(i, reports.size()) << "missing: " << expected[i].dump();
        ASSERT_LT(i, expected.size()) << "unexpected: " << reports[i].dump();
        EXPECT_EQ(reports[i], expected[i]);
    }
}

}  // namespace
