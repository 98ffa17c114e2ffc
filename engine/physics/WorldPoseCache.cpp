/*
 * Computes world poses by combining an object's local values with its parent's cached world
 * matrix, rectangle, rotation and scale. Get does the combining and Lookup supplies the parent,
 * filling a slot on first use. Nothing notices a transform change, so Begin has to empty the cache
 * before each pass.
 */
#include "engine/physics/WorldPoseCache.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

const WorldPoseCache::Parent& WorldPoseCache::Lookup(const GameObject& parent) {
    // Siblings tend to come in a row, so the last hit is tried first. The count test keeps a stale
    // last_ from matching after Begin.
    if (count_ > 0 && parents_[static_cast<size_t>(last_)].object == &parent)
        return parents_[static_cast<size_t>(last_)];
    for (int i = 0; i < count_; ++i) {
        if (parents_[static_cast<size_t>(i)].object == &parent) {
            last_ = i;
            return parents_[static_cast<size_t>(i)];
        }
    }
    // Once all slots are taken, they are overwritten in rotation, so a returned reference holds
    // only until the next Lookup.
    int slot = count_ < kSlots ? count_++ : next_;
    if (count_ == kSlots) next_ = (next_ + 1) % kSlots;
    auto& p = parents_[static_cast<size_t>(slot)];
    const RectTransform& t = parent.transform();
    p.object = &parent;
    p.toWorld = t.localToWorld();
    p.rect = t.rect();
    p.rotation = t.rotationZ();
    p.scale = t.lossyScale();
    last_ = slot;
    return p;
}

WorldPose WorldPoseCache::Get(const GameObject& object) {
    const RectTransform& t = object.transform();
    Vector3 anchored = t.anchoredPosition3D();
    WorldPose pose;
    const GameObject* parent = object.parent();
    // A root object has no parent rectangle, so its anchored position already is its world
    // position.
    if (parent == nullptr) {
        pose = {{anchored.x, anchored.y}, t.localRotationZ, {t.localScale.x, t.localScale.y}};
    } else {
        const Parent& p = Lookup(*parent);
        // The anchor reference inside the parent's rectangle, as RectTransform::localPosition has it.
        float ax = t.anchorMin.x + (t.anchorMax.x - t.anchorMin.x) * t.pivot.x;
        float ay = t.anchorMin.y + (t.anchorMax.y - t.anchorMin.y) * t.pivot.y;
        Vector3 local{p.rect.x + p.rect.width * ax + anchored.x, p.rect.y + p.rect.height * ay + anchored.y,
                      anchored.z};
        Vector3 world = p.toWorld.Apply(local);
        pose = {{world.x, world.y},
                p.rotation + t.localRotationZ,
                {p.scale.x * t.localScale.x, p.scale.y * t.localScale.y}};
    }
#ifdef ZR_VALIDATE
    // The shortcut must agree with the transform's own answer.
    Vector3 full = t.position();
    // The tolerance grows with the coordinates, as float error does: about 1 unit at x = 1000.
    float tol = 1e-3f * (1.f + std::fabs(full.x) + std::fabs(full.y));
    if (std::fabs(full.x - pose.position.x) > tol || std::fabs(full.y - pose.position.y) > tol ||
        std::fabs(t.rotationZ() - pose.rotation) > 1e-3f) {
        Log::Error("WorldPoseCache disagrees with RectTransform for '" + object.name() + "'");
        std::abort();
    }
#endif
    return pose;
}

}  // namespace engine
