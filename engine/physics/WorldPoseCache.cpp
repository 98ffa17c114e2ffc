#include "engine/physics/WorldPoseCache.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// A float's bits. Not std::bit_cast: the browser toolchain's C++ library lacks it; a 4-byte memcpy
// compiles to the same single move.
uint32_t BitsOf(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Bit for bit, so that -0 and NaN fields count as the values they are; a plain loop the compiler
// unrolls, where memcmp is a call.
bool SameBits(const PoseInputs& a, const PoseInputs& b) {
    uint32_t differ = 0;
    for (size_t i = 0; i < a.size(); ++i)
        differ |= BitsOf(a[i]) ^ BitsOf(b[i]);
    return differ == 0;
}

void CaptureChain(const GameObject& from, std::vector<PoseInputs>& out) {
    out.clear();
    for (const GameObject* o = &from; o != nullptr; o = o->parent())
        out.push_back(WorldPoseCache::InputsOf(o->transform()));
}

bool SameChain(const std::vector<PoseInputs>& a, const std::vector<PoseInputs>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(PoseInputs)) == 0;
}

}  // namespace

PoseInputs WorldPoseCache::InputsOf(const RectTransform& t) {
    // In the order the fields lie in the transform, so the copy is a few wide moves.
    const Vector3 anchored = t.anchoredPosition3D();
    return {t.anchorMin.x,  t.anchorMin.y,    t.anchorMax.x, t.anchorMax.y,  t.pivot.x,
            t.pivot.y,      t.sizeDelta.x,    t.sizeDelta.y, t.localScale.x, t.localScale.y,
            t.localScale.z, t.localRotationZ, anchored.x,    anchored.y,     anchored.z};
}

const WorldPoseCache::Parent& WorldPoseCache::Lookup(const GameObject& parent) {
    int slot = -1;
    if (count_ > 0 && parents_[static_cast<size_t>(last_)].object == &parent) {
        slot = last_;
    } else {
        for (int i = 0; i < count_; ++i)
            if (parents_[static_cast<size_t>(i)].object == &parent) {
                slot = i;
                break;
            }
    }
    if (slot >= 0) {
        last_ = slot;
        auto& p = parents_[static_cast<size_t>(slot)];
        if (p.checkedPass == pass_) return p;
        CaptureChain(parent, scratch_);
        p.checkedPass = pass_;
        if (SameChain(scratch_, p.chain)) return p;
        p.chain.swap(scratch_);
    } else {
        slot = count_ < kSlots ? count_++ : next_;
        if (count_ == kSlots) next_ = (next_ + 1) % kSlots;
        last_ = slot;
        auto& p = parents_[static_cast<size_t>(slot)];
        p.object = &parent;
        p.checkedPass = pass_;
        CaptureChain(parent, p.chain);
    }
    auto& p = parents_[static_cast<size_t>(slot)];
    const RectTransform& t = parent.transform();
    p.stamp = nextStamp_++;
    p.toWorld = t.localToWorld();
    p.rect = t.rect();
    p.rotation = t.rotationZ();
    p.scale = t.lossyScale();
    return p;
}

WorldPose WorldPoseCache::Compute(const GameObject& object, const Parent* parent) const {
    const RectTransform& t = object.transform();
    Vector3 anchored = t.anchoredPosition3D();
    WorldPose pose;
    if (parent == nullptr) {
        pose = {{anchored.x, anchored.y}, t.localRotationZ, {t.localScale.x, t.localScale.y}, anchored.z};
    } else {
        const Parent& p = *parent;
        // The anchor reference inside the parent's rectangle, as RectTransform::localPosition has it.
        float ax = t.anchorMin.x + (t.anchorMax.x - t.anchorMin.x) * t.pivot.x;
        float ay = t.anchorMin.y + (t.anchorMax.y - t.anchorMin.y) * t.pivot.y;
        Vector3 local{p.rect.x + p.rect.width * ax + anchored.x, p.rect.y + p.rect.height * ay + anchored.y,
                      anchored.z};
        Vector3 world = p.toWorld.Apply(local);
        pose = {{world.x, world.y},
                p.rotation + t.localRotationZ,
                {p.scale.x * t.localScale.x, p.scale.y * t.localScale.y},
                world.z};
    }
#ifdef ZR_VALIDATE
    // The shortcut must agree with the transform's own answer; the depth bit for bit, as the
    // write-back puts it back.
    Vector3 full = t.position();
    float tol = 1e-3f * (1.f + std::fabs(full.x) + std::fabs(full.y));
    if (std::fabs(full.x - pose.position.x) > tol || std::fabs(full.y - pose.position.y) > tol ||
        std::fabs(t.rotationZ() - pose.rotation) > 1e-3f || BitsOf(full.z) != BitsOf(pose.z)) {
        Log::Error("WorldPoseCache disagrees with RectTransform for '" + object.name() + "'");
        std::abort();
    }
#endif
    return pose;
}

WorldPose WorldPoseCache::Get(const GameObject& object) {
    const GameObject* parent = object.parent();
    ++computed_;
    return Compute(object, parent != nullptr ? &Lookup(*parent) : nullptr);
}

WorldPose WorldPoseCache::Get(const GameObject& object, PoseMemo& memo, bool* reused) {
    if (memo.valid && memo.checkedPass == pass_) {
        if (reused != nullptr) *reused = true;
        return memo.pose;
    }
    Update(object, memo, reused);
    return memo.pose;
}

void WorldPoseCache::Update(const GameObject& object, PoseMemo& memo, bool* reused) {
    memo.checkedPass = pass_;
    const GameObject* parent = object.parent();
    const Parent* p = nullptr;
    if (parent != nullptr) {
        // Siblings come in a row: the last entry, already compared in this pass, is the usual answer.
        const Parent& last = parents_[static_cast<size_t>(last_)];
        p = count_ > 0 && last.object == parent && last.checkedPass == pass_ ? &last : &Lookup(*parent);
    }
    const uint64_t stamp = p != nullptr ? p->stamp : 0;
    const PoseInputs own = InputsOf(object.transform());
    const bool same = memo.valid && memo.parentStamp == stamp && SameBits(memo.own, own);
    if (reused != nullptr) *reused = same;
    if (same) return;
    ++computed_;
    memo.valid = true;
    memo.parentStamp = stamp;
    memo.own = own;
    memo.revision = nextRevision_++;
    memo.pose = Compute(object, p);
}

}  // namespace engine
