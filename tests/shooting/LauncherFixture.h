/*
 * Wires up a playable launcher for each test and turns a test's steps into frames and input
 * events. SetUp fills the controller's fields and then hands it to BubbleGame::Init; StartLevel,
 * FillLauncher and Place prepare a situation, while Press and Release queue an event and run a
 * frame. Requests to the display and the tools bar end up in `hud` and `tools`. SetUp and TearDown
 * also change the event system and the design scale, which are global, so an override must call
 * these versions.
 */
#pragma once
// A real level controller on a real aiming controller whose launcher is set up by hand: three
// anchors, the launcher parent, the cancel button with its caption, the shots-left text, the
// guide objects, a recording tools bar and a recording heads-up display.
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/DesignCanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "shooting/ShootingFixture.h"
#include "src/save/PlayerDataAsset.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/BubbleGame.h"
#include "src/shooting/IToolBar.h"
#include "src/shooting/ShooterController.h"

namespace shootingtest {

struct TipHud : IGameHud {
    std::vector<std::tuple<int32_t, bool, bool>> tips;  // id, disappears by itself, forced
    // Counts calls, whether or not a tip was showing.
    int hides = 0;
    void AddBallCount(int32_t) override {}
    void ShowInfoTips(int32_t id, bool isAutoDisappear, bool isSureShow) override {
        tips.emplace_back(id, isAutoDisappear, isSureShow);
    }
    void HideInfoTips() override { ++hides; }
};

struct RecordingToolBar : IToolBar {
    std::function<void(ZemraGame::ToolType)> onClick;
    std::vector<int32_t> levels;
    int flashes = 0;
    void Init(std::function<void(ZemraGame::ToolType)> onClickTool) override {
        // Keeping the callback lets a test click a tool by calling `onClick`. It is empty until a
        // controller passes one in.
        onClick = std::move(onClickTool);
    }
    void NewGameInit(int32_t levelID) override { levels.push_back(levelID); }
    void FlashUI() override { ++flashes; }
    void SetBombProgress(float) override {}
    void SetRocketProgress(float) override {}
};

class LauncherFixture : public ShootingFixture {
protected:
    // World positions of the three launcher anchors: current, the swap route's middle, next.
    static constexpr engine::Vector3 kAnchors[] = {{5.4f, 3.f, 0.f}, {6.6f, 2.4f, 0.f}, {7.6f, 2.8f, 0.f}};

    void SetUp() override {
        ShootingFixture::SetUp();
        // 100 design units make one world unit, so anchors in world units and presses in design
        // units can be compared through LauncherDesign. TearDown sets the scale back to 1.
        engine::DesignSpace::SetWorldPerDesign(0.01f);
        engine::EventSystem::Instance().Reset();
        engine::EventSystem::Instance().Install();

        aimObj = engine::GameObject::Create("Aim");
        aim = aimObj->AddComponent<ShooterController>();
        // The order counts: the first anchor is the current slot and the last is the next slot.
        // The anchors become children of `launcher`, so a search through its children meets them
        // as well as bubbles.
        for (engine::Vector3 p : kAnchors) {
            auto* anchor = engine::GameObject::Create("Anchor", launcher);
            anchor->transform().SetPosition(p);
            aim->currentToNextPos.push_back(&anchor->transform());
        }
        aim->trans_ShootParents = &launcher->transform();
        aim->obj_UITools = engine::GameObject::Create("Tools", aimObj);
        aim->obj_ClickChange = engine::GameObject::Create("Swap", aimObj);
        cancel = engine::GameObject::Create("Cancel", aimObj);
        aim->btn_CancelTool = cancel->AddComponent<engine::Button>();
        aim->txt_Cancel = engine::GameObject::Create("CancelCaption", cancel)->AddComponent<engine::Text>();
        // A marker text, so that a test can tell whether Init replaced the caption.
        aim->txt_Cancel->SetText("caption");
        aim->txt_ReduceCount = engine::GameObject::Create("ShotsLeft", aimObj)->AddComponent<engine::Text>();
        aim->toolController = &tools;
        aim->uiGroup = &hud;
        aim->levelVTransTarget = &engine::GameObject::Create("GuideTarget", aimObj)->transform();
        aim->obj_Arrow = engine::GameObject::Create("Arrow", aimObj);
        // Arrow and hand start hidden, so a test that finds one active knows a guide switched it
        // on.
        aim->obj_Arrow->SetActive(false);
        aim->obj_Hand = engine::GameObject::Create("Hand", aimObj);
        aim->obj_Hand->SetActive(false);
        aim->trans_Guide4APos = &engine::GameObject::Create("HandA", aimObj)->transform();
        aim->trans_Guide4APos->SetPosition({2.f, 9.f, 0.f});
        aim->trans_Guide4BPos = &engine::GameObject::Create("HandB", aimObj)->transform();
        aim->trans_Guide4BPos->SetPosition({8.f, 11.f, 0.f});

        // Comes after the fields above are filled, because it receives `aim`.
        bg.Init(
            &boardObj->transform(), &effects->transform(), &falling->transform(), &fireworks->transform(),
            &hud, aim, nullptr, nullptr, [this](BubbleBaseType type) { return game.sprites.GetSprite(type); },
            nullptr);
        bg.playerData = &player;
        BubbleLevelCFG cfg;
        // 528 zero cells: tests count on a board that starts empty and add their own bubbles with
        // Place.
        cfg.bubbleData.assign(44 * 12, 0);
        bg.level.NewLevel(cfg);
        bg.isGameOver = false;
        bg.isCanShoot = true;
        bg.isCanClickTool = true;
    }
    void TearDown() override {
        bg.factory.reset();
        engine::EventSystem::Instance().Reset();
        engine::DesignSpace::SetWorldPerDesign(1.f);
        ShootingFixture::TearDown();
    }

