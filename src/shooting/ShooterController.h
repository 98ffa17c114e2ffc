#pragma once
// The aiming controller of the game screen: turns the player's press, drag and release into a
// shot (rays through the physics world, wall bounces, cell correction, the dotted guide and the
// tool highlight), and presents the launcher: the current and next bubbles, tool mode with its
// cancel button, the end-of-level launch of the remaining shots and the guides of levels 1, 3
// and 4.
//
// Aiming lives in ShooterAim.cpp, the launcher and tool mode in
// ShooterLauncher.cpp and the guides in ShooterGuide.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "src/board/BubbleUtils.h"
#include "src/board/ShootType.h"
#include "src/save/PlayerDataAsset.h"
#include "src/shooting/ShootInfo.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/UIClickHelper.h"

namespace engine {
class Button;
class Text;
struct RaycastHit2D;
}  // namespace engine

namespace ZemraGame::Games {

class BaseBubble;
class Bubble;
class BubbleGame;
class BubbleLevelInfo;
class BubblePointController;
class IGameHud;
class IToolBar;
class ShootToolBubble;

class ShooterController : public engine::Cloneable<ShooterController, UIClickHelper> {
public:
    static constexpr float MaxAngle = 5.f;           // degrees off the horizontal that are refused
    static constexpr float kPressThreshold = 84.f;   // design units above the launcher
    static constexpr float kRecomputeAngle = 0.35f;  // degrees
    static constexpr float kRayLength = 100.f;       // world units
    static constexpr float rocketRange = 96.f;       // board units from the rocket's aim line
    static constexpr int kToolAudio = 36;

    // Aiming (see the Aim source).
    ShootType shootType = ShootType::Normal;
    std::vector<engine::RectTransform*> currentToNextPos;  // 0: current bubble, last: next bubble
    bool isMouseDown = false;
    bool isUserPressing = false;
    bool dotsHidden = true;
    bool hitDetected = false;
    float lastAngle = -1.f;  // -1000: no current aim
    engine::Vector3 direction{};
    std::vector<engine::Vector3> hitsPoint;  // world contact points of the current path
    engine::Vector3 hitPos{}, colliderPos{}, endPos{}, correctPos{};
    int32_t nowCorrectRow = -1;
    int32_t nowCorrectColumn = -1;
    std::vector<BaseBubble*> lightBubble;
    std::vector<BaseBubble*> rocketBubble;
    ShootInfo shootInfo;
    std::function<void(const ShootInfo&)> onBubbleShoot;
    std::function<void()> onClickChangeBall;
    BubbleGame* bubbleGame = nullptr;
    BubblePointController* pointController = nullptr;

    // Launcher and tool mode (see the Launcher source).
    engine::RectTransform* trans_ShootParents = nullptr;
    engine::GameObject* obj_UITools = nullptr;
    engine::GameObject* obj_ClickChange = nullptr;
    engine::Button* btn_CancelTool = nullptr;
    engine::Text* txt_Cancel = nullptr;
    engine::Text* txt_ReduceCount = nullptr;
    engine::RectTransform* rect_Bubbles = nullptr;
    float currentBubbleScale = 1.f;
    float nextBubbleScale = 0.6f;
    float currentToolScale = 1.f;
    IToolBar* toolController = nullptr;
    IGameHud* uiGroup = nullptr;  // the heads-up display of the same screen
    Bubble* currentBubble = nullptr;
    Bubble* nextBubble = nullptr;
    ShootToolBubble* nowToolBubble = nullptr;
    int32_t nowRealGameID = 0;

    // Guides (see the Guide source).
    bool isL1NewGuide = false;
    bool isL1NewGuide2 = false;
    bool isL3NewGuide = false;
    bool isL4NewGuide = false;
    engine::Vector2 level1GuideL{}, level1GuideR{};
    engine::RectTransform* levelVTransTarget = nullptr;
    engine::Sequence guideSeq;
    engine::GameObject* obj_Arrow = nullptr;
    engine::RectTransform* trans_Guide4APos = nullptr;
    engine::RectTransform* trans_Guide4BPos = nullptr;
    engine::GameObject* obj_Hand = nullptr;

    // Child paths of the fields above, read from the screen template and resolved on wake.
    TemplatePaths paths;
    std::vector<std::string> pendingAnchors;

    ShooterController() = default;
    ShooterController(const ShooterController& other);
    void Awake() override;
    void Update() override;

    // --- Aiming ---
    // Clears the path, then casts the rocket ray or the normal ray from `startPos`.
    void ColliderCheck(engine::Vector3 startPos, engine::Vector3 dir);
    // While one lives, the aim takes the board for standing still: the centre and piece of each
    // bubble its rays hit, the free cells around it and each cell's scene position are looked up
    // once, for a planner trying many aims in a row. Nothing may move while it lives.
    class SteadyBoard {
    public:
        explicit SteadyBoard(ShooterController& aim) : aim_(aim) { ++aim_.steadyDepth_; }
        ~SteadyBoard() {
            if (--aim_.steadyDepth_ == 0) aim_.hitMemo_.clear();
        }
        SteadyBoard(const SteadyBoard&) = delete;
        SteadyBoard& operator=(const SteadyBoard&) = delete;

