// The windows that end a level, in the running game: the win result and its records, the
// out-of-shots offer and the fail window, reached by playing and by tapping their buttons.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayFixture.h"
#include "src/board/BubbleUtils.h"
#include "src/config/SmallGameCFGDataAsset.h"
#include "src/save/BubbleLevelDataAsset.h"
#include "src/save/LevelNumbers.h"
#include "src/save/PlayerDataAsset.h"
#include "src/save/SaveFileIO.h"
#include "src/save/SaveFileText.h"
#include "src/save/SaveJson.h"
#include "src/save/UserFileData.h"
#include "src/screens/BubbleFailGameWindow.h"
#include "src/screens/BubbleWinGameWindow.h"
#include "src/screens/NoStepRequireWindow.h"

namespace gameplaytest {
namespace {

using ZemraGame::BubbleFailGameWindow;
using ZemraGame::BubbleWinGameWindow;
using ZemraGame::NoStepRequireWindow;
using ZemraGame::Games::BubbleLevelCFG;
using ZemraGame::Games::BubbleUtils;

// Kind numbers as they go into a level record's bubbleData. The launcher list in StackLevel counts
// 1, 2, 3 in the same numbering, so the first three kinds are also the colours being shot, while 7
// never comes up in the launcher.
constexpr int R = 1, Y = 2, B = 3, M = 7;

// Row 0: three colours that never match the launcher's stack, under a metal ceiling.
BubbleLevelCFG StackLevel(int shots) {
    BubbleLevelCFG cfg;
    // Differs from every level number the tests use. The windows show and record the number passed
    // to OpenWindow beside the record, so a result turning up under 901 would mean the wrong one
    // was taken.
    cfg.levelID = 901;
    // All entries start at 0 and the loop below fills eleven of them. The index comes from
    // GetBubbleStartIndex, because a cell's entry is not simply row times columns plus column.
    cfg.bubbleData.assign(static_cast<size_t>(44 * 30), 0);
    const int kinds[] = {R, Y, B, M, M, M, M, M, M, M, M};
    for (int c = 0; c < 11; ++c)
        cfg.bubbleData[static_cast<size_t>(BubbleUtils::GetBubbleStartIndex(0, c))] = kinds[c];
    cfg.targetScore = {1000, 2000, 3000};
    cfg.setlevelShootCount = shots;
    // For two shots the list is 1, 2, 3, 1: two entries longer than the shots allowed. What ends
    // the level is therefore setlevelShootCount, not the end of this list.
    for (int i = 0; i < shots + 2; ++i)
        cfg.setShootBubbleTypeID.push_back(1 + i % 3);
    return cfg;
}

// A record for opening the win window directly. Its board is not played in these tests; what
// counts is the list of star targets, which replaces the one StackLevel set.
BubbleLevelCFG Targets(std::vector<int32_t> targets) {
    BubbleLevelCFG cfg = StackLevel(10);
    cfg.targetScore = std::move(targets);
    return cfg;
}

// Every test starts with shipped level 1 running on the game screen. Win windows are then opened
// directly with a level number of the test's choice, so the window's level and screen()->nowRealID
// can differ; the restart test relies on that. The out-of-shots tests instead reopen the screen
// itself on a hand-made record as level 3.
class EndWindowsTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        StartLevel(1);
        auto* data = ZemraGame::GameManager::Instance()->GetDataManager();
        // Fetched after StartLevel because the boot has to bring up the manager and its data
        // first. The fixture gives each test a new data directory, so progress begins at level 1
        // with no results stored.
        player = data->GetSaveDataAsset<ZemraGame::PlayerDataAsset>();
        levels = data->GetSaveDataAsset<ZemraGame::BubbleLevelDataAsset>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(levels, nullptr);
    }

    static ZemraGame::UIManager* ui() { return ZemraGame::UIManager::Instance(); }
    // This and the two getters below yield null when the manager's window is missing or of another
    // type, so a test should check the pointer before its first use.
    static BubbleWinGameWindow* Win() {
        return dynamic_cast<BubbleWinGameWindow*>(ui()->GetBubbleWinGameWindow());
    }
    static NoStepRequireWindow* Offer() {
        return dynamic_cast<NoStepRequireWindow*>(ui()->GetNoStepRequireWindow());
    }
    static BubbleFailGameWindow* Fail() {
        return dynamic_cast<BubbleFailGameWindow*>(ui()->GetBubbleFailGameWindow());
    }
    // A window the manager does not have counts as closed, so a test can ask that a window is not
    // open without knowing whether it was ever created.
    static bool Open(const std::string& name) {
        ZemraGame::WindowBase* w = ui()->Created(name);
        return w != nullptr && w->IsOpen();
    }

