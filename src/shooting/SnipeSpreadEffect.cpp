/*
 * Keeps a glow on top of its snipe by copying the snipe's position in every Update, and lets go
 * once the snipe is dead or the glow is pooled.
 */
#include "src/shooting/SnipeSpreadEffect.h"

#include "engine/core/GameObject.h"
#include "src/shooting/ShootingServices.h"
#include "src/shooting/SnipeBubble.h"

namespace ZemraGame::Games {

// Only paths is copied; the clone finds its own skeleton in Awake and starts without a target.
SnipeSpreadEffect::SnipeSpreadEffect(const SnipeSpreadEffect& other)
    : engine::Cloneable<SnipeSpreadEffect, VexoTool::Utils::PoolElement>(other), paths(other.paths) {}

void SnipeSpreadEffect::Awake() {
    skeletonGraphic = paths.Get<engine::SkeletonGraphic>(*this, "skeletonGraphic");
}

void SnipeSpreadEffect::ShowEffect(BubbleBaseType targetType, SnipeBubble* snipe) {
    target = snipe;
    targetLife_ = snipe != nullptr ? snipe->weak_from_this() : std::weak_ptr<engine::Component>{};
    transform().SetAsLastSibling();
    if (skeletonGraphic != nullptr) skeletonGraphic->color = KindColor(targetType);
    // Places the glow at once, so it does not show at its former position first.
    Update();
}

void SnipeSpreadEffect::Update() {
    if (target == nullptr) return;
    // The raw target may be used only after this lock succeeds.
    auto alive = targetLife_.lock();
    if (!alive || !alive->IsAlive()) {
        target = nullptr;
        return;
    }
    transform().SetPosition(target->transform().position());
}

void SnipeSpreadEffect::InPool(float delayTime) {
    target = nullptr;
    targetLife_.reset();
    PoolElement::InPool(delayTime);
}

}  // namespace ZemraGame::Games
