/*
 * Colours the ribbon of a flying shot and turns its streak image along the direction of travel.
 * Both Show overloads pick a colour and hand it to Paint, while LateUpdate works on its own,
 * comparing this frame's position with the last one. The image and the ribbon may each be absent
 * and are then skipped.
 */
#include "src/shooting/BubbleTrail.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "src/shooting/ShootingServices.h"

namespace ZemraGame::Games {

void BubbleTrail::Awake() {
    img_Trail = paths.Get<engine::Image>(*this, "img_Trail");
    trail = paths.Get<engine::TrailRenderer>(*this, "trail");
    if (trail == nullptr) trail = gameObject()->GetComponent<engine::TrailRenderer>();
}

void BubbleTrail::OnEnable() {
    // Forgets the old place, or the jump to a new one would count as travel and turn the streak.
    hasLastPosition_ = false;
    if (img_Trail != nullptr) img_Trail->gameObject()->SetActive(false);
}

void BubbleTrail::LateUpdate() {
    const engine::Vector3 here = transform().position();
    const engine::Vector3 moved = here - lastPosition_;
    const bool moving = hasLastPosition_ && moved.x * moved.x + moved.y * moved.y > 1e-12f;
    lastPosition_ = here;
    hasLastPosition_ = true;
    if (img_Trail == nullptr) return;
    img_Trail->gameObject()->SetActive(moving);
    if (!moving) return;
    // The streak hangs below this object's centre: turn the object so that "up" is the way
    // the shot goes, whatever its parents' rotation.
    const float degrees = std::atan2(-moved.x, moved.y) * 180.f / std::numbers::pi_v<float>;
    // Travel straight up, (0, 1), gives 0 degrees; travel to the right, (1, 0), gives atan2(-1,
    // 0), which is -90.
    transform().SetRotationZ(degrees);
}

void BubbleTrail::Show(std::shared_ptr<const engine::Sprite> s, BubbleBaseType type) {
    gameObject()->SetActive(true);
    Paint(std::move(s), KindColor(type));
}

void BubbleTrail::Show(std::shared_ptr<const engine::Sprite> s, ToolType toolType) {
    Paint(std::move(s), ToolColor(toolType));
}

void BubbleTrail::Paint(std::shared_ptr<const engine::Sprite> s, engine::Color c) {
    if (img_Trail != nullptr) img_Trail->sprite = std::move(s);
    if (trail == nullptr) return;
    trail->startColor = {c.r, c.g, c.b, kHeadAlpha};
    trail->endColor = {c.r, c.g, c.b, 0.f};
}

}  // namespace ZemraGame::Games
