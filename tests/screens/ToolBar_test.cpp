// The tools bar of the shipped game screen template: locks by the player's level, counts, free
// tools and the charge bars of the bomb and the rocket.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputComponents.h"
#include "engine/ui/Text.h"
#include "screens/ScreensFixture.h"
#include "src/screens/ToolControllerUI.h"
#include "src/screens/ToolObj.h"

namespace screenstest {
namespace {

using ZemraGame::ToolObj;
using ZemraGame::ToolType;

// The bar is cut out of the shipped GameScreen.json and built alone, so a renamed node or a lost
// binding in that template fails here. The tools hold a pointer to the player member; a test
// changes its fields directly and then calls NewGameInit, FlashUI or CheckIsLock to make the
// buttons read them again.
class ToolBarTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        engine::RegisterInputComponents();
        engine::SpriteLibrary::Instance().AddSearchFolder(std::string(ZR_ASSETS_DIR) + "/sprites");
        std::ifstream in(std::string(ZR_ASSETS_DIR) + "/prefabs/windows/GameScreen.json");
        const auto screen = nlohmann::json::parse(in);
        // Only direct children of a top-level node called Main are looked at. A ToolBar moved
        // deeper in the template leaves bar null, and the assertion below reports it.
        for (const auto& child : screen["children"])
            if (child["name"] == "Main")
                for (const auto& node : child["children"])
                    if (node["name"] == "ToolBar") bar = engine::PrefabBuilder::Build(node);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use bar, tools
        // and the four slots without checking them again.
        ASSERT_NE(bar, nullptr);
        tools = bar->GetComponent<ZemraGame::ToolControllerUI>();
        ASSERT_NE(tools, nullptr);
        for (ToolObj* tool : tools->toolObjs)
            ASSERT_NE(tool, nullptr);
        tools->UsePlayer(&player);
    }
    // The slot is the enum value minus one, so toolObjs has to keep the order of ToolType. A type
    // with value 0 would wrap to a huge index.
    ToolObj& Tool(ToolType type) { return *tools->toolObjs[static_cast<size_t>(type) - 1]; }
    static bool Shown(const engine::GameObject* obj) { return obj != nullptr && obj->activeSelf(); }
    static std::string Count(const ToolObj& t) { return t.txt_Count->text; }
    // Null means that nothing is playing on track 0, which is how a cleared glow is recognised.
    // Check for null before reading the name or the loop flag.
    static const engine::TrackEntry* Glow(const ToolObj& t) {
        return t.startAni->AnimationState().GetCurrent(0);
    }

    engine::GameObject* bar = nullptr;
    ZemraGame::ToolControllerUI* tools = nullptr;
    ZemraGame::PlayerDataAsset player;
};

