/*
 * Turns a held pointer into an aim path, a target cell, guide dots and lit bubbles, and its
 * release into a shot. Update lets this happen only while the game accepts shots; UpdateAim then
 * reads the pointer and, when the angle has changed enough, casts the rays before it lights
 * bubbles and draws dots. Those last two steps read the hitsPoint, correctPos and cell that the
 * ray functions leave behind. hitDetected tells whether that result may be shot, and ShootBubble
 * copies it into the record handed to onBubbleShoot.
 */
#include "src/shooting/ShooterController.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QuerySnapshot.h"
#include "engine/platform/Log.h"
#include "engine/render/DesignCanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "src/app/GameManager.h"
#include "src/board/BaseBubble.h"
#include "src/board/BubbleRule.h"
#include "src/board/BubbleUtils.h"
#include "src/save/PlayerDataAsset.h"
#include "src/shooting/BubbleGame.h"
#include "src/shooting/BubblePointController.h"
#include "src/shooting/BubblePointObj.h"
#include "src/shooting/IGameHud.h"
#include "src/shooting/IToolBar.h"
#include "src/shooting/ShootToolBubble.h"
#include "src/shooting/ShootingServices.h"

namespace ZemraGame::Games {

namespace {

using engine::Vector2;
using engine::Vector3;

// Lies far outside the 0 to 180 degrees of a real aim, so the next accepted angle makes IsCheck
// ask for a new path.
constexpr float kNoAim = -1000.f;
constexpr float kDotSpacing = 0.3f;  // world units between two guide dots
// The launcher's screen position comes back from world space with float error; a press right at
// the threshold (or an aim right at the angle limit) must still be refused.
constexpr float kPressTolerance = 1e-3f;  // design units
constexpr float kAngleTolerance = 1e-3f;  // degrees
// Walls and ceiling enclose the field, so a real path ends after a few bounces; this only stops a
// broken scene from spinning forever.
constexpr int kMaxBounces = 256;

const std::string kBubbleLayer = "Bubble";
const std::string kLeftWall = "LeftWall";
const std::string kRightWall = "RightWall";
const std::string kTopWall = "TopWall";

engine::RaycastHit2D Cast(Vector3 from, Vector3 dir, uint32_t layerMask) {
    return engine::PhysicsWorld::Instance().Raycast(from.xy(), dir.xy(), ShooterController::kRayLength,
                                                    layerMask);
}

// Returns a reference, so a hit without an object needs a string that outlives the call.
const std::string& LayerOf(const engine::RaycastHit2D& hit) {
    static const std::string none;
    return hit.gameObject != nullptr ? hit.gameObject->layer() : none;
}

// The game's own player data comes first and the save data is asked only without it. The result
// can be null, so callers must test it.
PlayerDataAsset* PlayerOf(const BubbleGame* game) {
    if (game != nullptr && game->playerData != nullptr) return game->playerData;
    GameManager* gm = GameManager::Instance();
    DataManager* data = gm != nullptr ? gm->GetDataManager() : nullptr;
    return data != nullptr ? data->GetSaveDataAsset<PlayerDataAsset>() : nullptr;
}

// Perpendicular distance of `p` from the infinite line through `a` and `b` (from `a` when the
// two coincide).
float DistanceToLine(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len = ab.Magnitude();
    if (len < 1e-6f) return Vector2::Distance(p, a);
    const Vector2 ap = p - a;
    // The cross product is the area of the parallelogram on ab and ap; divided by its base it
    // leaves the height. For a = (0, 0), b = (0, 10) and p = (3, 5) that is |0 * 5 - 10 * 3| / 10
    // = 3.
    return std::fabs(ab.x * ap.y - ab.y * ap.x) / len;
}

}  // namespace

// Copies only the scales, the paths and the anchors still to be found. Object pointers and the
// state of the aim are not taken over, so a copy finds its own parts in Awake and starts without a
// path.
ShooterController::ShooterController(const ShooterController& other)
    : engine::Cloneable<ShooterController, UIClickHelper>(other),
      currentBubbleScale(other.currentBubbleScale),
      nextBubbleScale(other.nextBubbleScale),
      currentToolScale(other.currentToolScale),
      paths(other.paths),
      pendingAnchors(other.pendingAnchors) {}

void ShooterController::Awake() {
    // A field keeps what it holds when the template names nothing for it (set up in code).
    auto object = [this](engine::GameObject*& field, std::string_view name) {
        if (engine::GameObject* o = paths.Object(*this, name)) field = o;
    };
    auto rect = [this](engine::RectTransform*& field, std::string_view name) {
        if (engine::GameObject* o = paths.Object(*this, name)) field = &o->transform();
    };
    auto component = [this](auto*& field, std::string_view name) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(field)>>;
        if (T* c = paths.Get<T>(*this, name)) field = c;
    };

