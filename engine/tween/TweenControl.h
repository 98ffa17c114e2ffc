#pragma once
// The chainable operations shared by TweenHandle and Sequence. Every call looks the tween up
// by id, so calls on a tween that has finished or died do nothing (queries answer "dead").
#include <functional>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

template <class Self>
class TweenControl {
public:
    Self& SetEase(Ease ease) {
        return Do([&](Tween& t) { t.SetEase(ease); });
    }
    // Seconds before it starts (and reads its start value).
    Self& SetDelay(float seconds) {
        return Do([&](Tween& t) { t.SetDelay(seconds); });
    }
    // `count` rounds, -1 = forever.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Do([&](Tween& t) { t.SetLoops(count, type); });
    }
    Self& OnStart(std::function<void()> fn) {
        return Do([&](Tween& t) { t.SetOnStart(std::move(fn)); });
    }
    // Every update after the start.
    Self& OnUpdate(std::function<void()> fn) {
        return Do([&](Tween& t) { t.SetOnUpdate(std::move(fn)); });
    }
    // Once, after the last round; never for endless loops.
    Self& OnComplete(std::function<void()> fn) {
        return Do([&](Tween& t) { t.SetOnComplete(std::move(fn)); });
    }
    // When it dies for any reason: completion, Kill, or its target going away.
    Self& OnKill(std::function<void()> fn) {
        return Do([&](Tween& t) { t.SetOnKill(std::move(fn)); });
    }
    // True: runs on unscaled time, so it keeps going while the time scale is 0.
    Self& SetUpdate(bool ignoreTimeScale) {
        return Do([&](Tween& t) { t.SetIgnoreTimeScale(ignoreTimeScale); });
    }
    // The duration given at creation is read as units per second.
    Self& SetSpeedBased(bool speedBased = true) {
        return Do([&](Tween& t) { t.SetSpeedBased(speedBased); });
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        return Do([&](Tween& t) { t.SetRelative(relative); });
    }
    // Dies (without completing) when `target` is destroyed; also the key for Kill(target).
    Self& SetLink(GameObject* target) {
        return Do([&](Tween& t) { t.SetLink(target); });
    }
    Self& SetTarget(GameObject* target) { return SetLink(target); }
    // Nothing shown while the linked object is inactive; it catches up once active again.
    Self& SetSkipWhileInactive(bool skip = true) {
        return Do([&](Tween& t) { t.SetSkipWhileInactive(skip); });
    }

    // With `complete`, jumps to the end value and fires OnComplete first.
    void Kill(bool complete = false) {
        if (Tween* t = get()) t->Kill(complete);
    }
    void Complete() { Kill(true); }
    void Pause() {
        Do([](Tween& t) { t.Pause(); });
    }
    void Play() {
        Do([](Tween& t) { t.Play(); });
    }

    bool IsActive() const { return get() != nullptr; }
    bool IsPlaying() const {
        Tween* t = get();
        return t != nullptr && !t->paused();
    }
    // Seconds played since the start (delay excluded, loops included); 0 when dead.
    float Elapsed() const {
        Tween* t = get();
        return t ? static_cast<float>(t->Elapsed()) : 0.f;
    }
    // Seconds of one round; 0 when dead, and for speed-based tweens until they start.
    float Duration() const {
        Tween* t = get();
        return t ? static_cast<float>(t->Duration()) : 0.f;
    }

    TweenId id() const { return id_; }

protected:
    TweenControl() = default;
    explicit TweenControl(TweenId id) : id_(id) {}
    Tween* get() const { return TweenManager::Instance().Find(id_); }

    template <class F>
    Self& Do(F&& f) {
        if (Tween* t = get()) f(*t);
        return static_cast<Self&>(*this);
    }

    TweenId id_;
};

}  // namespace engine
