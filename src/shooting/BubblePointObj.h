#pragma once
// One dot of the aiming guide: a tinted image that pulses in scale for as long as it lives.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "src/shooting/TemplatePaths.h"

namespace engine {
class Image;
}

namespace ZemraGame::Games {

class BubblePointObj : public engine::Cloneable<BubblePointObj> {
public:
    static constexpr float kBigScale = 1.2f;
    static constexpr float kSmallScale = 0.8f;
    static constexpr float kPulseSeconds = 0.3f;  // one step of the pulse

    engine::Image* img_Point = nullptr;
    engine::Sequence seq;
    TemplatePaths paths;

    BubblePointObj() = default;
    // A copy keeps the paths; its image is looked up again when it wakes.
    BubblePointObj(const BubblePointObj& other);

    void Awake() override;
    // Starts the endless pulse; even dots begin big and odd ones small, so neighbours alternate.
    void StartPulse(bool isEven);
    void SetColor(engine::Color color);
    // World position, z 0.
    void Place(engine::Vector2 world);
    void SetShow(bool show);
};

}  // namespace ZemraGame::Games
