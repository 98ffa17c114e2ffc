#pragma once
// World position, rotation and scale of objects during one sync pass. Bodies usually share a few
// parents (every board piece sits in one container), so the parents' world matrices are kept for
// the pass instead of walking the whole chain for each body. Valid only while no transform changes:
// call Begin() before each pass.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace engine {

class GameObject;

struct WorldPose {
    Vector2 position;
    float rotation = 0.f;  // degrees
    Vector2 scale{1.f, 1.f};
};

class WorldPoseCache {
public:
    void Begin() { count_ = 0; }
    WorldPose Get(const GameObject& object);

private:
    struct Parent {
        const GameObject* object = nullptr;
        Affine2D toWorld;
        Rect rect;
        float rotation = 0.f;
        Vector3 scale;
    };
    const Parent& Lookup(const GameObject& parent);

    static constexpr int kSlots = 8;
    std::array<Parent, kSlots> parents_{};
    int count_ = 0;
    int last_ = 0;
    int next_ = 0;  // slot replaced when full
};

}  // namespace engine