    private:
        ShooterController& aim_;
        BubbleUtils::CellPositionMemo cells_;
    };
    void DrawDotsLine();
    void SetBubbleLight(bool isState);
    void HideDotsAndLight();
    void ShowDots();
    void SetPointState(bool f);
    const std::vector<BaseBubble*>& GetRocketLightBubble() const { return rocketBubble; }
    // Bottom-board pieces (ice excepted) within rocketRange of the line from p1 to p2, board units.
    static std::vector<BaseBubble*> RocketCorridor(const BubbleLevelInfo& level, engine::Vector2 p1,
                                                   engine::Vector2 p2);
    static std::string GetOtherWallName(const std::string& wallName);
    static bool IsCheck(float a, float b);
    // Completes the shot record, pays for a tool and hands the shot to the turn flow.
    void ShootBubble(ShootInfo& info);

    // --- Launcher and tool mode ---
    void Init(std::function<void(const ShootInfo&)> onShoot, std::function<void()> onClickChange,
              BubbleGame* game);
    void NewGameInit(int32_t realGameID);
    void InitBubble(Bubble* b, bool isCurrent);
    engine::Vector3 GetBubbleSetPos(bool isCurrent) const;
    std::vector<engine::Vector3> GetExchangePath(bool isForward) const;
    void FlashBubbleColor(const std::vector<Bubble*>& bubbles);
    void SetReduceCount(int32_t count);
    void InitShootType(ShootType type, std::function<void()> OnAniEnd);
    void OnClickTool(ToolType toolType);
    void CheckIsShowTips(int32_t nowRealID, ToolType type);
    void FlashTool(ToolType buyType);
    void OnCancelClickTool();
    void EndGameTopAni();

    // --- Guides ---
    void ShowNewGuide();
    // Ends the first stage of the level-1 guide (the first press above the launcher).
    void EndL1FirstStage();
    void EndL3Guide();
    void EndL4Guide();

private:
    // Aiming steps of one frame; false when the frame's input is taken by a guide.
    bool UpdateGuides();
    void UpdateAim();
    // Category bits of the layers the aim casts against, looked up again when the layer table
    // changes.
    struct AimLayers {
        unsigned revision = 0;
        bool known = false;
        uint32_t bubble = 0, leftWall = 0, rightWall = 0, topWall = 0;
    };
    const AimLayers& Layers();
    // What the aim needs of a collider it hit: its centre (z 0), its board piece and, once asked
    // for, the cells a shot touching that piece may rest in.
    struct HitTarget {
        engine::Vector3 centre;
        const BaseBubble* bubble = nullptr;
        bool stayKnown = false;
        std::vector<BubbleUtils::StayPosInfo> stay;
    };
    // Kept while the board stands still; otherwise valid until the next call.
    HitTarget& TargetOf(const engine::RaycastHit2D& hit);
    void NormalRay(engine::Vector3 startPos, engine::Vector3 dir);
    // `leftNext`: the wall the path bounces off next is the left one.
    void Bounce(engine::Vector3 contact, engine::Vector3 dir, bool leftNext);
    void RocketRay(engine::Vector3 startPos, engine::Vector3 dir);
    // The end of a path: the free cell next to the bubble hit, or the ceiling's row-0 cell.
    void StopAtBubble(HitTarget& target);
    void StopAtCeiling();
    // World position of launcher anchor `index` (z 0); the origin when it is missing.
    engine::Vector3 AnchorWorld(size_t index) const;
    // The analytics click of a tool shot, sent before the shot spends a free tool.
    void ReportToolShot() const;

    // Launcher and guide helpers (see the Launcher and Guide sources).
    engine::RectTransform* FallingLayer() const;
    void PlaceOnFallingLayer(Bubble* b) const;
    void ReturnToolBubble();
    // Keeps the level-1 / level-4 aim on the moving target; false while the guide holds the frame.
    // Whether the object under the design point belongs to the tools bar.
    bool IsOnToolsBar(engine::Vector2 design) const;
    bool UpdateMovingGuide(engine::RectTransform* target, void (ShooterController::*end)());
    void StartGuideLoop(engine::RectTransform& target, engine::Vector3 a, engine::Vector3 b);
    engine::TweenHandle cancelTween_;
    int cancelListener_ = 0;
    AimLayers layers_;
    int steadyDepth_ = 0;
    std::unordered_map<const engine::GameObject*, HitTarget> hitMemo_;
    HitTarget target_;
};

}  // namespace ZemraGame::Games