    component(pointController, "pointController");
    component(toolController, "toolController");
    component(uiGroup, "uiGroup");

    rect(trans_ShootParents, "trans_ShootParents");
    object(obj_UITools, "obj_UITools");
    object(obj_ClickChange, "obj_ClickChange");
    component(btn_CancelTool, "btn_CancleTool");
    component(txt_Cancel, "txt_Cancle");
    component(txt_ReduceCount, "txt_ReduceCount");
    rect(rect_Bubbles, "rect_Bubbles");

    rect(levelVTransTarget, "levelVTransTarget");
    object(obj_Arrow, "obj_Arrow");
    rect(trans_Guide4APos, "trans_Guide4APos");
    rect(trans_Guide4BPos, "trans_Guide4BPos");
    object(obj_Hand, "obj_Hand");

    // Pending paths replace the anchor list, in their order. A path that is not found is skipped,
    // so later anchors move up one index; this matters because index 0 is where the aim starts.
    if (!pendingAnchors.empty()) {
        TemplatePaths anchors;
        currentToNextPos.clear();
        for (const std::string& path : pendingAnchors) {
            // One key is overwritten for each path, so a single TemplatePaths serves the whole
            // list.
            anchors.Set("anchor", path);
            engine::GameObject* o = anchors.Object(*this, "anchor");
            if (o == nullptr) {
                engine::Log::Error("launcher anchor not found: " + path);
                continue;
            }
            currentToNextPos.push_back(&o->transform());
        }
    }
}

void ShooterController::Update() {
    // A false answer ends the frame here, before the aim, the dots or the lights are touched.
    if (!UpdateGuides()) return;

    if (bubbleGame == nullptr || !bubbleGame->IsCanShoot()) {
        // Drops a press that was held when shooting became disallowed. Its later release then
        // finds isMouseDown false and fires nothing.
        isMouseDown = false;
        isUserPressing = false;
        if (!dotsHidden || !lightBubble.empty()) HideDotsAndLight();
        if (uiGroup != nullptr) uiGroup->ShowTopFade();
        return;
    }

    UpdateAim();

    if (shootType == ShootType::Rocket && lastAngle != kNoAim) {
        if (nowToolBubble == nullptr) {
            engine::Log::Error("Rocket is Null!");
        } else if (nowToolBubble->rect_Contain != nullptr) {
            // An aim of 90 degrees is straight up and needs no turn; an aim of 120 turns the
            // rocket by 30.
            nowToolBubble->rect_Contain->SetLocalRotationZ(lastAngle - 90.f);
        }
    }
}