    // Opens the win window as the game screen does and lets its result run to the end.
    void WinLevel(const BubbleLevelCFG& cfg, int32_t score, int32_t level) {
        BubbleWinGameWindow* win = Win();
        ASSERT_NE(win, nullptr);
        // The order is record, score, level number. The score is judged against the record's
        // targetScore, and the level number decides which result is stored and whether progress
        // moves on.
        win->OpenWindow({cfg, score, level});
        // The buttons opening is the sign that the result has been recorded, so callers may check
        // gold, stars and progress right after this. The limit of 180 frames is three seconds at
        // 60 frames a second.
        ASSERT_TRUE(WaitUntil([win] { return win->clickGroup->interactable; }, 180))
            << "the win window's buttons never opened";
    }

    // Plays normal shots into the stack until the launcher runs dry and the offer opens.
    void RunOutOfShots(int shots) {
        // The 3 given here is the level number that the offer, the fail window's title and the
        // level_failed event are later checked for.
        OpenLevel(StackLevel(shots), 3);
        for (int i = 0; i < shots; ++i) {
            ASSERT_TRUE(game()->IsCanShoot()) << "shot " << i + 1 << " refused";
            // One shot: press, hold the aim for three frames, release. Play then waits for the
            // launcher to be ready again, so the check at the top of the loop finds it loaded for
            // the next shot.
            Play("down 540 700\nframes 3\nup\n");
        }
        // Play has already let the game settle after the last shot, so the offer must be open
        // without more waiting. The wait below watches the isCanShoot flag, not IsCanShoot(),
        // which stays false while no shots are left.
        ASSERT_TRUE(Open("NoStepRequireWindow"));
        // The offer pops in while the launcher finishes its refill.
        ASSERT_TRUE(WaitUntil([this] { return game()->isCanShoot; }, 120));
        Frames(15);
    }

    // Taps the centre of a button as a player would (script coordinates: from the top-left, y down).
    void Tap(const engine::Button* button) {
        // Design coordinates run upwards from the bottom, so y is flipped against the height of
        // 1920: a button at (540, 300) is tapped at 540 1620.
        const engine::Vector2 d = engine::DesignSpace::WorldToDesign(button->transform().position().xy());
        std::ostringstream s;
        s << "tap " << std::lround(d.x) << ' ' << std::lround(1920.f - d.y) << "\nframes 2\n";
        // With a settle limit of 0, Play runs the script and two more frames but does not wait for
        // the launcher. Callers see the window just after the tap, and a tap that leaves the
        // launcher blocked costs no long wait.
        Play(s.str(), 0);
    }

    // Borrowed pointers to the live save data. What a test writes here is what the game reads
    // next, with no reload in between.
    ZemraGame::PlayerDataAsset* player = nullptr;
    ZemraGame::BubbleLevelDataAsset* levels = nullptr;
};

// Reaching a target exactly is enough: 999 gives no star, 1000 gives one, 1999 still one, and 2000
// meets the second target.
TEST_F(EndWindowsTest, StarsCountTheTargetsReached) {
    const std::vector<int32_t> targets{1000, 2000, 3000};
    const std::array<std::pair<int32_t, int32_t>, 6> cases{
        {{0, 0}, {999, 0}, {1000, 1}, {1999, 1}, {2000, 2}, {5000, 3}}};
    for (auto [score, stars] : cases)
        EXPECT_EQ(BubbleWinGameWindow::CountStars(targets, score), stars) << "score " << score;
}

