/*
 * Drives a real ShooterController with queued pointer events and records what it does. SetUp
 * builds the field, wires BubbleGame to two probes and collects fired shots in shots; a test then
 * places pieces, aims through Press, Drag and Release, and reads the controller's fields.
 * Pointers, walls and cells are given in design units, while the controller's results are in world
 * units, so design x 540 is world 5.4. The canvas scale, the cell locator and the event system are
 * global, so TearDown has to undo what SetUp did to them.
 */
#pragma once
// A small play field for the aiming controller, laid out as the game runs it: a root canvas at
// 0.01 world units per design unit, a board container hanging from design y 1700 with a ceiling
// inside it, side walls at design x 0 and 1080, a real level controller with pooled pieces, and
// the controller built from its template with two launcher anchors and a dot pool.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/DesignCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputComponents.h"
#include "shooting/ShootingFixture.h"
#include "src/board/BubbleUtils.h"
#include "src/save/PlayerDataAsset.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/BubbleGame.h"
#include "src/shooting/BubblePointController.h"
#include "src/shooting/BubblePointObj.h"
#include "src/shooting/IToolBar.h"
#include "src/shooting/ShooterController.h"

namespace shootingtest {

// Stands in for the HUD and counts the fade calls. The counters also move on calls made outside
// the step under test, so a test compares with an earlier reading or resets them first.
struct HudProbe : engine::Cloneable<HudProbe>, IGameHud {
    int topFadeShown = 0;
    int topFadeHidden = 0;
    void AddBallCount(int32_t) override {}
    void ShowTopFade() override { ++topFadeShown; }
    void HideTopFade() override { ++topFadeHidden; }
};

// Progress values are kept in call order, so a test can tell a bar that was never touched (an
// empty list) from one that was set to zero (a list holding 0).
struct ToolBarProbe : engine::Cloneable<ToolBarProbe>, IToolBar {
    int flashes = 0;
    std::vector<float> bombProgress, rocketProgress;
    void Init(std::function<void(ZemraGame::ToolType)>) override {}
    void NewGameInit(int32_t) override {}
    void FlashUI() override { ++flashes; }
    void SetBombProgress(float p) override { bombProgress.push_back(p); }
    void SetRocketProgress(float p) override { rocketProgress.push_back(p); }
};

class AimFixture : public ShootingFixture {
protected:
    static constexpr float kBoardTop = 1700.f;  // design y of the ceiling's face
    // Places Anchor0 in the template and is also the origin of Toward, so moving it shifts the
    // aims along with the launcher. The contact points written out in the tests assume (540, 300).
    static constexpr engine::Vector2 kLauncher{540.f, 300.f};
    static constexpr float kWorldPerDesign = 0.01f;

    void SetUp() override {
        ShootingFixture::SetUp();
        engine::RegisterInputComponents();
        previousScale_ = engine::DesignSpace::worldPerDesign();
        engine::DesignSpace::SetWorldPerDesign(kWorldPerDesign);
        auto& events = engine::EventSystem::Instance();
        events.Reset();
        events.Install();

        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // The pivot is the top left corner, so the board hangs down from y 1700 and cell positions
        // inside it have a negative y.
        board = Node("Board", canvas, {0.f, 0.f}, {0.f, 1.f}, {0.f, kBoardTop}, {1080.f, 1500.f});
        // Walls are given by their centre, and the inner faces are what matters: the ceiling's is
        // at 1700 + 100 - 100 = 1700, the left one at -100 + 100 = 0 and the right one at 1180 -
        // 100 = 1080.
        Wall("TopWall", board, {0.f, 1.f}, {540.f, 100.f}, {1080.f, 200.f});
        Wall("LeftWall", canvas, {0.f, 0.f}, {-100.f, 960.f}, {200.f, 3840.f});
        Wall("RightWall", canvas, {0.f, 0.f}, {1180.f, 960.f}, {200.f, 3840.f});
        locator = Node("Locator", board, {0.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f});
        BubbleUtils::SetLocation(locator);

        // Both probes must exist before the shooter is built, because its template finds them
        // through the sibling paths ../Hud and ../Tools.
        hud = engine::GameObject::Create("Hud", canvas)->AddComponent<HudProbe>();
        tools = engine::GameObject::Create("Tools", canvas)->AddComponent<ToolBarProbe>();
        engine::GameObject* shooter = engine::PrefabBuilder::Build(ShooterTemplate(), canvas);
        aim = shooter->GetComponent<ShooterController>();

        bg.Init(
            &board->transform(), &effects->transform(), &falling->transform(), &fireworks->transform(), hud,
            aim, nullptr,
            [this](engine::Vector2 w) {
                // Gives a world point in board coordinates, measured from the top left corner:
                // world (5.4, 17) becomes (540, 0).
                return board->transform().InverseTransformPoint({w.x, w.y, 0.f}).xy();
            },
            [this](BubbleBaseType type) { return game.sprites.GetSprite(type); }, nullptr);
        bg.playerData = &player;
        bg.isCanShoot = true;
        bg.isGameOver = false;
        BubbleLevelCFG cfg;
        // All-zero data leaves the board empty, so a shot reaches the ceiling unless a test puts a
        // piece in its way with Place.
        cfg.bubbleData.assign(44 * 12, 0);
        bg.level.NewLevel(cfg);
        aim->bubbleGame = &bg;
        // The launcher bubble gives the dots their colour; as on the launcher, its collider is off.
        aim->currentBubble = bg.GetNewBubble(BubbleBaseType::Green, &canvas->transform());
        aim->currentBubble->SetColliderEnable(false);
        // The handler only stores a copy of the shot. No piece flies or lands, so the board stays
        // as the test laid it out.
        aim->onBubbleShoot = [this](const ShootInfo& info) { shots.push_back(info); };
    }

