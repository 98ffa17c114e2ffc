/*
 * Shows, tints, places and pulses a single dot. Awake finds the image, and StartPulse must be
 * called separately, since neither waking nor copying begins a pulse.
 */
#include "src/shooting/BubblePointObj.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Image.h"

namespace ZemraGame::Games {

BubblePointObj::BubblePointObj(const BubblePointObj& other)
    : engine::Cloneable<BubblePointObj>(other), paths(other.paths) {}

void BubblePointObj::Awake() {
    if (engine::Image* image = paths.Get<engine::Image>(*this, "img_Point")) img_Point = image;
    if (img_Point == nullptr) img_Point = gameObject()->GetComponent<engine::Image>();
}

void BubblePointObj::StartPulse(bool isEven) {
    // Ends an earlier pulse first, so a repeated call does not leave two sequences driving the
    // same scale.
    seq.Kill();
    const float first = isEven ? kBigScale : kSmallScale;
    const float second = isEven ? kSmallScale : kBigScale;
    engine::RectTransform& t = transform();
    t.SetLocalScale({first, first, 1.f});
    seq = engine::DOSequence();
    // An even dot goes from 1.2 to 0.8 and back in 0.6 s. Ending at the starting scale keeps the
    // endless loop from jumping.
    seq.Append(engine::DOScale(t, second, kPulseSeconds))
        .Append(engine::DOScale(t, first, kPulseSeconds))
        .SetLoops(-1)
        .SetLink(gameObject())
        // Most dots are hidden most of the time; a shown dot is where its pulse would be.
        .SetSkipWhileInactive();
}

void BubblePointObj::SetColor(engine::Color color) {
    if (img_Point != nullptr) img_Point->color = color;
}

void BubblePointObj::Place(engine::Vector2 world) {
    transform().SetPosition({world.x, world.y, 0.f});
}

void BubblePointObj::SetShow(bool show) {
    // Skips SetActive when the state already matches.
    if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
}

}  // namespace ZemraGame::Games
