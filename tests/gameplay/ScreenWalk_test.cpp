// Every window a player can reach, left by the back key and by each of its close buttons: the
// screen left behind always offers a button a press would reach. Also the back key while an
// advert covers the game, the room kept free under the advert banner, and the level-3 guide's
// refusal of the tools.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/native/DesktopAds.h"
#include "engine/native/DesktopAdsOverlay.h"
#include "engine/native/NativeBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/KeyNames.h"
#include "gameplay/GameplayFixture.h"
#include "src/ads/AdsManager.h"
#include "src/board/BubbleUtils.h"
#include "src/save/PlayerDataAsset.h"
#include "src/screens/GameHud.h"
#include "src/screens/GameScreen.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/ShooterController.h"
#include "src/ui/ActiveButtons.h"

namespace gameplaytest {
namespace {

using engine::DesktopAds;
using ZemraGame::UIManager;
using ZemraGame::WindowBase;
using ZemraGame::Games::BubbleLevelCFG;

// The object's rectangle in design units (axis-aligned; the windows here do not rotate).
engine::Rect DesignRect(const engine::GameObject& o) {
    // The rectangle is measured by carrying two opposite corners of the local rectangle through
    // the object's transform into design space. Two corners are enough only while nothing is
    // rotated.
    const engine::RectTransform& t = o.transform();
    const engine::Rect local = t.rect();
    const engine::Affine2D m = t.localToWorld();
    const engine::Vector2 a = engine::DesignSpace::WorldToDesign(m.Apply({local.x, local.y, 0.f}).xy());
    const engine::Vector2 b = engine::DesignSpace::WorldToDesign(
        m.Apply({local.x + local.width, local.y + local.height, 0.f}).xy());
    // The corners may come out swapped, for example under a negative scale, so the smaller
    // coordinate becomes the origin and the size is taken without its sign. Corners at x 300 and
    // 100 give x 100 and width 200.
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Comparisons are strict, so rectangles that merely share an edge do not overlap: a button from y
// 100 upwards is clear of a band from 0 to 100.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Walks up the parents starting from `o` itself, so an object counts as under itself. A null `o`,
// which is what a raycast that hits nothing is taken for, gives false.
bool IsUnder(const engine::GameObject* o, const engine::GameObject* root) {
    for (; o != nullptr; o = o->parent())
        if (o == root) return true;
    return false;
}

// Adds the buttons of a subtree in drawing-tree order, a parent before its children. An inactive
// object ends the descent, so nothing below it is listed. Whether a button is interactable is left
// to the caller.
void CollectButtons(engine::GameObject& o, std::vector<engine::Button*>& out) {
    if (!o.activeInHierarchy()) return;
    if (auto* b = o.GetComponent<engine::Button>()) out.push_back(b);
    for (const auto& child : o.children())
        CollectButtons(*child, out);
}

// Row 0 of three colours the launcher's stack never matches, under a metal ceiling: every shot
// sticks and nothing pops, so the shots run out.
BubbleLevelCFG StackLevel(int shots) {
    BubbleLevelCFG cfg;
    cfg.levelID = 901;
    // The board starts with all cells at 0; the loop below then fills the eleven columns of row 0
    // through the board's own index function instead of assuming how the cells are laid out.
    cfg.bubbleData.assign(static_cast<size_t>(44 * 30), 0);
    const int kinds[] = {1, 2, 3, 7, 7, 7, 7, 7, 7, 7, 7};
    for (int c = 0; c < 11; ++c)
        cfg.bubbleData[static_cast<size_t>(ZemraGame::Games::BubbleUtils::GetBubbleStartIndex(0, c))] =
            kinds[c];
    cfg.targetScore = {1000, 2000, 3000};
    cfg.setlevelShootCount = shots;
    // Two more bubbles are listed than there are shots, cycling through 1, 2, 3. StackLevel(1)
    // lists 1, 2, 3, and StackLevel(10) lists twelve ids ending in 3.
    for (int i = 0; i < shots + 2; ++i)
        cfg.setShootBubbleTypeID.push_back(1 + i % 3);
    return cfg;
}

// Shared ground for the window tests: looking windows up by name, sending keys and taps through
// the input queue, and asking whether the top window really offers something to press. Most
// helpers need a level started first, because they read the live window manager.
class ScreenWalkTest : public GameplayFixture {
protected:
    // The game is taken down first, so it is finished with the advert class before that class is
    // unregistered. Without adverts `ads` is null and there is nothing to unregister.
    void TearDown() override {
        GameplayFixture::TearDown();
        if (ads) engine::NativeBridge::Instance().UnregisterClass(DesktopAds::kClassName);
    }

    // Starts the game with the desktop adverts filled (before the game binds them).
    void StartWithAdverts(int level) {
        ads = DesktopAds::Register(DesktopAds::Mode::Fill, AdsBridge::AdsManager::kObjectName);
        StartLevel(level);
    }

    static UIManager* ui() { return UIManager::Instance(); }
    static WindowBase* Window(const std::string& name) { return ui()->Created(name); }
    static bool IsOpen(const std::string& name) {
        // A window that has not been created yet comes back null and counts as closed, so a wait
        // can poll a name before the window exists.
        WindowBase* w = Window(name);
        return w != nullptr && w->IsOpen();
    }
    // Gives "nothing" when no window is open, so comparisons and failure messages need no null
    // check.
    static std::string TopName() {
        WindowBase* top = ui()->TopOpenWindow();
        return top != nullptr ? top->gameObject()->name() : "nothing";
    }

    // A button of the top window that a press at its centre reaches now, or null.
    static engine::Button* PressableOnTop() {
        // Only the topmost open window is searched, since a button in a window behind it is no way
        // out for the player. The first button that passes all the checks is returned.
        WindowBase* top = ui()->TopOpenWindow();
        if (top == nullptr) return nullptr;
        std::vector<engine::Button*> buttons;
        CollectButtons(*top->gameObject(), buttons);
        for (engine::Button* b : buttons) {
            if (!b->interactable || !ZemraGame::IsPressableNow(*b->gameObject())) continue;
            // Being interactable is not enough: something may lie in front. The raycast at the
            // button's centre must land on the button or on one of its descendants, such as its
            // label.
            const engine::GameObject* hit =
                engine::EventSystem::Instance().Raycast(DesignRect(*b->gameObject()).center());
            if (IsUnder(hit, b->gameObject())) return b;
        }
        return nullptr;
    }
    bool WaitForPressable() {
        return WaitUntil([] { return PressableOnTop() != nullptr; }, 240);
    }

    // Sends the key through the same queue as the taps and runs one frame so that it is handled.
    // Callers that look for slower effects run more frames themselves.
    static void Key() {
        engine::EventSystem::Instance().queue().Push(
            engine::InputEvent::KeyPress(std::string(engine::keys::kEscape)));
        Frames(1);
    }
    // A tap at the centre of the shown object named `name` in window `window`, as a player's.
    void TapNamed(const std::string& window, const std::string& name) {
        // A failed assertion here leaves just this helper, not the test, so the tap is skipped and
        // the caller goes on. The walk checks for that with HasFatalFailure() after the route.
        WindowBase* w = Window(window);
        ASSERT_NE(w, nullptr) << window;
        engine::GameObject* o = ZemraGame::FindShownByName(w->gameObject(), name);
        ASSERT_NE(o, nullptr) << name << " is not shown in " << window;
        // Once it stands still: a window may still be growing in.
        engine::Vector2 c = DesignRect(*o).center();
        // Two successive frames with exactly the same centre count as standing still. After 120
        // frames the loop gives up waiting, and the tap goes to the last centre measured.
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            const engine::Vector2 now = DesignRect(*o).center();
            if (now.x == c.x && now.y == c.y) break;
            c = now;
        }
        TapAt(c);
    }
    static void TapAt(engine::Vector2 design) {
        auto& queue = engine::EventSystem::Instance().queue();
        // Press and release are pushed in separate frames, so the game sees the finger down before
        // it goes up. Two more frames let the release take effect.
        queue.Push(engine::InputEvent::Down(design));
        Frames(1);
        queue.Push(engine::InputEvent::Up(design));
        Frames(2);
    }
    // Waits until `window` is open and one of its buttons takes presses.
    void Reach(const std::string& window) {
        // The order matters: the window must be open, then the top window must take a press, and
        // last the top window must be the expected one. Without the name check, a pressable button
        // in some other window on top would pass.
        ASSERT_TRUE(WaitUntil([&] { return IsOpen(window); }, 600)) << window << " never opened";
        ASSERT_TRUE(WaitForPressable()) << window << " never took a press";
        ASSERT_EQ(TopName(), window);
    }

    // A reference into the live save data, so a change made through it is seen by the game at
    // once. It needs the game to be running.
    ZemraGame::PlayerDataAsset& player() const {
        return *ZemraGame::GameManager::Instance()
                    ->GetDataManager()
                    ->GetSaveDataAsset<ZemraGame::PlayerDataAsset>();
    }

    // Set by StartWithAdverts and null in the tests that do without adverts, which TearDown relies
    // on.
    std::shared_ptr<DesktopAds> ads;
};

// How to reach one window from a level just started, and the buttons that leave it.
struct Route {
    // The name the window manager knows the window by. The test expects it on top once `reach` has
    // run, and it also forms the first part of the test's name.
    std::string window;
    // Run right after StartLevel(1). Failures inside it are recorded as fatal and picked up by the
    // test afterwards.
    std::function<void(ScreenWalkTest&)> reach;
    // Object names exactly as the window spells them, "btn_Clsoe" and "obj_Cancle" included,
    // because the tap finds the button by name. An empty list means that only the back key is
    // tried.
    std::vector<std::string> closes;
};

// One test per entry of Routes(). The parameter is just an index into that list, and the test
// builds the list again to fetch its route.
class ScreenWalk : public ScreenWalkTest, public ::testing::WithParamInterface<int> {
public:
    // Static because the list is needed when the tests are registered, before a fixture object
    // exists. Building it must therefore not touch the game; that is left to the stored functions.
    static std::vector<Route> Routes();
    // Public for the routes.
    using ScreenWalkTest::Reach;
    using ScreenWalkTest::TapNamed;
    void OutOfShots() {
        // The level has a single shot, which sticks without popping, so one press and release is
        // enough to run out and bring up NoStepRequireWindow.
        screen()->OpenWindow({StackLevel(1), int32_t{3}});
        ASSERT_TRUE(WaitUntil([this] { return game()->IsCanShoot(); }, 600));
        // One shot into the stack, held long enough to aim.
        auto& queue = engine::EventSystem::Instance().queue();
        // Down and up are at the same point with three frames between them, unlike TapAt, which
        // leaves one.
        queue.Push(engine::InputEvent::Down({540.f, 1220.f}));
        Frames(3);
        queue.Push(engine::InputEvent::Up({540.f, 1220.f}));
        Reach("NoStepRequireWindow");
    }
};

// The routes share steps: the level map is reached through the settings, and the free gold window
// through the map. The position in the list is the test parameter, so an entry inserted in the
// middle renumbers the tests after it.
std::vector<Route> ScreenWalk::Routes() {
    const auto map = [](ScreenWalkTest& t) {
        // The stored functions take the base fixture, but the helpers they use are public only in
        // ScreenWalk, which also owns OutOfShots. The cast holds because the routes are run from
        // ScreenWalk tests alone.
        auto& w = static_cast<ScreenWalk&>(t);
        w.TapNamed("GameScreen", "btn_Setting");
        w.Reach("BubbleSettingWindow");
        w.TapNamed("BubbleSettingWindow", "btn_Quit");
        w.Reach("BubbleSelectLevelWindow");
    };
    // `map` is captured by copy, here and in the entries below, because the returned functions
    // outlive the locals of Routes().
    const auto freeGold = [map](ScreenWalkTest& t) {
        map(t);
        auto& w = static_cast<ScreenWalk&>(t);
        w.TapNamed("BubbleSelectLevelWindow", "btn_AddGold");
        w.Reach("BubbleFreeGoldWindow");
    };
    // The first entry has nothing to do: the game screen is already on top after StartLevel, and
    // the back key is its one way out.
    return {
        {"GameScreen", [](ScreenWalkTest&) {}, {}},
        {"BubbleSettingWindow",
         [](ScreenWalkTest& t) {
             auto& w = static_cast<ScreenWalk&>(t);
             w.TapNamed("GameScreen", "btn_Setting");
             w.Reach("BubbleSettingWindow");
         },
         {"btn_Close"}},
        {"BubbleSelectLevelWindow", map, {}},
        {"BubbleLevelChooseInfoWindow",
         [map](ScreenWalkTest& t) {
             map(t);
             auto& w = static_cast<ScreenWalk&>(t);
             w.TapNamed("BubbleSelectLevelWindow", "obj_BtnLevel");
             w.Reach("BubbleLevelChooseInfoWindow");
         },
         {"btn_Clsoe"}},
        {"BubbleLevelChooseSettingWindow",
         [map](ScreenWalkTest& t) {
             map(t);
             auto& w = static_cast<ScreenWalk&>(t);
             w.TapNamed("BubbleSelectLevelWindow", "btn_Setting");
             w.Reach("BubbleLevelChooseSettingWindow");
         },
         {"btn_Close"}},
        {"BubbleFreeGoldWindow", freeGold, {"btn_CloseWindow"}},
        {"AdNotReadyWindow",
         [freeGold](ScreenWalkTest& t) {
             // The walk starts without the desktop adverts, and the route expects asking for one
             // to lead to AdNotReadyWindow.
             freeGold(t);
             auto& w = static_cast<ScreenWalk&>(t);
             w.TapNamed("BubbleFreeGoldWindow", "btn_Get");
             w.Reach("AdNotReadyWindow");
         },
         {"obj_Cancle"}},
        {"BubbleToolPurchaseWindow",
         [](ScreenWalkTest& t) {
             auto& w = static_cast<ScreenWalk&>(t);
             // None owned and not free on level 1.
             w.TapNamed("GameScreen", "Tool_Thunder");
             w.Reach("BubbleToolPurchaseWindow");
         },
         {"btn_Close"}},
        {"NoStepRequireWindow",
         [](ScreenWalkTest& t) { static_cast<ScreenWalk&>(t).OutOfShots(); },
         {"btn_Close"}},
        {"BubbleFailGameWindow",
         [](ScreenWalkTest& t) {
             auto& w = static_cast<ScreenWalk&>(t);
             // The failure window follows from closing NoStepRequireWindow. That is also why
             // closing that window counts as leaving it in the entry above: another window is on
             // top.
             w.OutOfShots();
             w.TapNamed("NoStepRequireWindow", "btn_Close");
             w.Reach("BubbleFailGameWindow");
         },
         {"btn_Close"}},
        {"BubbleWinGameWindow",
         [](ScreenWalkTest& t) {
             auto& w = static_cast<ScreenWalk&>(t);
             // Opened directly with a ready-made level and numbers, which spares playing a level
             // through to a win.
             ui()->GetBubbleWinGameWindow()->OpenWindow({StackLevel(10), int32_t{2000}, int32_t{1}});
             w.Reach("BubbleWinGameWindow");
         },
         {"btn_Close"}},
        {"NewBubbleIntroduceWindow",
         [](ScreenWalkTest& t) {
             auto& w = static_cast<ScreenWalk&>(t);
             // Level 18 introduces a kind before its first shot.
             w.screen()->OpenWindow({StackLevel(10), int32_t{18}});
             w.Reach("NewBubbleIntroduceWindow");
         },
         {"btn_Close", "btn_OK"}},
        {"EvaluateGameWindow",
         [](ScreenWalkTest& t) {
             auto& w = static_cast<ScreenWalk&>(t);
             ui()->GetEvaluateGameWindow()->OpenWindow({int32_t{-1}});
             w.Reach("EvaluateGameWindow");
         },
         {"btn_NotNow"}},
        {"EvaluateGameWindow",
         [](ScreenWalkTest& t) {
             auto& w = static_cast<ScreenWalk&>(t);
             ui()->GetEvaluateGameWindow()->OpenWindow({int32_t{-1}});
             w.Reach("EvaluateGameWindow");
             // Three stars lead to the advice page.
             w.TapNamed("EvaluateGameWindow", "Star2");
             w.TapNamed("EvaluateGameWindow", "btn_EnjoySubmit");
             w.Reach("EvaluateGameWindow");
             // The advice page belongs to the same window, so the window's name cannot tell the
             // pages apart; its back button being shown does. The test then expects that button to
             // leave the whole window, not just the page.
             ASSERT_NE(
                 ZemraGame::FindShownByName(Window("EvaluateGameWindow")->gameObject(), "btn_MessageBack"),
                 nullptr);
         },
         {"btn_MessageBack"}},
    };
}

// Tries the exits one after another and asks two things: something pressable must remain whichever
// way out is taken, and a close button must also change the top window.
TEST_P(ScreenWalk, BackAndEveryCloseLeaveAScreenWithAPressableButton) {
    const Route route = Routes()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(route.window);
    // Each way out starts from a fresh run that has just reached the window.
    std::vector<std::string> exits = route.closes;
    // The back key is put first under a label that is no object's name; the branch below tells it
    // from a button by this text.
    exits.insert(exits.begin(), "back key");
    for (size_t i = 0; i < exits.size(); ++i) {
        SCOPED_TRACE(exits[i]);
        // The framework has already set up the fixture for the first exit, and it tears down the
        // last one. Only the runs between are switched by hand, so the calls stay paired: with two
        // exits they are SetUp, TearDown, SetUp, TearDown.
        if (i > 0) {
            TearDown();
            SetUp();
        }
        StartLevel(1);
        route.reach(*this);
        // Assertions that fail inside the route return from the helper they are in, so the test
        // has to stop here itself.
        if (HasFatalFailure()) return;
        ASSERT_EQ(TopName(), route.window);
        if (exits[i] == "back key")
            Key();
        else
            TapNamed(route.window, exits[i]);
        // The frames come before the check: asked at once, the window being closed might still be
        // on top with its own buttons and pass for the screen left behind.
        Frames(30);
        EXPECT_TRUE(WaitForPressable()) << "left on " << TopName() << " with nothing to press";
        // The back key may leave the same window on top, as long as something there can be
        // pressed. A close button that stays on its window is a failure.
        if (exits[i] != "back key") {
            EXPECT_NE(TopName(), route.window) << exits[i] << " did not leave";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ScreenWalk,
                         ::testing::Range(0, static_cast<int>(ScreenWalk::Routes().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The index keeps the names unique, which the framework requires:
                             // EvaluateGameWindow is in the list twice, once for each of its
                             // pages.
                             return ScreenWalk::Routes()[static_cast<size_t>(info.param)].window + "_" +
                                    std::to_string(info.param);
                         });

TEST_F(ScreenWalkTest, BackKeyWaitsWhileAnAdvertCoversTheIntroduction) {
    StartWithAdverts(1);
    // A replay of level 18 after the first level of the run: the start interstitial covers the
    // introduction that opens behind it.
    screen()->OpenWindow({StackLevel(10), int32_t{18}});
    // The introduction must be open and the advert in front at the same time; otherwise the key
    // press below would prove nothing.
    ASSERT_TRUE(WaitUntil([] { return IsOpen("NewBubbleIntroduceWindow"); }, 300));
    ASSERT_NE(ads->overlay(), nullptr) << "no interstitial in front";
    Key();
    // Ten frames give a late reaction time to show before the window is checked.
    Frames(10);
    EXPECT_TRUE(IsOpen("NewBubbleIntroduceWindow")) << "the back key acted behind the advert";

    // Nothing is pressed to dismiss the advert; the test waits for it to go. The same key must
    // then close the introduction, which shows that it was held back by the advert and not simply
    // without effect.
    ASSERT_TRUE(WaitUntil([this] { return ads->overlay() == nullptr; }, 600));
    Frames(5);
    Key();
    EXPECT_TRUE(WaitUntil([] { return !IsOpen("NewBubbleIntroduceWindow"); }, 60));
    EXPECT_TRUE(WaitUntil([this] { return game()->IsCanShoot(); }, 120));
}

TEST_F(ScreenWalkTest, TheBannerCoversNothingOfTheGameScreenAndGivesItsRoomBack) {
    StartWithAdverts(1);
    ASSERT_TRUE(WaitUntil([this] { return ads->banner() != nullptr; }, 60));
    Frames(2);
    // The banner's first child is the strip that is measured, not the object that holds it.
    engine::GameObject* strip = ads->banner()->children().front().get();
    const engine::Rect banner = DesignRect(*strip);
    EXPECT_FLOAT_EQ(banner.height, DesktopAds::kBannerHeight);

    // Everything drawn for the player by the launcher and the tools bar, and every button.
    const auto covered = [&](const engine::Rect& band) {
        std::vector<std::string> out;
        WindowBase* game = Window("GameScreen");
        // A std::function because the visitor calls itself. `inBars` is handed down, so everything
        // below "Shooter" or "ToolBar" counts as part of the bars, however deep.
        std::function<void(engine::GameObject&, bool)> visit = [&](engine::GameObject& o, bool inBars) {
            if (!o.activeInHierarchy()) return;
            const bool bars = inBars || o.name() == "Shooter" || o.name() == "ToolBar";
            const auto* graphic = o.GetComponent<engine::Graphic>();
            // Within the bars any enabled graphic must stay clear, elsewhere on the screen only
            // buttons. Other graphics, such as a backdrop, may reach under the banner.
            const bool shows = (bars && graphic != nullptr && graphic->enabled()) ||
                               o.GetComponent<engine::Button>() != nullptr;
            const engine::Rect r = DesignRect(o);
            if (shows && r.width > 0.f && r.height > 0.f && Overlap(r, band)) out.push_back(o.name());
            for (const auto& child : o.children())
                visit(*child, bars);
        };
        visit(*game->gameObject(), false);
        return out;
    };
    // Comparing with an empty list instead of asking whether it is empty makes a failure print the
    // names of the covered objects.
    EXPECT_EQ(covered(banner), std::vector<std::string>{});
    // The launcher's bubble rose with its launcher: it still sits on its place.
    auto* shooter = screen()->uiGroup->shooterUI;
    ASSERT_NE(shooter->currentBubble, nullptr);
    // Both places are world positions and are converted to design units before comparing, so the
    // tolerance of 1 means one design unit.
    const engine::Vector3 place = shooter->GetBubbleSetPos(true);
    const engine::Vector3 bubble = shooter->currentBubble->transform().position();
    EXPECT_NEAR(engine::DesignSpace::WorldToDesign(bubble.xy()).y,
                engine::DesignSpace::WorldToDesign(place.xy()).y, 1.f);

    // Without the banner the bars go back down to the edge.
    const float toolsY =
        DesignRect(*ZemraGame::FindShownByName(Window("GameScreen")->gameObject(), "Tool_Bomb")).y;
    ZemraGame::GameManager::Instance()->GetSDKManager()->HideBanner();
    // The bars are measured again after two frames, so the layout has had time to follow the
    // hidden banner.
    Frames(2);
    const float loweredY =
        DesignRect(*ZemraGame::FindShownByName(Window("GameScreen")->gameObject(), "Tool_Bomb")).y;
    // The bars must drop by the banner's full height, no more and no less. If the banner were 150
    // high, a tool at y 200 would have to end at 50.
    EXPECT_FLOAT_EQ(toolsY - loweredY, DesktopAds::kBannerHeight);
}

TEST_F(ScreenWalkTest, ToolsDoNothingWhileTheLevelThreeGuideRuns) {
    StartLevel(3);
    // The player's current level is set before the screen opens again, so that opening level 3
    // already finds it. The assertion on isL3NewGuide below makes sure the guide runs; without it
    // the tool presses would test nothing.
    player().nowPlayLevel = 3;
    screen()->OpenWindow({game()->nowLevelCFG, int32_t{3}});
    ASSERT_TRUE(WaitUntil([this] { return game()->IsCanShoot(); }, 600));
    auto* shooter = screen()->uiGroup->shooterUI;
    ASSERT_TRUE(shooter->isL3NewGuide);
    // Kept as an address: a swap is recognised by another bubble object being current, even if it
    // had the same colour.
    const auto* current = shooter->currentBubble;

    // The four presses share one guide, so each is made in the state the one before left. All of
    // it must be unchanged: the top window, the guide, the bubble and the shoot type.
    for (const char* tool : {"Tool_Bomb", "Tool_Thunder", "Tool_RainBow", "Tool_Rocket"}) {
        SCOPED_TRACE(tool);
        TapNamed("GameScreen", tool);
        Frames(20);
        EXPECT_EQ(TopName(), "GameScreen") << "a tool opened " << TopName();
        EXPECT_TRUE(shooter->isL3NewGuide) << "a tool press ended the guide";
        EXPECT_EQ(shooter->currentBubble, current) << "a tool press swapped the bubbles";
        EXPECT_EQ(shooter->shootType, ZemraGame::Games::ShootType::Normal);
    }
    // The first press elsewhere swaps and ends the guide.
    TapAt({540.f, 1100.f});
    // Positive counterpart to the loop: the guide does react to a press away from the tools, so
    // the unchanged state above was not due to dead input.
    Frames(40);
    EXPECT_FALSE(shooter->isL3NewGuide);
    EXPECT_NE(shooter->currentBubble, current);
}

}  // namespace
}  // namespace gameplaytest