    void TearDown() override {
        BubbleUtils::SetLocation(nullptr);
        bg.factory.reset();
        engine::EventSystem::Instance().Reset();
        ShootingFixture::TearDown();
        // Restored last, so that the base tear-down still runs at the scale the field was built
        // with.
        engine::DesignSpace::SetWorldPerDesign(previousScale_);
    }

    // References are paths from the node that holds them: a dot means the node itself, and ../
    // leads to its siblings under the canvas. The spelling btn_CancleTool must be the same in the
    // key, the path and the child's name, although the C++ field is spelled differently.
    static nlohmann::json ShooterTemplate() {
        using nlohmann::json;
        auto anchor = [](const char* name, float x, float y) {
            return json{{"name", name},
                        {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pos", {x, y}}}}};
        };
        // Inactive, so the pattern that the dots are made from does not itself appear on the
        // field.
        json dot = {{"name", "PointTemplate"},
                    {"active", false},
                    {"rect", {{"size", {24, 24}}}},
                    {"components",
                     {{{"type", "Image"}, {"sprite", "Fx_AimDot"}},
                      {{"type", "BubblePointObj"}, {"img_Point", "."}}}}};
        // The colours differ by piece type so that a wrong choice shows. color_Bomb mixes number
        // lists with a hex string to cover both notations.
        json points = {{"name", "Points"},
                       {"components",
                        {{{"type", "BubblePointController"},
                          {"pointObj", "PointTemplate"},
                          {"color_RedBubble", {1, 0, 0, 1}},
                          {"color_YellowBubble", {1, 1, 0, 1}},
                          {"color_BlueBubble", {0, 0, 1, 1}},
                          {"color_GreenBubble", {0, 1, 0, 1}},
                          {"color_PurpleBubble", {1, 0, 1, 1}},
                          {"color_CyanBubble", {0, 1, 1, 1}},
                          {"color_Bomb", {{1, 0.5, 0, 1}, {1, 0.2, 0, 1}, "#FFFFFF"}},
                          {"color_Thunder", {{0.5, 0.5, 1, 1}}},
                          {"color_RainBow", {{1, 0, 0, 1}, {0, 1, 0, 1}}},
                          {"color_Rocket", {{1, 1, 1, 1}}}}}},
                       {"children", {dot}}};
        json cancel = {{"name", "btn_CancleTool"}, {"components", {{{"type", "Button"}}}}};
        return json{
            {"name", "Shooter"},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0, 0}}, {"pos", {0, 0}}}},
            {"components",
             {{{"type", "ShooterController"},
               {"currentToNextPos", {"Anchor0", "Anchor1"}},
               {"pointController", "Points"},
               {"toolController", "../Tools"},
               {"uiGroup", "../Hud"},
               {"btn_CancleTool", "btn_CancleTool"},
               {"currentBubbleScale", 1.1},
               {"nextBubbleScale", 0.5},
               {"currentToolScale", 0.9}}}},
            {"children",
             {anchor("Anchor0", kLauncher.x, kLauncher.y), anchor("Anchor1", 400.f, 260.f), points, cancel}}};
    }

    // One point serves as both anchors, so the size is taken as given and the position runs from
    // that point to the pivot.
    static engine::GameObject* Node(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                                    engine::Vector2 pivot, engine::Vector2 pos, engine::Vector2 size) {
        engine::GameObject* o = engine::GameObject::Create(name, parent);
        engine::RectTransform& t = o->transform();
        t.anchorMin = t.anchorMax = anchor;
        t.pivot = pivot;
        t.sizeDelta = size;
        t.SetAnchoredPosition(pos);
        return o;
    }
    // The name is also used as the layer, and the side walls carry the same strings that
    // GetOtherWallName accepts.
    static void Wall(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                     engine::Vector2 centre, engine::Vector2 size) {
        engine::GameObject* o = Node(name, parent, anchor, {0.5f, 0.5f}, centre, size);
        o->SetLayer(name);
        o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    }

    // Fills the level table and moves the piece to the matching spot. The two must agree, since
    // the ray meets the collider while rows, highlights and target cells come from the table.
    Bubble* Place(int row, int column, BubbleBaseType type1, BubbleBaseType type4 = BubbleBaseType::None) {
        Bubble* b = bg.factory->GetBubble(type1, BubbleBaseType::None, BubbleBaseType::None, type4);
        b->row = row;
        b->column = column;
        bg.level.SetBubble(row, column, b);
        b->transform().localScale = engine::Vector3::One();
        b->transform().SetAnchoredPosition(BubbleUtils::GetBubbleLocalPos(row, column).xy());
        return b;
    }

    // Design positions: the launcher as the controller sees it, and a point `r` away at `degrees`.
    engine::Vector2 Launcher() const {
        // Reads the anchor through world space instead of returning kLauncher, so it also checks
        // the scale and the parent chain.
        return engine::DesignSpace::WorldToDesign(aim->currentToNextPos[0]->position().xy());
    }
    // Angles run counter-clockwise from the right, with 90 straight up. The long default radius
    // keeps flat aims well above the height limit: 3 degrees at 2000 is still 105 units up, so
    // only the angle can refuse it.
    engine::Vector2 Toward(double degrees, double r = 2000.0) const {
        const double rad = degrees * 3.14159265358979323846 / 180.0;
        return {kLauncher.x + static_cast<float>(r * std::cos(rad)),
                kLauncher.y + static_cast<float>(r * std::sin(rad))};
    }
    // A design point as world units.
    static engine::Vector3 World(float x, float y) { return {x * kWorldPerDesign, y * kWorldPerDesign, 0.f}; }

    // Queues only; the controller sees nothing until a frame runs. Two pushes before one frame
    // therefore arrive together.
    void Push(engine::InputEvent e) { engine::EventSystem::Instance().queue().Push(std::move(e)); }
    void Press(engine::Vector2 p) {
        Push(engine::InputEvent::Down(p));
        Frames(1);
    }
    void Drag(engine::Vector2 p) {
        // Release lifts the pointer here. Press does not store its point, so a release without a
        // drag lifts at the previous drag's position.
        last_ = p;
        Push(engine::InputEvent::Move(p));
        Frames(1);
    }
    void Release() {
        Push(engine::InputEvent::Up(last_));
        Frames(1);
    }
    // Press beside the launcher, then one held frame at `p`.
    void AimAt(engine::Vector2 p) {
        Press(kLauncher);
        Drag(p);
    }
    // Returned in pool order, which is also the order along the path. The pointers belong to the
    // pool, and a later aim moves or hides the same dots.
    std::vector<BubblePointObj*> VisibleDots() const {
        std::vector<BubblePointObj*> out;
        for (int i = 0; i < aim->pointController->PointCount(); ++i)
            if (BubblePointObj* d = aim->pointController->GetPoint(i); d->gameObject()->activeSelf())
                out.push_back(d);
        return out;
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* board = nullptr;
    engine::GameObject* locator = nullptr;
    HudProbe* hud = nullptr;
    ToolBarProbe* tools = nullptr;
    ShooterController* aim = nullptr;
    // Declared before bg, which keeps a pointer to it, so the player is destroyed after the game
    // that reads it.
    ZemraGame::PlayerDataAsset player;
    BubbleGame bg;
    std::vector<ShootInfo> shots;

private:
    float previousScale_ = 1.f;
    engine::Vector2 last_{};
};

}  // namespace shootingtest
