#pragma once
// A tween of any value reached through a getter and a setter (position, scale, alpha, colour,
// counters). The start value is read from the getter when the tween starts, unless fixed.
#include <functional>
#include <utility>

#include "engine/tween/TweenValueOps.h"
#include "engine/tween/Tweener.h"

namespace engine {

template <class T>
class ValueTween final : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // `duration` in seconds (or units per second once speed-based).
    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // Starts from `from` instead of reading the getter.
    void SetFrom(T from) {
        start_ = from;
        fixedStart_ = true;
    }

private:
    void Capture() override {
        if (!fixedStart_ && getter_) start_ = getter_();
        endValue_ = relative_ ? tweenops::Add(start_, end_) : end_;
        change_ = tweenops::Sub(endValue_, start_);
    }
    double Distance() const override { return tweenops::Distance(change_); }
    void Apply(float progress, long rounds) override {
        if (!setter_) return;
        // The ends are set exactly: start + (end - start) need not round back to end.
        if (rounds == 0 && progress == 1.f)
            setter_(endValue_);
        else if (rounds == 0 && progress == 0.f)
            setter_(start_);
        else
            setter_(tweenops::At(start_, change_, static_cast<double>(progress) + rounds));
    }

    Getter getter_;
    Setter setter_;
    T end_;
    T start_{};
    T endValue_{};
    T change_{};
    bool fixedStart_ = false;
};

}  // namespace engine
