#pragma once
// Owns every tween and drives the free-running ones once per frame. Tweens are stored in
// slots addressed by TweenId (index + generation), so a stale handle can never reach a
// recycled tween. Dead tweens are freed at the end of an update, never while a callback runs.
//
// A tween that skips while its object is inactive falls asleep there: the frame no longer
// visits it, and when the object comes on or goes away (or the tween is looked up) its clock
// is caught up in one step. The clocks are sums of float frame steps, exact in a double while
// they stay within 2^53 of the finest step seen, so the caught-up clock equals the stepped one
// bit for bit; past that bound tweens are stepped again.
#include <cstdint>
#include <memory>
#include <unordered_map>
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
    // Whether skipped tweens may fall asleep (the default). Off, they are stepped every frame,
    // the behaviour sleeping must match exactly; turning it off wakes every sleeper.
    void AllowSleep(bool allow);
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
    // The live tween `id` names, or null once it is dead. A sleeping tween is woken first.
    Tween* Find(TweenId id);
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
    struct Entry {
        std::uint64_t order;
        std::uint32_t index;
    };
    struct Slot {
        std::unique_ptr<Tween> tween;
        std::uint32_t generation = 0;
    };
    // Sum of one kind of frame step (scaled or unscaled).
    struct Clock {
        double now = 0.0;
        double before = 0.0;  // `now` before this frame's step
    };

    TweenManager();
    ~TweenManager();
    static void OnWatchedObject(GameObject& object);
    void Register(std::unique_ptr<Tween> tween);
    void Collect();
    void Free(Tween& tween);
    void StepClocks(float scaledDt, float unscaledDt);
    void Visit(Tween& t, float scaledDt, float unscaledDt);
    void Sleep(Tween& t);
    // Catches the clock up and puts the tween back into the frame's visits.
    void Wake(Tween& t);
    void ForgetSleeper(const Tween& t);
    void WakeAll();
    void MergeWoken();

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> running_;  // free-running tweens in creation order, asleep or not
    std::vector<Entry> awake_;            // the ones a frame visits, in creation order
    std::vector<Entry> woken_;            // woken since the last merge, visited from the next frame
    std::vector<Entry> late_;             // woken during a frame before their turn in it
    std::size_t lateNext_ = 0;
    std::unordered_map<const GameObject*, std::vector<std::uint32_t>> sleepers_;
    Clock clocks_[2];      // scaled, unscaled
    double span_ = 0.0;    // sum of every step size on both clocks
    double finest_ = 0.0;  // smallest unit in the last place of any step; 0 = none yet
    bool exact_ = true;    // every sum of steps so far is exact
    std::uint64_t nextOrder_ = 1;
    std::uint64_t visiting_ = 0;  // order of the tween the frame is at
    bool updating_ = false;
    bool sleepAllowed_ = true;
    bool awakeDirty_ = false;
    int busy_ = 0;
    bool changed_ = false;
};

}  // namespace engine