    // Plays level `level` as the player's current level.
    void StartLevel(int32_t level) {
        // Both levels are set to the same number. A replay, where they differ, has to call
        // NewGameInit directly.
        player.nowPlayLevel = level;
        aim->NewGameInit(level);
    }
    Bubble* LauncherBubble(BubbleBaseType type) { return bg.GetNewBubble(type, &launcher->transform()); }
    // Fills the launcher with a red current and a yellow next bubble.
    void FillLauncher() {
        // `current` and `next` keep pointing at these bubbles after the controller has let go of
        // them, so tests can still inspect them.
        current = LauncherBubble(BubbleBaseType::Red);
        next = LauncherBubble(BubbleBaseType::Yellow);
        aim->InitBubble(current, true);
        aim->InitBubble(next, false);
    }
    Bubble* Place(int row, int column, BubbleBaseType type, engine::Vector3 world = {}) {
        Bubble* b =
            bg.factory->GetBubble(type, BubbleBaseType::None, BubbleBaseType::None, BubbleBaseType::None);
        b->row = row;
        b->column = column;
        // The world position is independent of row and column and defaults to the origin; a test
        // that reads positions must pass its own.
        b->transform().SetPosition(world);
        bg.level.SetBubble(row, column, b);
        return b;
    }
    // A press of the primary pointer at design point `p`, seen by the next frame.
    static void Press(engine::Vector2 p) {
        // Each press costs one frame, which counts towards any animation being timed. It stays
        // down until Release.
        engine::EventSystem::Instance().queue().Push(engine::InputEvent::Down(p));
        Frames(1);
    }
    static void Release(engine::Vector2 p) {
        engine::EventSystem::Instance().queue().Push(engine::InputEvent::Up(p));
        Frames(1);
    }
    static engine::Vector2 LauncherDesign() { return engine::DesignSpace::WorldToDesign(kAnchors[0].xy()); }
    // Lets a test ask later what became of a piece without keeping it alive.
    static std::weak_ptr<engine::Component> Weak(engine::Component* c) { return c->weak_from_this(); }
    static float ScaleOf(const engine::Component* c) { return c->transform().localScale.x; }

    // Members are destroyed in reverse order, so `bg` goes before the `hud`, `tools` and `player`
    // it was given or reaches through `aim`.
    TipHud hud;
    RecordingToolBar tools;
    ZemraGame::PlayerDataAsset player;
    BubbleGame bg;
    engine::GameObject* aimObj = nullptr;
    engine::GameObject* cancel = nullptr;
    ShooterController* aim = nullptr;
    Bubble* current = nullptr;
    Bubble* next = nullptr;
};

}  // namespace shootingtest
