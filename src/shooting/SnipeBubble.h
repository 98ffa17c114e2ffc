#pragma once
// Board kind Snipe: shoots down an ordinary shot of the colour it hunts as it flies past.
#include "src/shooting/Bubble.h"

namespace ZemraGame::Games {

class SnipeSpreadEffect;

class SnipeBubble : public engine::Cloneable<SnipeBubble, Bubble> {
public:
    static constexpr int kShotDelayMs = 100;

    BubbleBaseType targetType = BubbleBaseType::None;  // colour 1 to 6
    SnipeSpreadEffect* effect = nullptr;

    SnipeBubble() = default;
    SnipeBubble(const SnipeBubble& other) : engine::Cloneable<SnipeBubble, Bubble>(other) {}

    // Sets the second layer to the target code S_Red … S_Cyan and shows the glow of its colour.
    void InitSnipe(BubbleBaseType type);
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void BoomBubble(BubbleBaseType shootID, bool isShowEffect) override;
    void FallBall() override;
    void InPool(float delayTime) override;
    // The turn of the laser towards a shot at (dx, dy) from the snipe, degrees.
    static float LaserAngle(float dx, float dy);

private:
    void ReturnEffect();
    static engine::Routine ShootDown(BubbleGameFactory* factory, std::weak_ptr<engine::Component> shot);
};

}  // namespace ZemraGame::Games