// A press only arms, held frames compute the path, and a release fires the path kept from them. A
// frame that brings a press or a release returns before any aim is computed.
void ShooterController::UpdateAim() {
    const engine::PointerInput& pointer = engine::EventSystem::Instance().pointer();
    const bool pressed = pointer.pressedThisFrame();
    const bool released = pointer.releasedThisFrame();

    auto press = [this] {
        isMouseDown = true;
        isUserPressing = true;
    };
    auto release = [this] {
        isMouseDown = false;
        isUserPressing = false;
        // Hidden dots cancel the shot. hitDetected alone is not enough to decide, since a refused
        // angle hides the dots but leaves it set from the earlier path.
        if (dotsHidden) return;
        if (hitDetected) {
            if (uiGroup != nullptr) uiGroup->ShowTopFade();
            ShootBubble(shootInfo);
            hitDetected = false;
        }
        HideDotsAndLight();
    };

    // Both notices in one frame: still down means a release followed by a new press, up means a
    // quick tap, which never had a held frame and so shoots nothing.
    if (pressed && released) {
        if (pointer.isDown()) {
            if (isMouseDown) release();
            press();
        } else {
            isMouseDown = false;
            isUserPressing = false;
            if (!dotsHidden) HideDotsAndLight();
        }
        return;
    }
    if (pressed) {
        press();
        return;
    }
    if (released) {
        if (isMouseDown) release();
        return;
    }
    if (!isMouseDown || !isUserPressing || !pointer.isDown()) return;

    const Vector3 launcherWorld = AnchorWorld(0);
    const Vector2 launcher = engine::DesignSpace::WorldToDesign(launcherWorld.xy());
    const Vector2 m = pointer.position();
    if (m.y - launcher.y <= kPressThreshold + kPressTolerance) {
        // Forgetting the angle forces a fresh path once the pointer rises above the threshold
        // again, even at the same angle as before.
        lastAngle = kNoAim;
        HideDotsAndLight();
        if (uiGroup != nullptr) uiGroup->ShowTopFade();
        return;
    }

    // Unsigned angle to the positive x axis; atan2 keeps it exact enough near the limits.
    const Vector2 delta = m - launcher;
    const Vector2 dir = delta.Normalized();
    // A pointer 10 right and 10 up of the launcher gives 45 degrees; 10 left and 10 up gives 135.
    const float angle = std::atan2(std::fabs(delta.y), delta.x) * engine::mathf::kRad2Deg;
    // Refuses aims too close to horizontal on either side: a MaxAngle of 15 would refuse up to 15
    // and from 165 on. lastAngle is kept here, unlike below the threshold, so the old path can be
    // shown again when the pointer comes back near it.
    if (angle <= MaxAngle + kAngleTolerance || angle >= 180.f - MaxAngle - kAngleTolerance) {
        HideDotsAndLight();
        return;
    }
    const bool wasHidden = dotsHidden;
    dotsHidden = false;
    if (!IsCheck(lastAngle, angle)) {
        // Back near the kept path after a refused angle hid it: the path stands, show it again.
        if (wasHidden && hitDetected) {
            SetBubbleLight(true);
            DrawDotsLine();
        }
        return;
    }

    // This is the angle of the last computed path, not of the last frame, so slow movement adds up
    // until it passes kRecomputeAngle.
    lastAngle = angle;
    direction = Vector3(dir);
    ColliderCheck(launcherWorld, direction);
    SetBubbleLight(true);
    DrawDotsLine();
    // bubbleGame needs no test here because Update returns before calling UpdateAim when it is
    // null.
    if (bubbleGame->GetNowRows() >= 10 && uiGroup != nullptr) uiGroup->HideTopFade();
}

void ShooterController::ColliderCheck(Vector3 startPos, Vector3 dir) {
    hitsPoint.clear();
    engine::QuerySnapshot snapshot;  // one recompute reads the colliders once
    if (shootType == ShootType::Rocket)
        RocketRay(startPos, dir);
    else
        NormalRay(startPos, dir);
}

// Keeps the mask bits of the four layers and looks them up again only when the layer table reports
// another revision, so a recompute with several rays does not search by name each time.
const ShooterController::AimLayers& ShooterController::Layers() {
    engine::PhysicsLayers& table = engine::PhysicsLayers::Instance();
    if (!layers_.known || layers_.revision != table.revision()) {
        // Looked up in the order a first cast would register them.
        auto bits = [&table](const std::string& name) {
            return engine::PhysicsLayers::CategoryBits(table.NameToLayer(name));
        };
        layers_.bubble = bits(kBubbleLayer);
        layers_.leftWall = bits(kLeftWall);
        layers_.rightWall = bits(kRightWall);
        layers_.topWall = bits(kTopWall);
        layers_.revision = table.revision();
        layers_.known = true;
    }
    return layers_;
}