TEST_F(EndWindowsTest, WinRunsItsResultThenRecordsStarsScoreAndGold) {
    // Makes level 3 the player's current level, so this win moves progress on to 4. A win of a
    // level already passed would leave it alone.
    player->nowPlayLevel = 3;
    const int32_t gold = player->goldCount;
    BubbleWinGameWindow* win = Win();
    ASSERT_NE(win, nullptr);
    // Opened by hand instead of through WinLevel, which would run past the halfway state checked
    // below.
    win->OpenWindow({Targets({1000, 2000, 3000}), int32_t{2000}, int32_t{3}});
    EXPECT_FALSE(win->clickGroup->interactable);
    EXPECT_EQ(win->txt_Level->text, "Level 3");
    // The reward is shown at once but paid later: the balance is still unchanged after 30 frames
    // and has grown by 15 when the buttons open.
    EXPECT_EQ(win->txt_Gold->text, "15");

    // Half a second in: the score has been counted, nothing is recorded yet.
    Frames(30);
    EXPECT_EQ(win->txt_Score->text, "Score: 2000");
    EXPECT_EQ(player->goldCount, gold);
    EXPECT_EQ(levels->CheckLevelInfoIsExist(3), nullptr);
    EXPECT_FALSE(win->clickGroup->interactable);

    ASSERT_TRUE(WaitUntil([win] { return win->clickGroup->interactable; }, 120));
    EXPECT_EQ(win->getStarCount, 2);
    const auto* result = levels->CheckLevelInfoIsExist(3);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->maxScore, 2000);
    EXPECT_EQ(result->nowStar, 2);
    EXPECT_EQ(player->nowPlayLevel, 4);
    EXPECT_EQ(player->goldCount, gold + 15);
    // Star graphics light up from index 0, so two stars show 0 and 1 and leave 2 hidden.
    EXPECT_TRUE(win->graphy[0]->gameObject()->activeSelf());
    EXPECT_TRUE(win->graphy[1]->gameObject()->activeSelf());
    EXPECT_FALSE(win->graphy[2]->gameObject()->activeSelf());
    EXPECT_NE(win->graphy[1]->AnimationState().GetCurrent(BubbleWinGameWindow::kStarTrack), nullptr);
}

TEST_F(EndWindowsTest, WinWithoutAStarStillPassesTheLevel) {
    player->nowPlayLevel = 3;
    const int32_t gold = player->goldCount;
    // 400 is below the first target of 1000. Progress and gold depend on the win alone, not on
    // stars.
    WinLevel(Targets({1000, 2000, 3000}), 400, 3);
    EXPECT_EQ(Win()->getStarCount, 0);
    EXPECT_EQ(player->nowPlayLevel, 4);
    EXPECT_EQ(player->goldCount, gold + 15);
    for (auto* star : Win()->graphy)
        EXPECT_FALSE(star->gameObject()->activeSelf());
}

TEST_F(EndWindowsTest, FirstWinOfAToolLevelGivesTheToolOnce) {
    using ZemraGame::ToolType;
    const std::array<std::pair<int32_t, ToolType>, 4> gifts{
        {{2, ToolType::Bomb}, {5, ToolType::Rocket}, {8, ToolType::Thunder}, {12, ToolType::RainBow}}};
    for (auto [level, tool] : gifts) {
        // A gift needs the won level to be the current one. Winning level 2 at nowPlayLevel 2
        // gives the bomb and moves progress to 3, so the second win of level 2 pays gold alone, 30
        // in total.
        player->nowPlayLevel = level;
        const int32_t tools = player->GetToolCount(tool), gold = player->goldCount;
        WinLevel(Targets({1000, 2000, 3000}), 1500, level);
        EXPECT_EQ(player->GetToolCount(tool), tools + 1) << "level " << level;
        EXPECT_EQ(player->goldCount, gold + 15);
        Win()->CloseWindow();
        // Won again: the level is behind the player now.
        WinLevel(Targets({1000, 2000, 3000}), 1500, level);
        EXPECT_EQ(player->GetToolCount(tool), tools + 1) << "level " << level << " replayed";
        EXPECT_EQ(player->goldCount, gold + 30);
        Win()->CloseWindow();
    }
    // Other levels give nothing but the gold.
    player->nowPlayLevel = 4;
    // Summed over all four tools, so a gift of any kind on level 4 would show.
    const int32_t before =
        player->bombCount + player->rocketCount + player->thunderCount + player->rainBowCount;
    WinLevel(Targets({1000, 2000, 3000}), 1500, 4);
    EXPECT_EQ(player->bombCount + player->rocketCount + player->thunderCount + player->rainBowCount, before);
}

