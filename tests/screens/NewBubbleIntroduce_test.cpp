// The new-bubble introduction: which levels show it, what it shows, and that the first shot
// waits for it. The whole game runs in-process.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayFixture.h"
#include "src/screens/NewBubbleIntroduceWindow.h"

namespace screenstest {
namespace {

using ZemraGame::NewBubbleIntroduceWindow;

// Checks the lookup table without booting the game. Each row gives the level, the icon index and
// the ids of the name and description texts. In these samples the name id is the icon plus 15 and
// the description id the icon plus 25, so level 90 with icon 6 has 21 and 31.
TEST(NewBubbleIntroduceTableTest, OnlyTheTenIntroductionLevelsHaveOne) {
    struct Case {
        int32_t level, icon, name, des;
    };
    const Case shown[] = {{18, 0, 15, 25}, {20, 1, 16, 26}, {90, 6, 21, 31}, {200, 9, 24, 34}};
    for (const Case& c : shown) {
        auto intro = NewBubbleIntroduceWindow::Find(c.level);
        ASSERT_TRUE(intro.has_value()) << c.level;
        EXPECT_EQ(intro->icon, c.icon) << c.level;
        EXPECT_EQ(intro->nameText, c.name) << c.level;
        EXPECT_EQ(intro->desText, c.des) << c.level;
    }
    // The misses sit right beside real entries, such as 17 and 19 around 18, so a range test in
    // place of an exact match would fail here.
    for (int32_t level : {-1, 0, 1, 17, 19, 21, 199, 201})
        EXPECT_FALSE(NewBubbleIntroduceWindow::Find(level).has_value()) << level;
}

class NewBubbleIntroduceTest : public gameplaytest::GameplayFixture {
protected:
    // Boots into `level` and lets the board slide in.
    void Boot(int level) {
        std::string error;
        ASSERT_TRUE(ZemraGame::GameStart::Run(level, error)) << error;
        // Waits for either outcome, because a level with an introduction does not become shootable
        // until the window is closed. Waiting for the shot alone would time out on level 18.
        ASSERT_TRUE(WaitUntil(
            [this] {
                return game() != nullptr &&
                       (game()->IsCanShoot() || (Intro() != nullptr && Intro()->IsOpen()));
            },
            600));
    }
    // Gives null when there is no UI manager, when the window has not been created, or when the
    // object under that name has another type.
    static NewBubbleIntroduceWindow* Intro() {
        auto* ui = ZemraGame::UIManager::Instance();
        return ui ? dynamic_cast<NewBubbleIntroduceWindow*>(ui->Created("NewBubbleIntroduceWindow"))
                  : nullptr;
    }
    static int ShownIcons(const NewBubbleIntroduceWindow& w) {
        int shown = 0;
        // A null slot counts as hidden, so a missing icon shows up as a wrong total and does not
        // crash the test.
        for (auto* icon : w.obj_ShowICon)
            shown += icon != nullptr && icon->activeSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(NewBubbleIntroduceTest, Level18HoldsTheFirstShotUntilTheIntroductionIsClosedAndShowsItOnEveryStart) {
    Boot(18);
    NewBubbleIntroduceWindow* intro = Intro();
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(intro->IsOpen());
    EXPECT_EQ(ShownIcons(*intro), 1);
    EXPECT_TRUE(intro->obj_ShowICon[0]->activeSelf());
    EXPECT_EQ(intro->txt_ToolName->text, "Two-Colour Bubble");
    EXPECT_EQ(intro->txt_Title->text, "New Bubble!");
    EXPECT_EQ(intro->txt_OK->text, "Got it");

    // Two seconds of frames prove that the hold lasts and is not just the board still sliding in.
    Frames(120);
    EXPECT_FALSE(game()->IsCanShoot());
    EXPECT_FALSE(game()->IsCanClickTool());

    ASSERT_NE(intro->btn_OK, nullptr);
    intro->btn_OK->onClick.Invoke();
    EXPECT_FALSE(intro->IsOpen());
    EXPECT_TRUE(game()->IsCanShoot());
    EXPECT_TRUE(game()->IsCanClickTool());

    // A replay of the level brings it back.
    screen()->RestartWindow();
    // The old pointer is used again, so this relies on the restart reopening the same window
    // object.
    ASSERT_TRUE(WaitUntil([intro] { return intro->IsOpen(); }, 600));
    EXPECT_FALSE(game()->IsCanShoot());
    // Leaves by the other button this time, which has to release the shot just as the OK button
    // does.
    intro->btn_Close->onClick.Invoke();
    EXPECT_TRUE(game()->IsCanShoot());
}

TEST_F(NewBubbleIntroduceTest, AnyOtherLevelStartsWithoutIt) {
    Boot(17);
    EXPECT_TRUE(game()->IsCanShoot());
    if (NewBubbleIntroduceWindow* intro = Intro()) {
        EXPECT_FALSE(intro->IsOpen());
    }
    // The event record also catches a window that opened and closed again during the boot.
    for (const auto& e : Events("window_open"))
        EXPECT_NE(e.value("name", ""), "NewBubbleIntroduceWindow");
}

TEST_F(NewBubbleIntroduceTest, BothButtonsInOneFrameHandTheLevelBackOnce) {
    // Level 17 has no introduction, so the window opened below is the test's own.
    Boot(17);
    auto* intro = dynamic_cast<NewBubbleIntroduceWindow*>(
        ZemraGame::UIManager::Instance()->GetNewBubbleIntroduceWindow());
    ASSERT_NE(intro, nullptr);
    int calls = 0;
    intro->OpenWindow({int32_t{20}, std::function<void()>([&calls] { ++calls; })});
    ASSERT_TRUE(intro->IsOpen());
    EXPECT_EQ(ShownIcons(*intro), 1);
    EXPECT_TRUE(intro->obj_ShowICon[1]->activeSelf());
    EXPECT_EQ(intro->toolNameID, 16);
    EXPECT_EQ(intro->toolDesID, 26);
    EXPECT_EQ(intro->txt_ToolName->text, "Metal Bubble");
    // The second click reaches a window that is already closed and must not run the callback
    // again.
    intro->btn_OK->onClick.Invoke();
    intro->btn_Close->onClick.Invoke();
    EXPECT_EQ(calls, 1);

    // Not an introduction level: straight back, nothing shown.
    intro->OpenWindow({int32_t{19}, std::function<void()>([&calls] { ++calls; })});
    // One call from level 20 plus one made at once for level 19.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(intro->IsOpen());
}

}  // namespace
}  // namespace screenstest
