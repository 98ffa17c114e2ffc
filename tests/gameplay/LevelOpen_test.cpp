// Opening a level by number, from any caller: a number the game cannot play is brought into range
// with a line, and a level that cannot open at all shows the level map, never an empty screen.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "gameplay/GameplayFixture.h"
#include "src/config/WCFGDataAsset.h"
#include "src/save/LevelNumbers.h"

namespace gameplaytest {
namespace {

using ZemraGame::GameManager;
using ZemraGame::LevelNumbers;

class LevelOpenTest : public GameplayFixture {
protected:
    static bool Open(const std::string& name) {
        ZemraGame::WindowBase* w = ZemraGame::UIManager::Instance()->Created(name);
        return w != nullptr && w->IsOpen();
    }
};

TEST_F(LevelOpenTest, NumbersOutsideTheRoadOpenTheNearestLevel) {
    StartLevel(1);
    GameManager* gm = GameManager::Instance();
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {0, 1},
        {-1, 1},
        {INT32_MIN, 1},
        {LevelNumbers::kLast + 1, LevelNumbers::kLast},
        {INT32_MAX, LevelNumbers::kLast},
        {2, 2},
    };
    for (const auto& [asked, opened] : cases) {
        SCOPED_TRACE("level " + std::to_string(asked));
        engine::LogCapture log;
        EXPECT_TRUE(gm->OpenLevel(asked));
        EXPECT_TRUE(screen()->IsOpen());
        EXPECT_EQ(screen()->nowRealID, opened);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "level " + std::to_string(asked) + " does not exist"),
                  asked == opened ? 0 : 1);
        ASSERT_TRUE(WaitUntil([this] { return game()->IsCanShoot(); }, 600)) << "not playable";
    }
}

TEST_F(LevelOpenTest, ALevelThatCannotOpenShowsTheMap) {
    StartLevel(1);
    GameManager* gm = GameManager::Instance();
    screen()->CloseWindow();
    // A configuration without levels (its asset failed and the defaults hold none).
    gm->InitCFG(std::make_shared<ZemraGame::WCFGDataAsset>(), nullptr);
    engine::LogCapture log;
    engine::Log::SetEnabled(false);  // as the remote configuration leaves it on players' devices
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(gm->OpenLevel(3));
    const std::string err = ::testing::internal::GetCapturedStderr();
    engine::Log::SetEnabled(true);
    const std::string line = "cannot open level 3: no level record; showing the level map";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, line), 1);
    EXPECT_NE(err.find(line), std::string::npos) << "not written while the log is off";
    EXPECT_FALSE(screen()->IsOpen());
    EXPECT_TRUE(Open("BubbleSelectLevelWindow"));
    Frames(30);  // the map stands on its own
    EXPECT_TRUE(Open("BubbleSelectLevelWindow"));
}

}  // namespace
}  // namespace gameplaytest