TEST_F(EndWindowsTest, ReplayOfAnOlderLevelKeepsProgressAndRaisesTheBest) {
    player->nowPlayLevel = 10;
    // Seeds a weaker stored result. 2500 must replace its score of 900, while progress must stay
    // at 10 and not fall back to 4.
    levels->GetBubbleLevel(3) = {3, 900, 1};
    WinLevel(Targets({1000, 2000, 3000}), 2500, 3);
    EXPECT_EQ(player->nowPlayLevel, 10);
    EXPECT_EQ(levels->CheckLevelInfoIsExist(3)->maxScore, 2500);
    EXPECT_EQ(levels->CheckLevelInfoIsExist(3)->nowStar, 2);
    Win()->CloseWindow();

    // A weaker replay keeps the best.
    WinLevel(Targets({1000, 2000, 3000}), 1200, 3);
    // 1200 would earn one star; neither the score nor the stars may drop to the weaker run's
    // values.
    EXPECT_EQ(levels->CheckLevelInfoIsExist(3)->maxScore, 2500);
    EXPECT_EQ(levels->CheckLevelInfoIsExist(3)->nowStar, 2);
}

TEST_F(EndWindowsTest, NextButtonShowsTheHardVariantAndOpensTheNextLevel) {
    const auto* table = ZemraGame::GameManager::Instance()->GetCFG<ZemraGame::SmallGameCFGDataAsset>();
    ASSERT_NE(table, nullptr);
    int32_t beforeHard = 0, beforeNormal = 0;
    // Finds the first level whose successor is hard and the first whose successor is normal; if
    // level 5 were the first hard one, beforeHard would be 4. Zero means none was found, and the
    // bound keeps n + 1 inside the table.
    for (int32_t n = 1; n < static_cast<int32_t>(table->bubbleLevelInfo.size()); ++n) {
        if (table->GetLevelIsHard(n + 1) && beforeHard == 0) beforeHard = n;
        if (!table->GetLevelIsHard(n + 1) && beforeNormal == 0) beforeNormal = n;
    }
    ASSERT_GT(beforeHard, 0) << "the level table has no hard level";
    ASSERT_GT(beforeNormal, 0);

    for (auto [level, hard] : {std::pair{beforeHard, true}, std::pair{beforeNormal, false}}) {
        WinLevel(Targets({1000, 2000, 3000}), 1500, level);
        BubbleWinGameWindow* win = Win();
        // The look of the button follows the level that comes next, not the one just won.
        EXPECT_EQ(win->btn_Next_Hard->gameObject()->activeSelf(), hard) << "level " << level;
        EXPECT_EQ(win->hardObj->activeSelf(), hard);
        EXPECT_EQ(win->btn_Next_Normal->gameObject()->activeSelf(), !hard);
        EXPECT_EQ(win->normalObj->activeSelf(), !hard);
        EXPECT_EQ((hard ? win->txt_Next_Hard : win->txt_Next_Normal)->text, "Next Level");

        Tap(hard ? win->btn_Next_Hard : win->btn_Next_Normal);
        EXPECT_FALSE(win->IsOpen());
        EXPECT_EQ(screen()->nowRealID, level + 1);
        EXPECT_TRUE(screen()->IsOpen());
        // Lets the opened level become playable before the next round puts a win window over it.
        ASSERT_TRUE(WaitUntil([this] { return game()->IsCanShoot(); }, 600));
    }
}

TEST_F(EndWindowsTest, WinButtonsWaitForTheResultThenRestartOrLeave) {
    player->nowPlayLevel = 3;
    BubbleWinGameWindow* win = Win();
    win->OpenWindow({Targets({1000, 2000, 3000}), int32_t{3000}, int32_t{3}});
    Frames(20);
    // The panel is still sliding in: a tap on restart does nothing.
    Tap(win->btn_Restart);
    EXPECT_TRUE(win->IsOpen());

    ASSERT_TRUE(WaitUntil([win] { return win->clickGroup->interactable; }, 180));
    Tap(win->btn_Restart);
    EXPECT_FALSE(win->IsOpen());
    EXPECT_TRUE(screen()->IsOpen());
    // The window was opened for level 3 while the screen still holds level 1 from SetUp, which
    // tells the two sources apart.
    EXPECT_EQ(screen()->nowRealID, 1) << "restart replays the game screen's own level";
    ASSERT_TRUE(WaitUntil([this] { return game()->IsCanShoot(); }, 600));

    WinLevel(Targets({1000, 2000, 3000}), 3000, 3);
    Tap(win->btn_Close);
    EXPECT_FALSE(win->IsOpen());
    EXPECT_FALSE(screen()->IsOpen());
    EXPECT_TRUE(Open("BubbleSelectLevelWindow"));
}

