/*
 * Scrolls content vertically by steering one number, the content's lower edge in the viewport's
 * local units. Drags, the wheel and normalized positions become a delta for MoveContent, and
 * OffsetAfter tells how far a delta would overrun an end. LateUpdate runs spring-back or inertia
 * while no drag is on, measures the speed during one, and notifies listeners when the bounds
 * differ from the remembered ones. OnBeginDrag has to precede OnDrag, which measures from the
 * start values stored there.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastTarget.h"

namespace engine {

namespace {

// Content pulled `over` past an end follows the pointer less and less.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    // Keeps the sign of `over` and stays below viewSize: in a view of 400, an overrun of 100 gives
    // about 48 and one of 400 about 142.
    return (1.f - 1.f / (std::fabs(over) * 0.55f / viewSize + 1.f)) * viewSize * (over < 0.f ? -1.f : 1.f);
}

// Critically damped spring towards `target` (the usual game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 however long the frame, so a large dt cannot
    // make the spring diverge.
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0.f) == (out > target)) {  // overshot: stop on the target
        out = target;
        velocity = 0.f;
    }
    return out;
}

// Below this speed (viewport units per second) movement stops, and closer than this to an
// end the spring lands on it, so a released view comes to rest instead of creeping forever.
constexpr float kRestSpeed = 1.f;
constexpr float kRestDistance = 0.1f;

}  // namespace

GameObject* ScrollRect::View() const {
    return viewport != nullptr ? viewport : gameObject();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect r = View()->transform().rect();
    return {r.y, r.y + r.height};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    if (content == nullptr) return {};
    const RectTransform& c = content->transform();
    const RectTransform& v = View()->transform();
    Rect r = c.rect();
    // Starts inside out so that the first corner sets both ends.
    Bounds b{mathf::kMaxFloat, -mathf::kMaxFloat};
    for (Vector2 corner : {r.min(), r.max(), Vector2{r.x, r.y + r.height}, Vector2{r.x + r.width, r.y}}) {
        float y = v.InverseTransformPoint(c.TransformPoint(corner)).y;
        b.min = std::min(b.min, y);
        b.max = std::max(b.max, y);
    }
    Bounds view = ViewBounds();
    float excess = (view.max - view.min) - (b.max - b.min);
    if (excess > 0.f) {
        // The pivot shares out the padding. Content 300 tall in a view of 400 with pivot y 1 keeps
        // its top and gains 100 below, so short content rests against the top.
        b.min -= excess * c.pivot.y;
        b.max += excess * (1.f - c.pivot.y);
    }
    return b;
}

float ScrollRect::OffsetAfter(float delta) const {
    if (movementType == MovementType::Unrestricted || content == nullptr) return 0.f;
    Bounds view = ViewBounds();
    Bounds c = ContentBounds();
    float min = c.min + delta, max = c.max + delta;
    // The padded content is at least as tall as the view, so at most one end is overrun. With a
    // view of 0 to 400 and content from -600 to 400, a delta of -50 leaves the top at 350 and
    // returns 50.
    if (max < view.max) return view.max - max;
    if (min > view.min) return view.min - min;
    return 0.f;
}

void ScrollRect::MoveContent(float delta) {
    if (content == nullptr || delta == 0.f) return;
    RectTransform& c = content->transform();
    Vector2 world = View()->transform().TransformDirection({0.f, delta});
    Vector2 local = world;
    // The anchored position is changed in the parent's space, so the viewport delta goes through
    // world space first, as a direction and not as a point.
    if (auto* p = c.parent()) local = p->worldToLocal().ApplyVector(world);
    c.SetAnchoredPosition(c.anchoredPosition() + local);
}

float ScrollRect::PointerInView(Vector2 design) const {
    return EventSystem::DesignToLocal(View()->transform(), design).y;
}

float ScrollRect::verticalNormalizedPosition() const {
    Bounds view = ViewBounds();
    Bounds c = ContentBounds();
    float hidden = (c.max - c.min) - (view.max - view.min);
    if (hidden <= 0.f) return view.min > c.min ? 1.f : 0.f;
    // With a view of 0 to 400 and content 1000 tall, 600 is hidden: a lower edge at -600 gives 1,
    // at -150 gives 0.25. An overrun gives values outside 0 to 1.
    return (view.min - c.min) / hidden;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    if (content == nullptr) return;
    Bounds view = ViewBounds();
    Bounds c = ContentBounds();
    float hidden = (c.max - c.min) - (view.max - view.min);
    // Solves verticalNormalizedPosition for the lower edge. The value is not clamped and velocity_
    // is left alone, so a gliding view carries on from the new place.
    float targetMin = view.min - value * hidden;
    MoveContent(targetMin - c.min);
}

void ScrollRect::Awake() {
    if (content == nullptr && !contentPath.empty()) content = gameObject()->Find(contentPath);
    if (viewport == nullptr && !viewportPath.empty()) viewport = gameObject()->Find(viewportPath);
    if (gameObject()->GetComponent<RaycastTarget>() == nullptr) gameObject()->AddComponent<RaycastTarget>();
}

void ScrollRect::OnEnable() {
    // Takes the current bounds as the baseline, so that enabling alone does not count as a change.
    RememberState();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = 0.f;
}

void ScrollRect::OnCloned(const CloneMap& map) {
    content = Remap(map, content);
    viewport = Remap(map, viewport);
}

void ScrollRect::RememberState() {
    prevView_ = ViewBounds();
    prevContent_ = ContentBounds();
}

void ScrollRect::LateUpdate() {
    if (content == nullptr) return;
    float dt = Time::unscaledDeltaTime();
    float offset = OffsetAfter(0.f);
    if (std::fabs(offset) < kRestDistance * 0.01f) offset = 0.f;  // rounding, not a real overrun
    if (!dragging_ && dt > 0.f && (offset != 0.f || velocity_ != 0.f)) {
        float pos = ContentBounds().min;
        float next = pos;
        if (movementType == MovementType::Elastic && offset != 0.f) {
            next = SmoothDamp(pos, pos + offset, velocity_, elasticity, dt);
            if (std::fabs(velocity_) < kRestSpeed) velocity_ = 0.f;
            // The spring is finished only when it is both slow and near; the last remainder is
            // then added so that it lands exactly on the end.
            float left = OffsetAfter(next - pos);
            if (velocity_ == 0.f && std::fabs(left) < kRestDistance) next += left;
        } else if (inertia) {
            // The power makes the slowdown independent of frame rate: at a rate of 0.135, two
            // steps of half a second each keep about 0.367, together 0.135.
            velocity_ *= std::pow(decelerationRate, dt);
            if (std::fabs(velocity_) < kRestSpeed) velocity_ = 0.f;
            next = pos + velocity_ * dt;
        } else {
            velocity_ = 0.f;
        }
        if (movementType == MovementType::Clamped) {
            float stop = OffsetAfter(next - pos);
            if (stop != 0.f) velocity_ = 0.f;  // ran into the end
            next += stop;
        }
        MoveContent(next - pos);
    }
    if (dragging_ && inertia && dt > 0.f) {
        // prevContent_ still holds the last remembered bounds here, so this must run before
        // RememberState. Blending by dt * 10 takes a fifth of the difference at 0.02 s, which
        // evens out jerky movement and lets the speed fade when the finger rests before release.
        float moved = (ContentBounds().min - prevContent_.min) / dt;
        velocity_ += (moved - velocity_) * std::min(1.f, dt * 10.f);
    }
    Bounds view = ViewBounds();
    Bounds c = ContentBounds();
    if (!(view == prevView_) || !(c == prevContent_)) {
        // Remembered before the call, so that a listener that moves the content causes another
        // notice next time instead of having its change swallowed.
        RememberState();
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == 0) velocity_ = 0.f;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != 0 || content == nullptr) return;
    // From the press, not from where the threshold was crossed: the content stays under the finger.
    pointerStart_ = PointerInView(eventData.pressPosition);
    contentStart_ = ContentBounds().min;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != 0) return;
    float now = ContentBounds().min;
    float target = contentStart_ + (PointerInView(eventData.position) - pointerStart_);
    float offset = OffsetAfter(target - now);
    // First puts the content exactly on the end, then lets an elastic view slip past it by the
    // damped amount. In a view of 400, an offset of -100 leaves the content about 48 beyond the
    // end. The target is rebuilt from the drag's start each time, so the damping does not pile up.
    target += offset;
    if (offset != 0.f && movementType == MovementType::Elastic) {
        Bounds view = ViewBounds();
        target -= RubberDelta(offset, view.max - view.min);
    }
    MoveContent(target - now);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == 0) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (content == nullptr) return;
    // Wheel up shows what is above: the content moves down.
    float delta = -eventData.scrollDelta.y * scrollSensitivity;
    // Only a clamped view is stopped here; an elastic one may overrun, and LateUpdate springs it
    // back.
    if (movementType == MovementType::Clamped) delta += OffsetAfter(delta);
    MoveContent(delta);
}

}  // namespace engine
