#pragma once
// World position, rotation and scale of objects for the physics sync. Bodies usually share a few
// parents (every board piece sits in one container), so the parents' world matrices are kept
// instead of walking the whole chain for each body.
//
// Poses are remembered across passes: a pose is a pure function of the object's own layout
// fields and its ancestors' ones, so when none of those changed since the last pass (compared
// bit for bit; the fields are public and written in many places, so there is no setter to hook)
// the remembered pose is handed back without recomputing it. Within one pass no transform may
// change: call Begin() before each pass.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace engine {

class GameObject;

struct WorldPose {
    Vector2 position;
    float rotation = 0.f;  // degrees
    Vector2 scale{1.f, 1.f};
    float z = 0.f;  // world depth, as RectTransform::position() has it
};

// The layout fields of one transform that its pose depends on.
using PoseInputs = std::array<float, 15>;

// One object's remembered pose and what it was computed from. Each body holds one, and so does
// each collider without a body; a collider on a body reads its body's.
struct PoseMemo {
    bool valid = false;
    uint64_t parentStamp = 0;  // the parent entry's content (0: a root object)
    uint64_t checkedPass = 0;  // the pass in which the inputs were last compared
    uint64_t revision = 0;     // new whenever the pose is recomputed; unique within one cache
    PoseInputs own{};
    WorldPose pose;
};

class WorldPoseCache {
public:
    void Begin() { ++pass_; }
    uint64_t pass() const { return pass_; }
    WorldPose Get(const GameObject& object);
    // The same, reusing `memo` when nothing it depends on changed (then `reused` is set), and
    // refreshing it otherwise. A memo already compared in this pass is handed back as it is.
    WorldPose Get(const GameObject& object, PoseMemo& memo, bool* reused = nullptr);
    // The same, handing back the memo's pose; the check for a memo already compared in this pass
    // is inline, as a collider on a body asks right after its body did.
    const WorldPose& Refresh(const GameObject& object, PoseMemo& memo) {
        if (!(memo.valid && memo.checkedPass == pass_)) Update(object, memo, nullptr);
        return memo.pose;
    }
    // Poses computed rather than taken from a memo, since the start (for tests of the tracking).
    uint64_t computed() const { return computed_; }

    static PoseInputs InputsOf(const RectTransform& t);

private:
    struct Parent {
        const GameObject* object = nullptr;
        uint64_t stamp = 0;             // changes whenever the values below are recomputed
        uint64_t checkedPass = 0;       // the pass in which `chain` was last compared
        std::vector<PoseInputs> chain;  // the parent's inputs, then its ancestors' up to the root
        Affine2D toWorld;
        Rect rect;
        float rotation = 0.f;
        Vector3 scale;
    };
    const Parent& Lookup(const GameObject& parent);
    void Update(const GameObject& object, PoseMemo& memo, bool* reused);
    WorldPose Compute(const GameObject& object, const Parent* parent) const;

    static constexpr int kSlots = 8;
    std::array<Parent, kSlots> parents_{};
    std::vector<PoseInputs> scratch_;
    uint64_t pass_ = 1;
    uint64_t nextStamp_ = 1;
    uint64_t nextRevision_ = 1;
    uint64_t computed_ = 0;
    int count_ = 0;
    int last_ = 0;
    int next_ = 0;  // slot replaced when full
};

}  // namespace engine