TEST_F(EndWindowsTest, DeclinedOfferLeadsToTheFailWindow) {
    RunOutOfShots(2);
    NoStepRequireWindow* offer = Offer();
    EXPECT_EQ(offer->nowRealGameID, 3);
    EXPECT_EQ(offer->txt_Des->text, "Watch a video to get 5 more moves and 1 free rocket!");

    // No advert can play here: the get button leads to the not-ready notice and grants nothing.
    Tap(offer->btn_Get);
    ASSERT_TRUE(Open("AdNotReadyWindow"));
    // The notice is closed first because the offer's close button is tapped below through the real
    // input queue.
    ui()->Created("AdNotReadyWindow")->CloseWindow();
    // An advert that was skipped or broken off grants nothing either.
    offer->OnGetBall(false);
    EXPECT_TRUE(offer->IsOpen());
    EXPECT_EQ(game()->shooter->ShotsLeft(), 0);
    EXPECT_FALSE(game()->IsCanShoot());
    // Running out of shots is not yet a loss: the event is traced once the offer has been
    // declined.
    EXPECT_TRUE(Events("level_failed").empty());

    Tap(offer->btn_Close);
    EXPECT_FALSE(offer->IsOpen());
    BubbleFailGameWindow* fail = Fail();
    ASSERT_NE(fail, nullptr);
    EXPECT_TRUE(fail->IsOpen());
    EXPECT_EQ(fail->txt_Title->text, "Level 3");
    const auto failed = Events("level_failed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0]["level"], 3);
    // A lost level records nothing.
    EXPECT_EQ(levels->CheckLevelInfoIsExist(3), nullptr);
}

TEST_F(EndWindowsTest, WatchedAdvertGrantsFiveShotsAndARocket) {
    RunOutOfShots(2);
    NoStepRequireWindow* offer = Offer();
    // Stands for the advert's result arriving, called directly since no advert plays here. The
    // launcher was at 0, so five granted shots leave exactly 5.
    offer->OnGetBall(true);
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_EQ(game()->shooter->ShotsLeft(), 5);
    EXPECT_TRUE(game()->isFreeRocket);
    EXPECT_TRUE(game()->IsCanShoot());
    // A late second result changes nothing.
    offer->OnGetBall(true);
    // A second grant would make this 10.
    EXPECT_EQ(game()->shooter->ShotsLeft(), 5);
    EXPECT_FALSE(Open("BubbleFailGameWindow"));
}

TEST_F(EndWindowsTest, FailWindowRestartsTheLevelOnceItsButtonsOpen) {
    RunOutOfShots(2);
    Offer()->OnClickClose();
    BubbleFailGameWindow* fail = Fail();
    ASSERT_TRUE(fail->IsOpen());
    EXPECT_FALSE(fail->clickGroup->interactable);
    // Still inside the slide-in, so the tap below has to be ignored.
    Frames(10);
    Tap(fail->btn_Restart);
    EXPECT_TRUE(fail->IsOpen()) << "the buttons wait for the panel";

    ASSERT_TRUE(WaitUntil([fail] { return fail->clickGroup->interactable; }, 120));
    EXPECT_LT(fail->rect_Di->localPosition().y, BubbleFailGameWindow::kPanelStartY) << "the panel slides in";
    Tap(fail->btn_Restart);
    EXPECT_FALSE(fail->IsOpen());
    ASSERT_TRUE(WaitUntil([this] { return game()->IsCanShoot(); }, 600));
    EXPECT_EQ(screen()->nowRealID, 3);
    // The restart replays the hand-made record with its full count of two shots, not what was left
    // when the level was lost.
    EXPECT_EQ(game()->shooter->ShotsLeft(), 2);
}

TEST_F(EndWindowsTest, FailWindowCloseLeavesForTheMap) {
    RunOutOfShots(2);
    Offer()->OnClickClose();
    BubbleFailGameWindow* fail = Fail();
    ASSERT_TRUE(WaitUntil([fail] { return fail->clickGroup->interactable; }, 120));
    Tap(fail->btn_Close);
    EXPECT_FALSE(fail->IsOpen());
    EXPECT_FALSE(screen()->IsOpen());
    EXPECT_TRUE(Open("BubbleSelectLevelWindow"));
}

// The progress as the save file on the disk holds it now (no pause, no quit).
ZemraGame::GameAllDataAsset OnDisk(const fs::path& data) {
    const auto file = ZemraGame::SaveFileIO::Read(data / std::string(ZemraGame::UserFileData::kFileName));
    // A plain EXPECT because gtest's ASSERT macros need a function returning void. The code
    // carries on, and the null check below deals with an unreadable file.
    EXPECT_EQ(file.status, ZemraGame::SaveFileIO::ReadStatus::Read) << file.problem;
    const auto entries = ZemraGame::SaveFileText::Parse(file.bytes);
    // Null covers both a text that does not parse and one without this entry.
    const std::string* text = entries ? entries->Find("GameAllDataAsset") : nullptr;
    if (text == nullptr) {
        ADD_FAILURE() << "no progress on the disk";
        // A default asset lets the caller's own checks run on after the recorded failure instead
        // of following a null pointer.
        return {};
    }
    return ZemraGame::SaveJson::Parse<ZemraGame::GameAllDataAsset>(*text);
}

// A killed process must not take a finished level with it: the end of a level writes the save.
TEST_F(EndWindowsTest, AFinishedLevelIsOnTheDiskAtItsEnd) {
    player->nowPlayLevel = 3;
    // A fixed start makes the sum on the disk exact: 40 plus the reward of 15 is 55.
    player->goldCount = 40;
    WinLevel(Targets({1000, 2000, 3000}), 2000, 3);
    // The same directory the fixture gave the engine for its data, read without going through the
    // running game's save objects.
    const ZemraGame::GameAllDataAsset disk = OnDisk(dir() / "data");
    EXPECT_EQ(disk._playerDataAsset.nowPlayLevel, 4);
    EXPECT_EQ(disk._playerDataAsset.goldCount, 55);
    const auto* result = disk._BubbleLevelDataAsset.CheckLevelInfoIsExist(3);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->maxScore, 2000);
    EXPECT_EQ(result->nowStar, 2);
}

