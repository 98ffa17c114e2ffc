#pragma once
// Decides which fixtures Box2D lets touch: by our 32-layer collision matrix. Box2D's own filter
// bits are 16 wide, too narrow for 32 layers, so its fixtures keep the defaults and this filter
// reads the layers of the colliders behind them.
#include <box2d/b2_world_callbacks.h>

namespace engine {

class Collider2D;

class LayerContactFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    // The collider a fixture belongs to (every fixture of our world has one).
    static Collider2D* ColliderOf(const b2Fixture* fixture);
};

}  // namespace engine
