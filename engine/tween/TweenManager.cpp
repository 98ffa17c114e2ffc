#include "engine/tween/TweenManager.h"

#include "engine/core/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

int TweenManager::AttachToFrameLoop() {
    return FrameLoop::Instance().AddHook(FrameStage::Tweens,
                                         [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenManager& TweenManager::Instance() {
    static TweenManager instance;
    return instance;
}

void TweenManager::Register(std::unique_ptr<Tween> tween) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    ++slot.generation;
    if (slot.generation == 0) ++slot.generation;  // 0 is reserved for "no tween"
    tween->id_ = {index, slot.generation};
    slot.tween = std::move(tween);
    running_.push_back(index);
    changed_ = true;
}

Tween* TweenManager::Find(TweenId id) const {
    if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    if (slot.generation != id.generation || !slot.tween || slot.tween->killed()) return nullptr;
    return slot.tween.get();
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    {
        BusyScope busy;
        // By index and up to the count at entry: callbacks may create tweens (which wait for
        // the next frame) and the slot table may grow under us.
        const std::size_t count = running_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Tween* t = slots_[running_[i]].tween.get();
            if (t == nullptr || t->killed_ || t->parent_ != nullptr) continue;
            // LinkAlive and SkipsThisFrame spelled out: most tweens here sit on hidden objects
            // and only move their clock, so this visit is the whole of their cost.
            if (t->linked_ && (t->link_.expired() || t->target_->destroyed())) {
                t->Die();
                continue;
            }
            if (t->paused_) continue;
            const float dt = t->ignoreTimeScale_ ? unscaledDt : scaledDt;
            if (t->skipWhileInactive_ && t->linked_ && !t->target_->activeInHierarchy())
                t->AdvanceClock(dt);
            else
                t->Advance(dt);
        }
    }
    Collect();
}

void TweenManager::EndlessTargets(std::vector<const GameObject*>& out) const {
    for (std::uint32_t index : running_) {
        const Tween* t = slots_[index].tween.get();
        if (t == nullptr || t->killed() || t->nested() || t->paused() || t->target() == nullptr) continue;
        if (std::isinf(t->FullTime())) out.push_back(t->target());
    }
}

void TweenManager::KillAll(bool complete) {
    {
        BusyScope busy;
        const std::size_t count = running_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Tween* t = slots_[running_[i]].tween.get();
            if (t != nullptr && !t->nested()) t->Kill(complete);
        }
    }
    Collect();
}

int TweenManager::Kill(const GameObject* target, bool complete) {
    int killed = 0;
    if (target == nullptr) return killed;
    {
        BusyScope busy;
        const std::size_t count = running_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Tween* t = slots_[running_[i]].tween.get();
            if (t == nullptr || t->killed() || t->nested() || t->target() != target) continue;
            t->Kill(complete);
            ++killed;
        }
    }
    Collect();
    return killed;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (auto index : running_) {
        const Tween* t = slots_[index].tween.get();
        if (t != nullptr && !t->killed() && !t->nested()) ++n;
    }
    return n;
}

void TweenManager::Collect() {
    if (busy_ > 0 || !changed_) return;
    changed_ = false;
    BusyScope busy;
    // By index: destructors of captured state could still register tweens.
    const std::size_t count = running_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t index = running_[i];
        Tween* t = slots_[index].tween.get();
        if (t == nullptr || t->nested()) continue;  // adopted: its sequence frees it
        if (t->killed()) {
            Free(*t);
            continue;
        }
        running_[kept++] = index;
    }
    for (std::size_t i = count; i < running_.size(); ++i)
        running_[kept++] = running_[i];
    running_.resize(kept);
}

void TweenManager::Free(Tween& tween) {
    for (std::size_t i = 0; i < tween.childCount(); ++i)
        if (Tween* c = tween.child(i)) Free(*c);
    std::uint32_t index = tween.id_.index;
    slots_[index].tween.reset();
    freeSlots_.push_back(index);
}

}  // namespace engine