// A lost level records nothing, but what was bought or spent in it is kept.
TEST_F(EndWindowsTest, ALostLevelKeepsWhatWasSpentInIt) {
    player->goldCount = 400;
    RunOutOfShots(2);
    // Spent after the last shot but before the offer is declined, so the save written at the loss
    // has to include it: 400 - 100 leaves 300 gold.
    player->UseTool(ZemraGame::ToolType::Bomb, 1);
    player->AddGold(-100);
    Offer()->OnClickClose();
    ASSERT_TRUE(Fail()->IsOpen());
    const ZemraGame::GameAllDataAsset disk = OnDisk(dir() / "data");
    EXPECT_EQ(disk._playerDataAsset.bombCount, player->bombCount);
    EXPECT_EQ(disk._playerDataAsset.goldCount, 300);
    // Level 3 was played and lost, so progress still has its starting value and no level result
    // exists.
    EXPECT_EQ(disk._playerDataAsset.nowPlayLevel, 1);
    EXPECT_TRUE(disk._BubbleLevelDataAsset.bubbleLevels.empty());
}

// The last level number there is: winning it neither overflows nor leaves the road.
TEST_F(EndWindowsTest, WinningTheHighestLevelStaysWithinTheNumbers) {
    using ZemraGame::LevelNumbers;
    // A play-test of any level number; the player's own level is bounded when the save loads.
    for (auto [level, current] :
         {std::pair{LevelNumbers::kLast, LevelNumbers::kLast}, std::pair{INT32_MAX, 1}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Two cases: the last level won by a player already there, with no level left to move on
        // to, and a win of INT32_MAX from level 1, where adding one would overflow. Both must end
        // at kLast.
        player->nowPlayLevel = current;
        WinLevel(Targets({1000, 2000, 3000}), 1500, level);
        EXPECT_EQ(player->nowPlayLevel, LevelNumbers::kLast);
        // The result is stored under the number that was played, even where progress is held at
        // kLast.
        EXPECT_NE(levels->CheckLevelInfoIsExist(level), nullptr);
        // Taps whichever variant is showing, so the test does not depend on whether the next level
        // counts as hard.
        Tap(Win()->btn_Next_Normal->gameObject()->activeSelf() ? Win()->btn_Next_Normal
                                                               : Win()->btn_Next_Hard);
        EXPECT_EQ(screen()->nowRealID, LevelNumbers::kLast);
        ASSERT_TRUE(WaitUntil([this] { return game()->IsCanShoot(); }, 600));
    }
}

}  // namespace
}  // namespace gameplaytest