// While steadyDepth_ is 0 each call looks afresh and overwrites target_, so the returned reference
// is good only until the next call. Otherwise the answer is remembered per object in hitMemo_,
// together with the stay cells that StopAtBubble adds to it through this reference. A hit without
// an object is never remembered and uses the contact point as its centre.
ShooterController::HitTarget& ShooterController::TargetOf(const engine::RaycastHit2D& hit) {
    auto lookUp = [&hit] {
        HitTarget target;
        if (hit.gameObject == nullptr || hit.transform == nullptr) {
            target.centre = Vector3(hit.point);
            return target;
        }
        const Vector3 p = hit.transform->position();
        target.centre = {p.x, p.y, 0.f};
        target.bubble = hit.gameObject->GetComponent<BaseBubble>();
        return target;
    };
    if (steadyDepth_ == 0 || hit.gameObject == nullptr) return target_ = lookUp();
    auto it = hitMemo_.find(hit.gameObject);
    if (it == hitMemo_.end()) it = hitMemo_.emplace(hit.gameObject, lookUp()).first;
    return it->second;
}

// Handles the first leg, which may meet either wall and so has both in its mask. Later legs belong
// to Bounce, which looks for one wall at a time.
void ShooterController::NormalRay(Vector3 startPos, Vector3 dir) {
    const AimLayers& layers = Layers();
    const engine::RaycastHit2D hit =
        Cast(startPos, dir, layers.bubble | layers.leftWall | layers.rightWall | layers.topWall);
    if (!hit) {
        engine::Log::Error("检测错误请检查！");
        return;
    }
    const std::string& layer = LayerOf(hit);
    if (layer == kLeftWall || layer == kRightWall) {
        // After the right wall the path runs left, so the left wall is next, and the other way
        // round.
        Bounce(Vector3(hit.point), dir, layer == kRightWall);
        return;
    }
    HitTarget& target = TargetOf(hit);
    hitPos = Vector3(hit.point);
    colliderPos = target.centre;
    hitDetected = true;
    hitsPoint.push_back(hitPos);
    if (layer == kTopWall)
        StopAtCeiling();
    else
        StopAtBubble(target);
}

void ShooterController::Bounce(Vector3 contact, Vector3 dir, bool leftNext) {
    const AimLayers& layers = Layers();
    for (int bounce = 0; bounce < kMaxBounces; ++bounce) {
        hitsPoint.push_back(contact);
        // A wall turns only x round: (0.6, 0.8) leaves as (-0.6, 0.8), so the path keeps climbing
        // at the same slope.
        dir = {-dir.x, dir.y, 0.f};
        // The wall just left is not in the mask, so the ray cannot stick to it at its origin.
        const uint32_t wall = leftNext ? layers.leftWall : layers.rightWall;
        const engine::RaycastHit2D hit = Cast(contact, dir, layers.bubble | wall | layers.topWall);
        if (!hit) {
            // Only a field that the walls and the ceiling do not close gets here: no target.
            engine::Log::Error("检测错误请检查！");
            hitDetected = false;
            return;
        }
        HitTarget& target = TargetOf(hit);
        hitPos = Vector3(hit.point);
        colliderPos = target.centre;
        hitsPoint.push_back(hitPos);
        const std::string& layer = LayerOf(hit);
        if (layer == kTopWall) {
            hitDetected = true;
            StopAtCeiling();
            return;
        }
        if (layer == kBubbleLayer) {
            hitDetected = true;
            StopAtBubble(target);
            return;
        }
        // This contact was already stored as the end of its leg and is stored again at the top of
        // the loop as the start of the next. From the second bounce on, each wall point therefore
        // stands in hitsPoint twice, and readers must cope with legs of length zero.
        contact = hitPos;
        leftNext = !leftNext;
    }
    engine::Log::Error("aim path does not end: too many wall bounces");
    hitDetected = false;
}

