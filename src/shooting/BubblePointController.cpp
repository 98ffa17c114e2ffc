/*
 * Grows a list of guide dots on demand and hands them out by index, along with the colours to tint
 * them. GetPoint clones the template only when asked for the next unused index, and the show and
 * hide calls work on the dots already made. The list holds weak references, so each use checks
 * first that the dot is still alive.
 */
#include "src/shooting/BubblePointController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "src/shooting/BubblePointObj.h"

namespace ZemraGame::Games {

// Template and dots are left out on purpose: the copy starts with neither and finds its template
// in Awake. A new colour field must be added to this list by hand or copies will lose it.
BubblePointController::BubblePointController(const BubblePointController& other)
    : engine::Cloneable<BubblePointController>(other),
      color_RedBubble(other.color_RedBubble),
      color_YellowBubble(other.color_YellowBubble),
      color_BlueBubble(other.color_BlueBubble),
      color_GreenBubble(other.color_GreenBubble),
      color_PurpleBubble(other.color_PurpleBubble),
      color_CyanBubble(other.color_CyanBubble),
      color_Bomb(other.color_Bomb),
      color_Thunder(other.color_Thunder),
      color_RainBow(other.color_RainBow),
      color_Rocket(other.color_Rocket),
      paths(other.paths) {}

void BubblePointController::Awake() {
    // A template assigned beforehand survives when the path finds nothing.
    if (engine::GameObject* o = paths.Object(*this, "pointObj")) pointObj = o;
}

// Indices must be asked for in rising order: with 3 dots made, 0 to 2 return existing ones, 3
// creates one and 5 gives null. A dot that has died keeps its slot and yields null; it is not
// replaced. The returned pointer does not keep the dot alive.
BubblePointObj* BubblePointController::GetPoint(int index) {
    if (index < 0) return nullptr;
    if (index < PointCount()) {
        auto alive = points_[static_cast<size_t>(index)].lock();
        return alive && alive->IsAlive() ? static_cast<BubblePointObj*>(alive.get()) : nullptr;
    }
    if (index != PointCount() || pointObj == nullptr) return nullptr;

    engine::GameObject* copy = engine::GameObject::Instantiate(*pointObj, gameObject());
    copy->SetName(pointObj->name() + "_" + std::to_string(index));
    copy->SetActive(true);
    auto* dot = copy->GetComponent<BubblePointObj>();
    if (dot == nullptr) {
        engine::Log::Error("dot template has no BubblePointObj: " + pointObj->name());
        // The list has not grown yet, so dropping the copy leaves the count unchanged and the same
        // index can be tried again.
        engine::GameObject::Destroy(copy);
        return nullptr;
    }
    dot->StartPulse(index % 2 == 0);
    points_.push_back(dot->weak_from_this());
    return dot;
}

void BubblePointController::SetPointState(bool show) {
    for (auto& weak : points_)
        if (auto alive = weak.lock(); alive && alive->IsAlive())
            static_cast<BubblePointObj*>(alive.get())->SetShow(show);
}

void BubblePointController::HidePointsFrom(int first) {
    // A negative start is raised to 0; cast directly to size_t it would become huge and no dot
    // would be hidden.
    for (size_t i = static_cast<size_t>(std::max(first, 0)); i < points_.size(); ++i)
        if (auto alive = points_[i].lock(); alive && alive->IsAlive())
            static_cast<BubblePointObj*>(alive.get())->SetShow(false);
}

const engine::Color* BubblePointController::GetBubbleColor(BubbleBaseType type) const {
    switch (type) {
        case BubbleBaseType::Red:
            return &color_RedBubble;
        case BubbleBaseType::Yellow:
            return &color_YellowBubble;
        case BubbleBaseType::Blue:
            return &color_BlueBubble;
        case BubbleBaseType::Green:
            return &color_GreenBubble;
        case BubbleBaseType::Purple:
            return &color_PurpleBubble;
        case BubbleBaseType::Cyan:
            return &color_CyanBubble;
        default:
            return nullptr;
    }
}

// The pointer refers to this controller's own vector, so it must not outlive the controller. An
// unfilled cycle arrives as an empty vector, not as null.
const std::vector<engine::Color>* BubblePointController::GetToolColors(ShootType type) const {
    switch (type) {
        case ShootType::Bomb:
            return &color_Bomb;
        case ShootType::Thunder:
            return &color_Thunder;
        case ShootType::RainBow:
            return &color_RainBow;
        case ShootType::Rocket:
            return &color_Rocket;
        default:
            return nullptr;
    }
}

}  // namespace ZemraGame::Games
