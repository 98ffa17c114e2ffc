/*
 * Follows the launcher through a level: placing the current and next bubbles, switching to a tool
 * and back, choosing or buying a tool, recolouring pieces and launching what is left at the end.
 * OnClickTool decides whether a tool is armed, a purchase window opens or nothing happens, while
 * InitShootType makes the switch itself and reports its end through a callback. Growing pieces
 * start at scale 0 and need Frames to advance, with 60 frames to the second. Pieces go back to
 * pools, so tests take weak references while the controller still holds them and ask Returned
 * afterwards.
 */
#include <gtest/gtest.h>

#include <any>
#include <set>
#include <vector>

#include "engine/platform/Random.h"
#include "shooting/LauncherFixture.h"
#include "src/shooting/ShootToolBubble.h"
#include "src/ui/UIListener.h"
#include "src/ui/UIManager.h"
#include "src/ui/WindowBase.h"

using namespace shootingtest;

namespace {

using T = BubbleBaseType;
using ZemraGame::ToolType;

// Leaves z out, since the launcher's layout is flat.
void ExpectNear(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

// Keeps every opening's parameters.
class RecordingWindow : public engine::Cloneable<RecordingWindow, ZemraGame::WindowBase> {
public:
    std::vector<ZemraGame::ValueList> opened;
    void OpenWindow(ZemraGame::ValueList par) override { opened.push_back(std::move(par)); }
};

using LauncherTest = LauncherFixture;

TEST_F(LauncherTest, ExchangePathRunsThroughTheAnchorsBetweenTheSlots) {
    // The path leaves out the slot it starts from. With anchors 0, 1, 2 it is 1, 2 towards the
    // next slot and 1, 0 towards the current one.
    EXPECT_EQ(aim->GetExchangePath(true).size(), 2u);
    ExpectNear(aim->GetExchangePath(true)[0], kAnchors[1]);
    ExpectNear(aim->GetExchangePath(true)[1], kAnchors[2]);
    ASSERT_EQ(aim->GetExchangePath(false).size(), 2u);
    ExpectNear(aim->GetExchangePath(false)[0], kAnchors[1]);
    ExpectNear(aim->GetExchangePath(false)[1], kAnchors[0]);
    ExpectNear(aim->GetBubbleSetPos(true), kAnchors[0]);
    ExpectNear(aim->GetBubbleSetPos(false), kAnchors[2]);

    // Two anchors: one step either way, to the other slot.
    aim->currentToNextPos.erase(aim->currentToNextPos.begin() + 1);
    ASSERT_EQ(aim->GetExchangePath(true).size(), 1u);
    ExpectNear(aim->GetExchangePath(true)[0], kAnchors[2]);
    ASSERT_EQ(aim->GetExchangePath(false).size(), 1u);
    ExpectNear(aim->GetExchangePath(false)[0], kAnchors[0]);

    // With a single anchor there is no other slot, so both directions give an empty path instead
    // of a step to the same place.
    aim->currentToNextPos.resize(1);
    EXPECT_TRUE(aim->GetExchangePath(true).empty());
    EXPECT_TRUE(aim->GetExchangePath(false).empty());
}

TEST_F(LauncherTest, InitBubblePlacesAndScalesWithTheColliderOff) {
    // Two scales that differ from each other and from 1 show which one each slot applied.
    aim->currentBubbleScale = 1.1f;
    aim->nextBubbleScale = 0.55f;
    Bubble* b = LauncherBubble(T::Blue);
    b->transform().SetPosition({1.f, 1.f, 0.f});
    // The collider is switched on and the bubble moved away first, so the checks below prove that
    // InitBubble changed both.
    b->SetColliderEnable(true);
    aim->InitBubble(b, true);
    EXPECT_EQ(aim->currentBubble, b);
    ExpectNear(b->transform().position(), kAnchors[0]);
    EXPECT_FLOAT_EQ(ScaleOf(b), 1.1f);
    ASSERT_NE(b->bubbleCollider2D, nullptr);
    EXPECT_FALSE(b->bubbleCollider2D->enabled());

    Bubble* n = LauncherBubble(T::Green);
    aim->InitBubble(n, false);
    EXPECT_EQ(aim->nextBubble, n);
    EXPECT_EQ(aim->currentBubble, b);
    ExpectNear(n->transform().position(), kAnchors[2]);
    EXPECT_FLOAT_EQ(ScaleOf(n), 0.55f);
    EXPECT_FALSE(n->bubbleCollider2D->enabled());
}

TEST_F(LauncherTest, InitWiresTheSwapAreaTheToolsBarAndTheCancelButton) {
    int swaps = 0;
    aim->Init(
        nullptr, [&] { ++swaps; }, &bg);
    EXPECT_EQ(aim->txt_Cancel->text, "caption") << "no texts without a game manager";
    auto* listener = aim->obj_ClickChange->GetComponent<ZemraGame::UIListener>();
    ASSERT_NE(listener, nullptr);
    // An empty event is enough, as the click itself is what requests the swap.
    engine::PointerEventData e;
    listener->OnPointerClick(e);
    EXPECT_EQ(swaps, 1);

    StartLevel(10);
    // The player owns no bomb here, so the free one is what lets the click arm it.
    bg.isFreeBomb = true;
    ASSERT_TRUE(tools.onClick);
    tools.onClick(ToolType::Bomb);
    EXPECT_EQ(aim->shootType, ShootType::Bomb);
    aim->btn_CancelTool->onClick.Invoke();
    EXPECT_EQ(aim->shootType, ShootType::Normal);
    EXPECT_EQ(aim->btn_CancelTool->onClick.count(), 1u) << "initialised twice, still one listener";
}

TEST_F(LauncherTest, NewGameInitReturnsTheLauncherPiecesAndShowsTheNormalLauncher) {
    StartLevel(10);
    FillLauncher();
    player.bombCount = 1;
    aim->OnClickTool(ToolType::Bomb);
    ASSERT_NE(aim->nowToolBubble, nullptr);
    // Taken before NewGameInit clears the controller's pointers. Arming the bomb has hidden both
    // bubbles, and hidden pieces must be returned too.
    auto pieces = {Weak(current), Weak(next), Weak(aim->nowToolBubble)};
    aim->SetReduceCount(17);
    EXPECT_EQ(aim->txt_ReduceCount->text, "17");

    // A press held while the level changes must not carry over into the new one.
    aim->isMouseDown = true;
    aim->NewGameInit(11);
    EXPECT_EQ(tools.levels, (std::vector<int32_t>{10, 11}));
    EXPECT_EQ(aim->nowRealGameID, 11);
    EXPECT_FALSE(aim->isMouseDown);
    EXPECT_EQ(aim->currentBubble, nullptr);
    EXPECT_EQ(aim->nextBubble, nullptr);
    EXPECT_EQ(aim->nowToolBubble, nullptr);
    for (const auto& piece : pieces)
        EXPECT_TRUE(Returned(piece));
    EXPECT_FALSE(cancel->activeSelf());
    EXPECT_TRUE(aim->txt_ReduceCount->gameObject()->activeSelf());
    EXPECT_TRUE(aim->obj_UITools->activeSelf());
    aim->NewGameInit(12);  // nothing held: nothing to return twice
}

TEST_F(LauncherTest, ToolModeHidesTheLauncherAndGrowsTheCancelButtonAndTheTool) {
    StartLevel(10);
    FillLauncher();
    aim->currentToolScale = 0.9f;
    int ends = 0;
    // Called directly, this skips the checks of OnClickTool, so no thunder has to be owned.
    aim->InitShootType(ShootType::Thunder, [&] { ++ends; });
    EXPECT_EQ(aim->shootType, ShootType::Thunder);
    EXPECT_FALSE(current->gameObject()->activeSelf());
    EXPECT_FALSE(next->gameObject()->activeSelf());
    EXPECT_FALSE(aim->obj_UITools->activeSelf());
    EXPECT_FALSE(aim->txt_ReduceCount->gameObject()->activeSelf());
    EXPECT_TRUE(cancel->activeSelf());
    EXPECT_FLOAT_EQ(ScaleOf(cancel->GetComponent<engine::Button>()), 0.f);
    auto* tool = aim->nowToolBubble;
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->toolType, ShootType::Thunder);
    EXPECT_EQ(tool->gameObject()->parent(), launcher);
    ExpectNear(tool->transform().position(), kAnchors[0]);
    EXPECT_FLOAT_EQ(ScaleOf(tool), 0.f);

    Frames(12);  // 0.2 s: both still growing
    EXPECT_EQ(ends, 0);
    EXPECT_GT(ScaleOf(cancel->GetComponent<engine::Button>()), 0.f);
    EXPECT_LT(ScaleOf(cancel->GetComponent<engine::Button>()), 1.f);
    // 14 frames are 0.233 s: past the tool's 0.2 s and short of the button's 0.25 s, which keeps
    // the two animations apart.
    Frames(2);
    EXPECT_FLOAT_EQ(ScaleOf(tool), 0.9f) << "the tool grows in 0.2 s";
    Frames(4);  // 0.3 s
    EXPECT_EQ(ends, 1) << "the switch ends with the cancel button, after 0.25 s";
    EXPECT_FLOAT_EQ(ScaleOf(cancel->GetComponent<engine::Button>()), 1.f);
}

TEST_F(LauncherTest, TheLevelThatIntroducesAToolShowsNoCancelButton) {
    struct Case {
        int32_t level;
        ShootType type;
    };
    for (Case c : {Case{2, ShootType::Bomb}, Case{5, ShootType::Rocket}, Case{8, ShootType::Thunder},
                   Case{12, ShootType::RainBow}}) {
        StartLevel(c.level);
        int ends = 0;
        aim->InitShootType(c.type, [&] { ++ends; });
        // With no cancel button to grow there is nothing to wait for, so the callback runs inside
        // the call, before any frame.
        EXPECT_EQ(ends, 1) << "level " << c.level << ": done at once";
        EXPECT_FALSE(cancel->activeSelf()) << "level " << c.level;
        ASSERT_NE(aim->nowToolBubble, nullptr);
        EXPECT_EQ(aim->nowToolBubble->toolType, c.type);
        // Puts the tool away so that the next case starts from the normal launcher. A null
        // callback is accepted.
        aim->InitShootType(ShootType::Normal, nullptr);
    }
    // The same tool in a replay of its level, once the player is further on, can be cancelled.
    player.nowPlayLevel = 3;
    // StartLevel would set both levels to 2 and hide the button again. Here the level being played
    // is 2 while the player's own is 3, so the introduction no longer applies.
    aim->NewGameInit(2);
    aim->InitShootType(ShootType::Bomb, nullptr);
    EXPECT_TRUE(cancel->activeSelf());
}

TEST_F(LauncherTest, BackToNormalGrowsBothBubblesAndReturnsTheTool) {
    StartLevel(10);
    FillLauncher();
    aim->InitShootType(ShootType::Bomb, nullptr);
    // 20 frames are 0.33 s, enough for the switch to tool mode to finish before it is reversed.
    Frames(20);
    auto tool = Weak(aim->nowToolBubble);
    int ends = 0;
    aim->InitShootType(ShootType::Normal, [&] { ++ends; });
    EXPECT_EQ(aim->shootType, ShootType::Normal);
    EXPECT_TRUE(current->gameObject()->activeSelf());
    EXPECT_TRUE(next->gameObject()->activeSelf());
    EXPECT_TRUE(aim->obj_UITools->activeSelf());
    EXPECT_TRUE(aim->txt_ReduceCount->gameObject()->activeSelf());
    EXPECT_FALSE(cancel->activeSelf());
    EXPECT_EQ(aim->nowToolBubble, nullptr);
    EXPECT_TRUE(Returned(tool));
    EXPECT_FLOAT_EQ(ScaleOf(current), 0.f);
    EXPECT_FLOAT_EQ(ScaleOf(next), 0.f);

    Frames(9);  // 0.15 s
    EXPECT_EQ(ends, 0);
    EXPECT_GT(ScaleOf(current), 0.f);
    EXPECT_LT(ScaleOf(next), aim->nextBubbleScale);
    // 15 frames in all. Both bubbles have reached their own scale by the time the callback has
    // run.
    Frames(6);  // 0.25 s
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(ScaleOf(current), aim->currentBubbleScale);
    EXPECT_FLOAT_EQ(ScaleOf(next), aim->nextBubbleScale);
}

TEST_F(LauncherTest, FlashBubbleColorRecoloursOnlyColoursThatLeftTheBoard) {
    FillLauncher();  // red and yellow
    // With no colours on the board there is nothing to pick from, so both bubbles keep theirs.
    aim->FlashBubbleColor({current, next});
    EXPECT_EQ(current->bubbleBaseType1, T::Red) << "an empty board changes nothing";
    EXPECT_EQ(next->bubbleBaseType1, T::Yellow);

    Place(0, 0, T::Blue);
    Place(0, 1, T::Yellow);
    // Metal is on the board but is no colour to shoot, so it must not turn up among the picks.
    Place(1, 0, T::Metal);
    engine::Random::Seed(3);
    std::set<T> picked;
    for (int i = 0; i < 20; ++i) {
        // Back to red each round: blue or yellow from the previous round is on the board and would
        // be left alone. The null entry in the list must be skipped.
        current->SetTypeOneSprite(T::Red);
        aim->FlashBubbleColor({current, next, nullptr});
        picked.insert(current->bubbleBaseType1);
        EXPECT_EQ(next->bubbleBaseType1, T::Yellow) << "still on the board";
    }
    // An exact match shows that both board colours get picked and nothing else does. The fixed
    // seed makes the 20 draws repeatable.
    EXPECT_EQ(picked, (std::set<T>{T::Blue, T::Yellow}));
    EXPECT_EQ(current->img_BubbleSprite1->sprite, game.sprites.GetSprite(current->bubbleBaseType1));
}

TEST_F(LauncherTest, ToolChoice) {
    // `owned` is the player's stock of `tool`. `armed` and `tips` are the expected shoot type and
    // tip ids after one click.
    struct Case {
        const char* what;
        int32_t level;
        ToolType tool;
        int32_t owned;
        bool freeBomb, freeRocket, canClick, l3Guide;
        ShootType armed;
        std::vector<int32_t> tips;
    };
    // Thunder in level 8 and rainbow in level 12 arm with none owned, but the rocket in level 5
    // shows its tip and stays unarmed. The last two rows own three bombs and have a free one as
    // well, so the block or the guide must be what refuses them.
    const std::vector<Case> cases = {
        {"owned bomb", 10, ToolType::Bomb, 1, false, false, true, false, ShootType::Bomb, {}},
        {"free bomb", 10, ToolType::Bomb, 0, true, false, true, false, ShootType::Bomb, {}},
        {"free rocket", 10, ToolType::Rocket, 0, false, true, true, false, ShootType::Rocket, {}},
        {"the free bomb does not free a rocket",
         10,
         ToolType::Rocket,
         0,
         true,
         false,
         true,
         false,
         ShootType::Normal,
         {}},
        {"thunder free in level 8",
         8,
         ToolType::Thunder,
         0,
         false,
         false,
         true,
         false,
         ShootType::Thunder,
         {64}},
        {"rainbow free in level 12",
         12,
         ToolType::RainBow,
         0,
         false,
         false,
         true,
         false,
         ShootType::RainBow,
         {66}},
        {"bomb tip in level 2", 2, ToolType::Bomb, 1, false, false, true, false, ShootType::Bomb, {60}},
        {"rocket tip in level 5, none owned",
         5,
         ToolType::Rocket,
         0,
         false,
         false,
         true,
         false,
         ShootType::Normal,
         {62}},
        {"tools blocked", 10, ToolType::Bomb, 3, true, false, false, false, ShootType::Normal, {}},
        {"level-3 guide", 3, ToolType::Bomb, 3, true, false, true, true, ShootType::Normal, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartLevel(c.level);
        // The previous case may have left a tool armed, and its tips are still recorded, so both
        // are cleared before the click.
        aim->InitShootType(ShootType::Normal, nullptr);
        hud.tips.clear();
        player.bombCount = player.rocketCount = player.thunderCount = player.rainBowCount = 0;
        // Stock is filled in for bombs and rockets alone, as the thunder and rainbow rows own
        // none. A row that owns either needs its own line here, or the count check at the end
        // fails.
        if (c.tool == ToolType::Bomb) player.bombCount = c.owned;
        if (c.tool == ToolType::Rocket) player.rocketCount = c.owned;
        bg.isFreeBomb = c.freeBomb;
        bg.isFreeRocket = c.freeRocket;
        bg.isCanClickTool = c.canClick;
        aim->isL3NewGuide = c.l3Guide;
        bg.isOpenUI = false;

        aim->OnClickTool(c.tool);
        EXPECT_EQ(aim->shootType, c.armed);
        std::vector<int32_t> tips;
        for (auto [id, autoHide, forced] : hud.tips) {
            tips.push_back(id);
            // The opposite of the guide tips, which are forced and stay up.
            EXPECT_TRUE(autoHide);
            EXPECT_FALSE(forced);
        }
        EXPECT_EQ(tips, c.tips);
        EXPECT_FALSE(bg.isOpenUI) << "no window manager: nothing opens";
        EXPECT_EQ(player.GetToolCount(c.tool), c.owned) << "paid only when shot";
    }
}

TEST_F(LauncherTest, NoToolOwnedOpensThePurchaseWindowAndAPurchaseArmsTheTool) {
    auto* uiObj = engine::GameObject::Create("UI");
    auto* templ = engine::GameObject::Create("BubbleToolPurchaseWindow", uiObj);
    templ->AddComponent<RecordingWindow>();
    auto* manager = uiObj->AddComponent<ZemraGame::UIManager>();
    // The manager finds the window by its object name, so the template must bear the name that
    // OnClickTool asks for.
    manager->usedObjects.push_back(templ);
    StartLevel(10);

    aim->OnClickTool(ToolType::Thunder);
    // An open window blocks shooting, and the tool stays unarmed until a purchase is reported.
    EXPECT_TRUE(bg.isOpenUI);
    EXPECT_FALSE(bg.IsCanShoot());
    EXPECT_EQ(aim->shootType, ShootType::Normal);
    auto* window = dynamic_cast<RecordingWindow*>(manager->Created("BubbleToolPurchaseWindow"));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->opened.size(), 1u);
    const ZemraGame::ValueList& par = window->opened[0];
    ASSERT_EQ(par.size(), 2u);
    EXPECT_EQ(std::any_cast<ToolType>(par[0]), ToolType::Thunder);
    // any_cast needs the exact stored type. If the controller passed a bare lambda instead of this
    // std::function, the cast would throw.
    auto onBought = std::any_cast<std::function<void(ToolType)>>(par[1]);

    // The window closes (play goes on), then reports the purchase.
    player.thunderCount = 1;
    // Done by hand, because the recording window never closes itself.
    bg.isOpenUI = false;
    const int flashes = tools.flashes;
    // The callback refreshes the tools bar and then arms the tool, now that one is owned. It must
    // not open a second window.
    onBought(ToolType::Thunder);
    EXPECT_EQ(tools.flashes, flashes + 1);
    EXPECT_EQ(aim->shootType, ShootType::Thunder);
    EXPECT_EQ(window->opened.size(), 1u);
}

TEST_F(LauncherTest, APurchaseWindowThatCannotBeMadeLeavesPlayOpen) {
    // This manager has no window registered. If isOpenUI were set all the same, play would stay
    // blocked with no window there to close.
    engine::GameObject::Create("UI")->AddComponent<ZemraGame::UIManager>();
    StartLevel(10);
    aim->OnClickTool(ToolType::Bomb);
    EXPECT_FALSE(bg.isOpenUI);
    EXPECT_TRUE(bg.IsCanShoot());
}

TEST_F(LauncherTest, EndOfLevelLaunchesCurrentThenNextThenNewBubbles) {
    StartLevel(10);
    FillLauncher();
    player.bombCount = 1;
    aim->OnClickTool(ToolType::Bomb);
    auto tool = Weak(aim->nowToolBubble);
    auto first = Weak(current);
    auto second = Weak(next);

    // One call does two things: it puts the armed bomb away, which brings back the normal
    // launcher, and launches the current bubble.
    aim->EndGameTopAni();
    EXPECT_EQ(aim->shootType, ShootType::Normal) << "a tool goes back first";
    EXPECT_TRUE(Returned(tool));
    EXPECT_EQ(aim->currentBubble, nullptr);
    EXPECT_EQ(aim->nextBubble, next);
    EXPECT_EQ(current->gameObject()->parent(), falling);
    EXPECT_EQ(current->body->bodyType(), engine::RigidbodyType2D::Dynamic);

    aim->EndGameTopAni();
    EXPECT_EQ(aim->nextBubble, nullptr);
    EXPECT_EQ(next->gameObject()->parent(), falling);
    Frames(9);
    EXPECT_FLOAT_EQ(ScaleOf(next), 1.f) << "grown to full size in 0.1 s";

    engine::Random::Seed(11);
    std::set<T> colours;
    std::vector<std::weak_ptr<engine::Component>> made;
    for (int i = 0; i < 12; ++i) {
        aim->EndGameTopAni();
        Bubble* b = nullptr;
        int waiting = 0;
        // The three anchors are children too, but have no Bubble, and pooled pieces are skipped.
        // Earlier pieces have already moved to the falling layer, so exactly one is left to find.
        for (const auto& child : launcher->children())
            if (auto* piece = child->GetComponent<Bubble>(); piece != nullptr && !piece->isInPool) {
                b = piece;
                ++waiting;
            }
        ASSERT_EQ(waiting, 1) << "one new piece on the launcher";
        ASSERT_NE(b, nullptr);
        colours.insert(b->bubbleBaseType1);
        ExpectNear(b->transform().position(), kAnchors[2]);
        EXPECT_FLOAT_EQ(ScaleOf(b), 0.f);
        EXPECT_EQ(b->body->bodyType(), engine::RigidbodyType2D::Dynamic) << "falls at once";
        made.push_back(Weak(b));
        // 8 frames are 0.13 s, just past the 0.1 s of growth, so the piece has changed parent
        // before the next round counts again.
        Frames(8);
        EXPECT_EQ(b->gameObject()->parent(), falling) << "moved to the falling layer once grown";
        EXPECT_FLOAT_EQ(ScaleOf(b), 1.f);
    }
    for (T c : colours)
        EXPECT_TRUE(c >= T::Red && c <= T::Purple) << static_cast<int>(c);
    // More than two colours in twelve draws shows that the colour is drawn anew for each piece.
    EXPECT_GT(colours.size(), 2u);

    // One more second gives even the last piece time to fall and return to its pool.
    Frames(60);
    EXPECT_TRUE(Returned(first) && Returned(second));
    for (const auto& piece : made)
        EXPECT_TRUE(Returned(piece));
}

TEST_F(LauncherTest, EndOfLevelForgetsACurrentBubbleAlreadyBackInItsPool) {
    FillLauncher();
    // Returns the bubble behind the controller's back, so `currentBubble` still points at a pooled
    // piece. The single call below has to drop it and launch the next bubble, instead of using up
    // the step.
    current->InPool(0.f);
    aim->EndGameTopAni();
    EXPECT_EQ(aim->currentBubble, nullptr);
    EXPECT_EQ(aim->nextBubble, nullptr) << "the step goes on with the next bubble";
    EXPECT_EQ(next->gameObject()->parent(), falling);
}

}  // namespace