void ShooterController::StopAtBubble(HitTarget& target) {
    // Mirrors the bubble's centre across the contact point. For a round bubble at (0, 0) touched
    // at (1, 0) this gives (2, 0), the centre of an equal bubble resting against it there.
    endPos = hitPos * 2.f - colliderPos;
    const BaseBubble* bubble = target.bubble;
    if (bubble == nullptr || bubbleGame == nullptr) {
        hitDetected = false;
        return;
    }
    std::optional<BubbleUtils::StayPosInfo> stay;
    // While steadyDepth_ is 0 the free neighbour cells are worked out for this touch alone.
    // Otherwise they are worked out once per bubble and only the nearest is chosen on each touch,
    // which holds only as long as the board does not change in the meantime.
    if (steadyDepth_ == 0) {
        stay = BubbleUtils::CalculateBubbleShouldStayPos(endPos, bubble->row, bubble->column,
                                                         bubbleGame->level, false);
    } else {
        if (!target.stayKnown) {
            target.stay = BubbleUtils::StayCandidates(bubble->row, bubble->column, bubbleGame->level);
            target.stayKnown = true;
        } else if (!target.stay.empty()) {
            // The cell locator is left where the last request put it, as when every touch asks.
            const BubbleUtils::StayPosInfo& last = target.stay.back();
            BubbleUtils::GetBubbleWorldPos(last.row, last.column);
        }
        stay =
            BubbleUtils::NearestStayPos(endPos, target.stay, bubble->row, bubble->column, bubbleGame->level);
    }
    // No free cell next to the bubble (already logged): no target, so a release shoots nothing.
    if (!stay) {
        hitDetected = false;
        return;
    }
    nowCorrectRow = stay->row;
    nowCorrectColumn = stay->column;
    correctPos = stay->pos;
}

void ShooterController::StopAtCeiling() {
    if (bubbleGame == nullptr) {
        hitDetected = false;
        return;
    }
    const BubbleUtils::StayPosInfo stay =
        BubbleUtils::CalculateBubbleShouldStayPos(hitPos, bubbleGame->level);
    nowCorrectRow = stay.row;
    nowCorrectColumn = stay.column;
    correctPos = stay.pos;
    // There is no bubble to mirror at the ceiling, so the end is the cell's own position.
    endPos = correctPos;
}

void ShooterController::RocketRay(Vector3 startPos, Vector3 dir) {
    const AimLayers& layers = Layers();
    const uint32_t walls = layers.leftWall | layers.rightWall | layers.topWall;
    const engine::RaycastHit2D hit = Cast(startPos, dir, walls | layers.bubble);
    if (!hit) {
        engine::Log::Error("检测错误请检查！");
        return;
    }
    hitPos = Vector3(hit.point);
    colliderPos = TargetOf(hit).centre;
    hitDetected = true;
    endPos = hitPos * 2.f - colliderPos;
    // The start is stored too, unlike on a normal path: RocketBubble takes its flight direction
    // from the first two points and would have none with only the contact.
    hitsPoint.push_back(startPos);
    hitsPoint.push_back(hitPos);
    // A rocket fills no cell, so row and column say -1 and correctPos alone carries the target.
    nowCorrectRow = -1;
    nowCorrectColumn = -1;
    // This stands when a wall was hit first. After a bubble hit the second ray replaces it with
    // the wall point, while hitsPoint keeps the bubble contact, so the dots end at the first
    // bubble although the rocket flies on.
    correctPos = hitPos;
    if (LayerOf(hit) != kBubbleLayer) return;

    // The rocket flies through bubbles: its target is the wall behind them.
    const engine::RaycastHit2D wall = Cast(startPos, dir, walls);
    if (!wall) {
        engine::Log::Error("检测错误2请检查！");
        return;
    }
    correctPos = Vector3(wall.point);
}

