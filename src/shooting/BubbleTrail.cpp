/*
 * Tints the trail and sets its picture for a shot, with either part allowed to be missing.
 */
#include "src/shooting/BubbleTrail.h"

#include "engine/core/GameObject.h"
#include "src/shooting/ShootingServices.h"

namespace ZemraGame::Games {

void BubbleTrail::Awake() {
    img_Trail = paths.Get<engine::Image>(*this, "img_Trail");
    trail = paths.Get<engine::TrailRenderer>(*this, "trail");
    if (trail == nullptr) trail = gameObject()->GetComponent<engine::TrailRenderer>();
}

void BubbleTrail::Show(std::shared_ptr<const engine::Sprite> s, BubbleBaseType type) {
    gameObject()->SetActive(true);
    Paint(std::move(s), KindColor(type));
}

// Does not activate the object, unlike the overload for ordinary shots, so its current active
// state stays.
void BubbleTrail::Show(std::shared_ptr<const engine::Sprite> s, ToolType toolType) {
    Paint(std::move(s), ToolColor(toolType));
}

void BubbleTrail::Paint(std::shared_ptr<const engine::Sprite> s, engine::Color c) {
    if (img_Trail != nullptr) img_Trail->sprite = std::move(s);
    if (trail == nullptr) return;
    trail->startColor = {c.r, c.g, c.b, kHeadAlpha};
    // The tail keeps the head's colour at alpha 0, so only the opacity changes along the ribbon.
    // The alpha of `c` is ignored.
    trail->endColor = {c.r, c.g, c.b, 0.f};
}

}  // namespace ZemraGame::Games