// Pins the slot order that Tool() depends on. The order is not that of the opening levels: the
// rocket opens second but sits last.
TEST_F(ToolBarTest, ButtonsSitInTheirPlacesWithTheirPictures) {
    const std::pair<ToolType, const char*> order[] = {{ToolType::Bomb, "Tool_Bomb"},
                                                      {ToolType::Thunder, "Tool_Thunder"},
                                                      {ToolType::RainBow, "Tool_RainBow"},
                                                      {ToolType::Rocket, "Tool_Rocket"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(tools->toolObjs[i]->toolType, order[i].first);
        ASSERT_NE(tools->toolObjs[i]->img_Tool, nullptr);
        ASSERT_NE(tools->toolObjs[i]->img_Tool->sprite, nullptr);
        EXPECT_EQ(tools->toolObjs[i]->gameObject()->name(), order[i].second);
    }
}

// CheckIsLock reads nowPlayLevel from the player, so the second half moves that field alone and
// needs no new NewGameInit.
TEST_F(ToolBarTest, LocksFollowThePlayersLevel) {
    player.nowPlayLevel = 4;
    player.bombCount = 2;
    tools->NewGameInit(4);
    EXPECT_FALSE(Tool(ToolType::Bomb).isLock);
    EXPECT_TRUE(Tool(ToolType::Rocket).isLock);
    EXPECT_TRUE(Tool(ToolType::Thunder).isLock);
    EXPECT_TRUE(Tool(ToolType::RainBow).isLock);
    const ToolObj& rocket = Tool(ToolType::Rocket);
    EXPECT_TRUE(Shown(rocket.obj_Lock));
    EXPECT_FALSE(Shown(rocket.obj_CountShow));
    EXPECT_LT(rocket.img_Tool->color.r, 1.f);  // greyed
    const ToolObj& bomb = Tool(ToolType::Bomb);
    EXPECT_FALSE(Shown(bomb.obj_Lock));
    EXPECT_TRUE(Shown(bomb.obj_CountShow));
    EXPECT_EQ(Count(bomb), "2");
    EXPECT_FLOAT_EQ(bomb.img_Tool->color.r, 1.f);

    // Levels at which each tool opens: bomb 2, rocket 5, thunder 8, rainbow 12.
    const std::pair<ToolType, int> opens[] = {
        {ToolType::Bomb, 2}, {ToolType::Rocket, 5}, {ToolType::Thunder, 8}, {ToolType::RainBow, 12}};
    // Both sides of each limit are tried, because the opening level itself counts as open: the
    // rocket is locked at 4 and unlocked at 5. The second call also shows that a tool locked by an
    // earlier check can open again.
    for (auto [type, level] : opens) {
        player.nowPlayLevel = level - 1;
        Tool(type).CheckIsLock();
        EXPECT_TRUE(Tool(type).isLock) << level;
        player.nowPlayLevel = level;
        Tool(type).CheckIsLock();
        EXPECT_FALSE(Tool(type).isLock) << level;
    }
}

// At level 5 the bomb (2) and the rocket (5) are open while the thunder (8) and the rainbow (12)
// are not. The expected list follows the slot order in which the buttons are clicked.
TEST_F(ToolBarTest, ClicksReachTheLauncherOnlyFromToolsUnlockedWhenWired) {
    player.nowPlayLevel = 5;
    for (ToolObj* t : tools->toolObjs)
        t->CheckIsLock();
    std::vector<ToolType> clicked;
    tools->Init([&clicked](ToolType t) { clicked.push_back(t); });
    for (ToolObj* t : tools->toolObjs)
        t->obj_Click->onClick.Invoke();
    EXPECT_EQ(clicked, (std::vector<ToolType>{ToolType::Bomb, ToolType::Rocket}));
}

TEST_F(ToolBarTest, CountsShowPlusWhenNoneAreOwned) {
    // Level 20 is past the four opening levels and the game started is 15, not the thunder's
    // introduction level, so neither a lock nor the free sign can stand in for a count. Zero and
    // the negative count both have to show the plus.
    player.nowPlayLevel = 20;
    player.bombCount = 0;
    player.thunderCount = 3;
    player.rainBowCount = -1;
    player.rocketCount = 12;
    tools->NewGameInit(15);
    EXPECT_EQ(Count(Tool(ToolType::Bomb)), "+");
    EXPECT_EQ(Count(Tool(ToolType::Thunder)), "3");
    EXPECT_EQ(Count(Tool(ToolType::RainBow)), "+");
    EXPECT_EQ(Count(Tool(ToolType::Rocket)), "12");
    // FlashUI alone must pick up the new count, since buying or spending a tool happens in the
    // middle of a level.
    player.bombCount = 1;
    tools->FlashUI();
    EXPECT_EQ(Count(Tool(ToolType::Bomb)), "1");
}

TEST_F(ToolBarTest, TheThunderIsFreeAndFullInItsIntroductionLevel) {
    // Being free takes two matching numbers: the level passed to NewGameInit and the player's own
    // level are both 8 here. The second half changes only the player's level to 9, and the owned
    // count of 4 comes back.
    player.nowPlayLevel = 8;
    player.thunderCount = 4;
    tools->NewGameInit(8);
    const ToolObj& thunder = Tool(ToolType::Thunder);
    EXPECT_TRUE(thunder.isFreeTool);
    EXPECT_EQ(Count(thunder), "∞");
    EXPECT_TRUE(Shown(thunder.obj_CountShow));
    ASSERT_NE(Glow(thunder), nullptr);
    EXPECT_EQ(Glow(thunder)->name, "idle");
    EXPECT_TRUE(Glow(thunder)->loop);
    tools->FlashUI();
    EXPECT_EQ(Count(thunder), "∞");  // the owned count never replaces it

    // Not free once the player has moved on, nor in another level.
    player.nowPlayLevel = 9;
    tools->NewGameInit(8);
    EXPECT_FALSE(thunder.isFreeTool);
    EXPECT_EQ(Count(thunder), "4");
    EXPECT_FALSE(Shown(thunder.startAni->gameObject()));
}

TEST_F(ToolBarTest, ChargeBarsFillAndGlowWithProgress) {
    player.nowPlayLevel = 10;
    player.bombCount = 2;
    tools->NewGameInit(10);
    ToolObj& bomb = Tool(ToolType::Bomb);
    ASSERT_NE(bomb.image_Progress, nullptr);
    EXPECT_FALSE(Shown(bomb.image_Progress->gameObject()));

    // The glow, the full flag and the count's visibility change inside the call, so they are
    // checked before a frame has run. Only the fill amount is animated and needs the frames that
    // follow.
    tools->SetBombProgress(0.5f);
    EXPECT_EQ(Glow(bomb)->name, "play");
    EXPECT_FALSE(Glow(bomb)->loop);
    EXPECT_TRUE(Shown(bomb.obj_CountShow));
    Frames(15);  // 0.2 s fill
    EXPECT_FLOAT_EQ(bomb.image_Progress->fillAmount, 0.5f);

    tools->SetBombProgress(1.f);
    EXPECT_TRUE(bomb.isFull);
    EXPECT_EQ(Glow(bomb)->name, "idle");
    EXPECT_TRUE(Glow(bomb)->loop);
    EXPECT_FALSE(Shown(bomb.obj_CountShow));
    Frames(15);
    EXPECT_FLOAT_EQ(bomb.image_Progress->fillAmount, 1.f);

    // Zero is more than an empty bar: it clears the glow track, hides the glow object and brings
    // back the count that a full charge had hidden.
    tools->SetBombProgress(0.f);
    EXPECT_EQ(Glow(bomb), nullptr);
    EXPECT_FALSE(Shown(bomb.startAni->gameObject()));
    EXPECT_TRUE(Shown(bomb.obj_CountShow));

    // The rocket's bar is position 3; a locked rocket ignores a partial charge.
    tools->SetRocketProgress(0.25f);
    Frames(15);
    EXPECT_FLOAT_EQ(Tool(ToolType::Rocket).image_Progress->fillAmount, 0.25f);
    // Dropping to level 4 locks the rocket again after it has shown a quarter charge, so this also
    // proves that the old bar does not stay visible on a locked button.
    player.nowPlayLevel = 4;
    tools->NewGameInit(4);
    tools->SetRocketProgress(0.5f);
    EXPECT_FALSE(Tool(ToolType::Rocket).isFull);
    EXPECT_FALSE(Shown(Tool(ToolType::Rocket).image_Progress->gameObject()));
}

// A free rocket granted before the rocket unlocks (the out-of-shots offer, a charged run) must be
// seen and usable on that level, and only until it is spent.
TEST_F(ToolBarTest, AFullChargeLendsALockedToolForTheLevel) {
    player.nowPlayLevel = 3;
    tools->NewGameInit(3);
    std::vector<ToolType> clicked;
    // Init runs once, while the rocket is still locked. The same wiring must then swallow the
    // first click, deliver the one made during the loan and swallow the last one.
    tools->Init([&clicked](ToolType t) { clicked.push_back(t); });
    ToolObj& rocket = Tool(ToolType::Rocket);
    ASSERT_TRUE(rocket.isLock);
    rocket.obj_Click->onClick.Invoke();
    EXPECT_TRUE(clicked.empty());

    // Only a full charge lends the tool; the test above shows that 0.5 leaves a locked rocket as
    // it was.
    tools->SetRocketProgress(1.f);
    EXPECT_TRUE(rocket.lent());
    EXPECT_FALSE(rocket.isLock);
    EXPECT_TRUE(rocket.isFull);
    EXPECT_FALSE(Shown(rocket.obj_Lock));
    ASSERT_NE(Glow(rocket), nullptr);
    EXPECT_EQ(Glow(rocket)->name, "idle");
    Frames(15);
    EXPECT_FLOAT_EQ(rocket.image_Progress->fillAmount, 1.f);
    rocket.obj_Click->onClick.Invoke();
    EXPECT_EQ(clicked, (std::vector<ToolType>{ToolType::Rocket}));

    // Spent: locked again, and the button no longer answers.
    tools->SetRocketProgress(0.f);
    EXPECT_FALSE(rocket.lent());
    EXPECT_TRUE(rocket.isLock);
    EXPECT_TRUE(Shown(rocket.obj_Lock));
    EXPECT_FALSE(Shown(rocket.image_Progress->gameObject()));
    rocket.obj_Click->onClick.Invoke();
    EXPECT_EQ(clicked.size(), 1u);

    // A new level start ends a loan that was not spent.
    tools->SetRocketProgress(1.f);
    tools->NewGameInit(3);
    EXPECT_FALSE(rocket.lent());
    EXPECT_TRUE(rocket.isLock);
}

}  // namespace
}  // namespace screenstest