void ShooterController::DrawDotsLine() {
    if (pointController == nullptr) return;

    // Tools take a list of colours and a normal shot takes one colour from its bubble; either may
    // be missing, and the dots then keep the colour they have.
    const std::vector<engine::Color>* toolColors =
        shootType == ShootType::Normal ? nullptr : pointController->GetToolColors(shootType);
    const engine::Color* bubbleColor = nullptr;
    if (shootType == ShootType::Normal && currentBubble != nullptr)
        bubbleColor = pointController->GetBubbleColor(currentBubble->bubbleBaseType1);

    int k = 0;
    auto place = [&](Vector2 at) -> bool {
        BubblePointObj* dot = pointController->GetPoint(k);
        if (dot == nullptr || (shootType == ShootType::Normal && currentBubble == nullptr)) {
            engine::Log::Error("DrawDotsLine: no guide dot");
            engine::Log::Error("dot index: " + std::to_string(k));
            engine::Log::Error(std::string("current bubble missing: ") +
                               (currentBubble == nullptr ? "true" : "false"));
            return false;
        }
        // Tool colours repeat along the line: with 3 colours, dot 4 counted from 0 takes index 1.
        if (toolColors != nullptr && !toolColors->empty())
            dot->SetColor((*toolColors)[static_cast<size_t>(k) % toolColors->size()]);
        else if (bubbleColor != nullptr)
            dot->SetColor(*bubbleColor);
        dot->Place(at);
        dot->SetShow(true);
        ++k;
        return true;
    };

    // Dots run on at a fixed spacing along the whole path, bounces included: `next` is how far
    // into the current leg the next dot lies. A dot never passes the end of its leg, so every dot
    // sits on the path the shot flies.
    float next = kDotSpacing;
    // A normal path does not hold the launcher's own position, so the first leg has to start from
    // it here.
    Vector2 from = AnchorWorld(0).xy();
    for (const Vector3& point : hitsPoint) {
        const Vector2 to = point.xy();
        const float len = Vector2::Distance(from, to);
        // Legs of length zero do occur, from repeated wall points or a rocket's stored start. The
        // zero vector avoids a division by zero for them.
        const Vector2 u = len > 0.f ? (to - from) / len : Vector2{};
        // A first leg of 1.0 gets dots at 0.3, 0.6 and 0.9. next is then 1.2 and drops to 0.2 for
        // the following leg, so the spacing across the corner is still 0.1 + 0.2 = 0.3. The small
        // margin keeps a dot that float error puts just past the end.
        while (next <= len + 1e-5f) {
            if (!place(from + u * next)) {
                // A failed dot hides the whole line rather than leaving part of a path on show.
                SetPointState(false);
                return;
            }
            next += kDotSpacing;
        }
        next -= len;
        from = to;
    }
    // Dots stay shown from one recompute to the next; only the ones no longer needed go.
    pointController->HidePointsFrom(k);
}

// Both points must be in board coordinates, the space of the pieces' local positions. The line
// through them has no ends, so a piece beyond p2 counts as well when it is nearer than
// rocketRange. Pieces with Ice in bubbleBaseType4 are left out however close they lie.
std::vector<BaseBubble*> ShooterController::RocketCorridor(const BubbleLevelInfo& level, Vector2 p1,
                                                           Vector2 p2) {
    std::vector<BaseBubble*> out;
    for (BaseBubble* b : BubbleUtils::GetBottomBubble(level)) {
        if (b->bubbleBaseType4 == BubbleBaseType::Ice) continue;
        if (DistanceToLine(b->transform().localPosition().xy(), p1, p2) < rocketRange) out.push_back(b);
    }
    return out;
}

// The previous set is put out before anything else, so a bubble that leaves the aim does not stay
// lit. With false that is all it does. The pointers in lightBubble are used without a test and
// must still be valid at that moment.
void ShooterController::SetBubbleLight(bool isState) {
    for (BaseBubble* b : lightBubble)
        b->SetLight(false);
    lightBubble.clear();
    if (!isState || bubbleGame == nullptr) return;

    const BubbleLevelInfo& level = bubbleGame->level;
    std::vector<BaseBubble*> lit;
    switch (shootType) {
        case ShootType::Bomb:
            lit = BubbleUtils::PreGetBombMatches(level, nowCorrectRow, nowCorrectColumn);
            break;
        case ShootType::Thunder:
            lit = BubbleUtils::PreGetThunderMatches(level, nowCorrectRow, nowCorrectColumn);
            break;
        case ShootType::RainBow:
            lit = BubbleUtils::PreGetRainBowMatches(level, nowCorrectRow, nowCorrectColumn);
            break;
        case ShootType::Rocket: {
            lit = RocketCorridor(level, bubbleGame->WorldPosToBubblePos(AnchorWorld(0).xy()),
                                 bubbleGame->WorldPosToBubblePos(correctPos.xy()));
            // A second list is needed because hiding the aim after a release empties lightBubble.
            // This one is not cleared there, so the corridor outlasts the lights.
            rocketBubble = lit;
            break;
        }
        case ShootType::Normal:
            break;
    }
    for (BaseBubble* b : lit)
        b->SetLight(true);
    lightBubble = std::move(lit);
}

void ShooterController::HideDotsAndLight() {
    dotsHidden = true;
    SetPointState(false);
    SetBubbleLight(false);
}

void ShooterController::ShowDots() {
    dotsHidden = false;
}

void ShooterController::SetPointState(bool f) {
    if (pointController != nullptr) pointController->SetPointState(f);
}

