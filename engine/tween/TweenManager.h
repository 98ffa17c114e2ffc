#pragma once
// Owns every tween and drives the free-running ones once per frame. Tweens are stored in
// slots addressed by TweenId (index + generation), so a stale handle can never reach a
// recycled tween. Dead tweens are freed at the end of an update, never while a callback runs.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

class TweenManager {
public:
    static TweenManager& Instance();

    // One frame: `scaledDt` seconds for normal tweens, `unscaledDt` for those that ignore the
    // time scale. Tweens created during the call first move on the next call.
    void Update(float scaledDt, float unscaledDt);
    // Kills every tween (completing each first when `complete`).
    void KillAll(bool complete = false);
    // Kills the free-running tweens and sequences whose target is `target`; returns how many.
    int Kill(const GameObject* target, bool complete = false);
    // Live free-running tweens and sequences (tweens inside sequences are not counted).
    int ActiveCount() const;
    // Linked objects of the running tweens that loop forever (decoration a window may draw at a
    // lower rate), appended to `out`.
    void EndlessTargets(std::vector<const GameObject*>& out) const;
    // Adds the Tweens-stage hook that updates by this frame's scaled and unscaled deltas;
    // returns the hook id.
    int AttachToFrameLoop();

    // For handles and factories: takes ownership and schedules the tween from the next update.
    template <class T>
    T& Add(std::unique_ptr<T> tween) {
        T& ref = *tween;
        Register(std::move(tween));
        return ref;
    }
    // The live tween `id` names, or null once it is dead.
    Tween* Find(TweenId id) const;
    // A tween died or was adopted by a sequence: the running list needs tidying at the next
    // collection (most frames nothing changes and the walk is skipped).
    void NoteChanged() { changed_ = true; }

    // Held while user callbacks run, so nothing is freed under them.
    class BusyScope {
    public:
        BusyScope() { ++Instance().busy_; }
        ~BusyScope() { --Instance().busy_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
    };

private:
    TweenManager() = default;
    void Register(std::unique_ptr<Tween> tween);
    void Collect();
    void Free(Tween& tween);

    struct Slot {
        std::unique_ptr<Tween> tween;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> running_;  // free-running tweens in creation order
    int busy_ = 0;
    bool changed_ = false;
};

}  // namespace engine
