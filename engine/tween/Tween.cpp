/*
 * Moves a tween along its timeline and fires its callbacks. Advance steps a free-running tween
 * through Goto, while a sequence calls Goto directly; Goto starts the tween after its delay,
 * renders, then reports. Callbacks may kill the tween, so killed_ is tested between steps. Dying
 * only marks it; the manager frees it later.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void Tween::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : (count == 0 ? 1 : count);
    loopType_ = type;
}

void Tween::SetLink(GameObject* target) {
    target_ = target;
    // Objects not owned by the scene tree cannot be watched; they only serve as a kill key.
    link_ = target != nullptr ? target->weak_from_this() : std::weak_ptr<GameObject>{};
    // Tells a tween that never had a link from one whose object has since gone.
    linked_ = !link_.expired();
}

bool Tween::LinkAlive() const {
    // expired() first: the raw pointer is only read while the object still exists.
    return !linked_ || (!link_.expired() && !target_->destroyed());
}

bool Tween::SkipsThisFrame() const {
    return skipWhileInactive_ && linked_ && LinkAlive() && !target_->activeInHierarchy();
}

double Tween::FullTime() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + Duration() * loops_;
}

double Tween::Elapsed() const {
    double played = lastTime_ - delay_;
    return played > 0.0 ? played : 0.0;
}

long Tween::CurrentLoop() const {
    if (duration_ <= 0.0) return 0;
    return static_cast<long>(std::floor((Elapsed() + kTimeEpsilon) / duration_));
}

void Tween::FireSet(std::function<void()>& callback) {
    TweenManager::BusyScope busy;
    auto fn = std::move(callback);
    // A moved-from std::function may still hold something, so it is cleared; the old function
    // comes back only if fn installed no new one.
    callback = nullptr;
    fn();
    if (!callback) callback = std::move(fn);
}

void Tween::Advance(double dt) {
    time_ += dt;
    Goto(time_);
    // Only a free-running tween dies on completion; a sequence needs its finished children for
    // further rounds.
    if (completed_ && !killed_) Die();
}

void Tween::Goto(double time, bool report) {
    if (killed_) return;
    if (time < 0.0) time = 0.0;
    if (!started_) {
        if (time + kTimeEpsilon < delay_) {
            lastTime_ = time;
            return;
        }
        started_ = true;
        Startup();
        if (killed_) return;
        Fire(onStart_);
        if (killed_) return;
    }
    // Taken after Startup because a speed-based tween reports no duration until it starts.
    double full = FullTime();
    if (time > full) time = full;
    lastTime_ = time;
    double play = time - delay_;
    if (play < 0.0) play = 0.0;
    bool atEnd = loops_ >= 0 && play + kTimeEpsilon >= full - delay_;
    if (atEnd) play = full - delay_;
    Render(play, atEnd, report);
    if (killed_) return;
    if (report || (atEnd && !completed_)) {
        Fire(onUpdate_);
        if (killed_) return;
    }
    if (!atEnd) {
        completed_ = false;
    } else if (!completed_) {
        // Set before the callback, so a Kill(true) from inside it does not complete the tween
        // twice.
        completed_ = true;
        Fire(onComplete_);
    }
}

void Tween::Rewind() {
    if (killed_) return;
    if (!LinkAlive()) {
        Die();
        return;
    }
    if (started_) RewindToStart();
    completed_ = false;
    lastTime_ = 0.0;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (parent_ != nullptr) {
        Log::Warning(
            "Tween: a tween inside a sequence cannot be killed or completed on its own; kill the sequence");
        return;
    }
    if (complete) {
        // An endless tween completes at the end of the round it is in.
        if (loops_ < 0) loops_ = static_cast<int>(CurrentLoop()) + 1;
        // Goto cuts this down to the full time: an endless tween of duration 2 with 5 seconds
        // played gets loops_ = 3 and ends at 6, plus its delay.
        time_ = std::numeric_limits<double>::infinity();
        Goto(time_);
        if (killed_) return;
    }
    Die();
}

void Tween::Die() {
    if (killed_) return;
    // Set first, so kills made from the callbacks below return at once.
    killed_ = true;
    TweenManager::Instance().NoteChanged();
    OnDying();
    Fire(onKill_);
}

}  // namespace engine