// Any name other than the two side walls gives an empty string after an error line.
std::string ShooterController::GetOtherWallName(const std::string& wallName) {
    if (wallName == kLeftWall) return kRightWall;
    if (wallName == kRightWall) return kLeftWall;
    engine::Log::Error("CheckError:" + wallName);
    return {};
}

bool ShooterController::IsCheck(float a, float b) {
    return std::fabs(a - b) > kRecomputeAngle;
}

void ShooterController::ShootBubble(ShootInfo& info) {
    if (isL1NewGuide2) {
        isL1NewGuide2 = false;
        if (bubbleGame != nullptr)
            for (BaseBubble* b : BubbleUtils::GetBottomBubble(bubbleGame->level))
                if (auto* piece = dynamic_cast<Bubble*>(b)) piece->NewGuideHideEffect();
    }

    // Has to come before the free flags are cleared below, since the report reads them.
    if (shootType != ShootType::Normal) ReportToolShot();

    if (btn_CancelTool != nullptr) btn_CancelTool->gameObject()->SetActive(false);
    // Makes the first aim after a shot compute a new path, even at an unchanged angle.
    lastAngle = kNoAim;

    info.targetPosWorld = correctPos;
    info.targetRow = nowCorrectRow;
    info.targetColumn = nowCorrectColumn;
    // Copied, so the clearing of hitsPoint at the next recompute does not change the path of this
    // shot.
    info.psoInfo = hitsPoint;
    // The same record serves one shot after another, so the callback of the previous one must not
    // stay in it.
    info.onShootFinish = nullptr;

    // A tool is paid for once, from the first source that fits: the level's free bomb or rocket,
    // then nothing when BubbleRule calls the tool free, and otherwise one from the player's stock.
    // A bomb shot with isFreeBomb set thus clears the flag and its charge bar and leaves the owned
    // count alone.
    if (shootType != ShootType::Normal && bubbleGame != nullptr) {
        const auto tool = static_cast<ToolType>(static_cast<int32_t>(shootType));
        if (shootType == ShootType::Bomb && bubbleGame->isFreeBomb) {
            bubbleGame->isFreeBomb = false;
            if (toolController != nullptr) toolController->SetBombProgress(0.f);
        } else if (shootType == ShootType::Rocket && bubbleGame->isFreeRocket) {
            bubbleGame->isFreeRocket = false;
            if (toolController != nullptr) toolController->SetRocketProgress(0.f);
        } else if (PlayerDataAsset* player = PlayerOf(bubbleGame);
                   player != nullptr && !BubbleRule::IsFreeTool(tool, nowRealGameID, *player)) {
            player->UseTool(tool, -1);
            if (toolController != nullptr) toolController->FlashUI();
        }
    }

    // Comes last so that the listener receives a complete record and finds the tool already paid
    // for.
    if (onBubbleShoot) onBubbleShoot(info);
}

void ShooterController::ReportToolShot() const {
    const std::string level = std::to_string(nowRealGameID);
    switch (shootType) {
        case ShootType::Bomb:
        case ShootType::Rocket: {
            // "0" while the level's own free tool is being spent, before the shot clears it.
            const bool free =
                bubbleGame != nullptr &&
                (shootType == ShootType::Bomb ? bubbleGame->isFreeBomb : bubbleGame->isFreeRocket);
            ReportGameClick(shootType == ShootType::Bomb ? "bomb" : "rocket",
                            {{"kind", free ? "0" : "1"}, {"level", level}});
            break;
        }
        case ShootType::Thunder:
            ReportGameClick("lightning", {{"level", level}});
            break;
        case ShootType::RainBow:
            ReportGameClick("rainbow", {{"level", level}});
            break;
        case ShootType::Normal:
            break;
    }
}

// An index out of range or an empty entry gives the origin, which a caller cannot tell from a real
// anchor there. z is set to 0 to keep the aim in the plane of the board.
Vector3 ShooterController::AnchorWorld(size_t index) const {
    if (index >= currentToNextPos.size() || currentToNextPos[index] == nullptr) return {};
    const Vector3 p = currentToNextPos[index]->position();
    return {p.x, p.y, 0.f};
}

}  // namespace ZemraGame::Games
