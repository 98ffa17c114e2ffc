#include "engine/tween/TweenManager.h"

#include "engine/core/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The deltas are read inside the lambda, so each frame passes its own; captured as values they
// would stay frozen at the moment of attaching.
int TweenManager::AttachToFrameLoop() {
    return FrameLoop::Instance().AddHook(FrameStage::Tweens,
                                         [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenManager& TweenManager::Instance() {
    static TweenManager instance;
    return instance;
}

TweenManager::TweenManager() {
    GameObject::SetWatchHook(&TweenManager::OnWatchedObject);
}

TweenManager::~TweenManager() {
    // Objects freed along with the tweens' captures must not call back into a manager that is going.
    GameObject::SetWatchHook(nullptr);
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
    tween->order_ = nextOrder_++;
    slot.tween = std::move(tween);
    running_.push_back(index);
    awake_.push_back({slots_[index].tween->order_, index});
    changed_ = true;
}

Tween* TweenManager::Find(TweenId id) {
    if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    if (slot.generation != id.generation || !slot.tween || slot.tween->killed()) return nullptr;
    // Whoever holds a handle may pause it, retime it or nest it: it runs on a stepped clock again.
    if (slot.tween->asleep_) {
        ForgetSleeper(*slot.tween);
        Wake(*slot.tween);
    }
    return slot.tween.get();
}

void TweenManager::StepClocks(float scaledDt, float unscaledDt) {
    if (exact_) {
        for (float dt : {scaledDt, unscaledDt}) {
            const double size = std::fabs(static_cast<double>(dt));
            // A step of at least 2^23 finest units has no finer last place; most frames stop here.
            if (size > 0.0 && (finest_ == 0.0 || size < finest_ * 0x1p23)) {
                // One unit in the last place of the float step (never finer than the smallest float).
                int exponent = 0;
                std::frexp(size, &exponent);
                const double unit = std::max(std::ldexp(1.0, exponent - 24), 0x1p-149);
                if (finest_ == 0.0 || unit < finest_) finest_ = unit;
            }
            span_ += size;
        }
        // Every clock and tween time is a multiple of finest_ no larger than span_, so it is exact
        // while span_ stays below 2^53 units. Past that, sums may round: wake the sleepers while
        // their catch-up is still exact and step everything from now on.
        if (finest_ > 0.0 && span_ >= finest_ * 0x1p53) {
            WakeAll();
            exact_ = false;
        }
    }
    for (int k = 0; k < 2; ++k) {
        clocks_[k].before = clocks_[k].now;
        clocks_[k].now += k == 0 ? scaledDt : unscaledDt;
    }
}

void TweenManager::WakeAll() {
    std::vector<Tween*> sleepers;
    for (auto& entry : sleepers_)
        for (std::uint32_t index : entry.second)
            if (Tween* t = slots_[index].tween.get()) sleepers.push_back(t);
    for (Tween* t : sleepers) {
        ForgetSleeper(*t);
        Wake(*t);
    }
}

void TweenManager::AllowSleep(bool allow) {
    sleepAllowed_ = allow;
    if (!allow) WakeAll();
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    StepClocks(scaledDt, unscaledDt);
    MergeWoken();
    {
        BusyScope busy;
        updating_ = true;
        // By index and up to the count at entry: callbacks may create tweens (which wait for
        // the next frame) and the lists may grow under us. Tweens woken before their turn in
        // this frame join in creation order from late_.
        const std::size_t count = awake_.size();
        std::size_t i = 0;
        for (;;) {
            Entry e;
            if (lateNext_ < late_.size() && (i >= count || late_[lateNext_].order < awake_[i].order))
                e = late_[lateNext_++];
            else if (i < count)
                e = awake_[i++];
            else
                break;
            Tween* t = slots_[e.index].tween.get();
            if (t == nullptr || t->order_ != e.order || t->killed_ || t->parent_ != nullptr || t->asleep_)
                continue;
            visiting_ = e.order;
            Visit(*t, scaledDt, unscaledDt);
        }
        updating_ = false;
        visiting_ = 0;
        // Late ones were visited this frame; from the next they are plain awake tweens.
        woken_.insert(woken_.end(), late_.begin(), late_.end());
        late_.clear();
        lateNext_ = 0;
    }
    MergeWoken();
    Collect();
}

void TweenManager::Visit(Tween& t, float scaledDt, float unscaledDt) {
    // LinkAlive and SkipsThisFrame spelled out: this runs for every awake tween each frame.
    if (t.linked_ && (t.link_.expired() || t.target_->destroyed())) {
        t.Die();
        return;
    }
    if (t.paused_) return;
    const float dt = t.ignoreTimeScale_ ? unscaledDt : scaledDt;
    if (t.skipWhileInactive_ && t.linked_ && !t.target_->activeInHierarchy()) {
        t.AdvanceClock(dt);
        if (sleepAllowed_ && exact_) Sleep(t);
    } else {
        t.Advance(dt);
    }
}

void TweenManager::Sleep(Tween& t) {
    t.asleep_ = true;
    t.sleepClock_ = clocks_[t.ignoreTimeScale_ ? 1 : 0].now;
    sleepers_[t.target_].push_back(t.id_.index);
    t.target_->SetWatched(true);
    awakeDirty_ = true;
}

void TweenManager::Wake(Tween& t) {
    if (!t.asleep_) return;
    t.asleep_ = false;
    const Clock& clock = clocks_[t.ignoreTimeScale_ ? 1 : 0];
    // Woken during a frame before its turn: that turn still steps this frame.
    const bool turnAhead = updating_ && t.order_ > visiting_;
    t.AdvanceClock((turnAhead ? clock.before : clock.now) - t.sleepClock_);
    const Entry e{t.order_, t.id_.index};
    if (turnAhead) {
        auto at = std::upper_bound(late_.begin() + static_cast<std::ptrdiff_t>(lateNext_), late_.end(), e,
                                   [](const Entry& a, const Entry& b) { return a.order < b.order; });
        late_.insert(at, e);
    } else {
        woken_.push_back(e);
    }
}

void TweenManager::ForgetSleeper(const Tween& t) {
    auto it = sleepers_.find(t.target_);
    if (it == sleepers_.end()) return;
    auto& indices = it->second;
    indices.erase(std::remove(indices.begin(), indices.end(), t.id_.index), indices.end());
    if (indices.empty()) sleepers_.erase(it);
}

void TweenManager::OnWatchedObject(GameObject& object) {
    TweenManager& self = Instance();
    auto it = self.sleepers_.find(&object);
    if (it == self.sleepers_.end()) return;
    std::vector<std::uint32_t> indices = std::move(it->second);
    self.sleepers_.erase(it);
    for (std::uint32_t index : indices)
        if (Tween* t = self.slots_[index].tween.get()) self.Wake(*t);
}

void TweenManager::MergeWoken() {
    if (woken_.empty() && !awakeDirty_) return;
    awakeDirty_ = false;
    const auto byOrder = [](const Entry& a, const Entry& b) { return a.order < b.order; };
    std::sort(woken_.begin(), woken_.end(), byOrder);
    const auto mid = static_cast<std::ptrdiff_t>(awake_.size());
    awake_.insert(awake_.end(), woken_.begin(), woken_.end());
    woken_.clear();
    std::inplace_merge(awake_.begin(), awake_.begin() + mid, awake_.end(), byOrder);
    // Drops sleepers, the dead, the adopted and repeats (a tween woken twice).
    std::size_t kept = 0;
    for (std::size_t i = 0; i < awake_.size(); ++i) {
        const Entry e = awake_[i];
        const Tween* t = slots_[e.index].tween.get();
        if (t == nullptr || t->order_ != e.order || t->asleep_ || t->parent_ != nullptr) continue;
        if (kept > 0 && awake_[kept - 1].order == e.order) continue;
        awake_[kept++] = e;
    }
    awake_.resize(kept);
}

void TweenManager::EndlessTargets(std::vector<const GameObject*>& out) const {
    for (std::uint32_t index : running_) {
        const Tween* t = slots_[index].tween.get();
        if (t == nullptr || t->killed() || t->nested() || t->paused() || t->target() == nullptr) continue;
        if (std::isinf(t->FullTime())) out.push_back(t->target());
    }
}

// Tweens registered by callbacks during the loop lie past `count` and survive.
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
    // Without this, null would match every tween that has no target.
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

// running_.size() would be too high, since dead and adopted entries stay listed until the next
// Collect.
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
    awakeDirty_ = true;
    MergeWoken();
}

void TweenManager::Free(Tween& tween) {
    for (std::size_t i = 0; i < tween.childCount(); ++i)
        if (Tween* c = tween.child(i)) Free(*c);
    if (tween.asleep_) ForgetSleeper(tween);
    std::uint32_t index = tween.id_.index;
    slots_[index].tween.reset();
    freeSlots_.push_back(index);
}

}  // namespace engine
