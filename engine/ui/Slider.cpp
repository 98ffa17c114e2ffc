/*
 * Holds a value within a range and shows it by placing the anchors of a fill and a handle. Changes
 * from code and from the pointer meet in Set, which clamps, stores, updates the visuals and then
 * notifies. SetFromPointer first turns a position into a fraction of the track.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroupRules.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastTarget.h"

namespace engine {

namespace {

bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
int Axis(Slider::Direction d) {
    return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom ? 1 : 0;
}
float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.f;
    // Also works for a range given backwards: from 10 to 0, a value of 2.5 gives 0.75.
    return mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * mathf::Clamp01(n));
}

bool Slider::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupsAllowInteraction(*gameObject());
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs its bounds in order, while minValue may be the larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    float clamped = std::clamp(v, lo, hi);
    bool changed = clamped != value_;
    value_ = clamped;
    // Runs even for an unchanged value, as Awake needs the first placement and the range may have
    // changed.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = Axis(direction);
    bool rev = Reversed(direction);
    if (fillRect != nullptr) {
        auto& t = fillRect->transform();
        // At 0.25, a reversed fill spans 0.75 to 1 and the handle sits at 0.75.
        AxisOf(t.anchorMin, axis) = rev ? 1.f - n : 0.f;
        AxisOf(t.anchorMax, axis) = rev ? 1.f : n;
    }
    if (handleRect != nullptr) {
        auto& t = handleRect->transform();
        AxisOf(t.anchorMin, axis) = AxisOf(t.anchorMax, axis) = rev ? 1.f - n : n;
    }
}

void Slider::SetFromPointer(Vector2 design) {
    GameObject* area = gameObject();
    // The handle's anchors are fractions of its parent, so measuring there puts the handle under
    // the pointer.
    if (handleRect != nullptr && handleRect->parent() != nullptr) {
        area = handleRect->parent();
    } else if (fillRect != nullptr && fillRect->parent() != nullptr) {
        area = fillRect->parent();
    }
    auto& t = area->transform();
    Rect r = t.rect();
    Vector2 local = EventSystem::DesignToLocal(t, design);
    int axis = Axis(direction);
    float length = axis == 0 ? r.width : r.height;
    if (length <= 0.f) return;
    // On a track from -100 to 100, a local x of -50 gives 0.25, or 0.75 when reversed. Positions
    // beyond the ends are clamped by SetNormalizedValue.
    float n = ((axis == 0 ? local.x - r.x : local.y - r.y)) / length;
    SetNormalizedValue(Reversed(direction) ? 1.f - n : n);
}

void Slider::Awake() {
    if (fillRect == nullptr && !fillRectPath.empty()) fillRect = gameObject()->Find(fillRectPath);
    if (handleRect == nullptr && !handleRectPath.empty()) handleRect = gameObject()->Find(handleRectPath);
    if (gameObject()->GetComponent<RaycastTarget>() == nullptr) gameObject()->AddComponent<RaycastTarget>();
    // Brings the starting value into range and places the visuals without telling listeners.
    Set(value_, false);
}

void Slider::OnCloned(const CloneMap& map) {
    fillRect = Remap(map, fillRect);
    handleRect = Remap(map, handleRect);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button == 0 && IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on each notice, so a slider disabled during a drag stops following.
    if (eventData.button == 0 && IsInteractable()) SetFromPointer(eventData.position);
}

}  // namespace engine
