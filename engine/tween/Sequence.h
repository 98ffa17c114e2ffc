#pragma once
// Handle to a sequence: a timeline of tweens and callbacks, built before it first updates.
// Tweens placed in it are owned and driven by it; their own handles stay valid for setting
// options, but only the sequence can be paused, completed or killed.
#include <functional>

#include "engine/tween/TweenControl.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class SequenceTween;

class Sequence : public TweenControl<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenControl(id) {}

    // After everything placed so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same start as the tween placed last.
    Sequence& Join(const TweenHandle& tween);
    // At `atSeconds` from the sequence's start.
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    // Fires once per round when the sequence passes `atSeconds` (including 0 and the end).
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);
    Sequence& AppendCallback(std::function<void()> fn);
    // Lengthens the sequence by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);

    operator TweenHandle() const { return TweenHandle(id_); }  // NOLINT: a sequence is a tween

private:
    enum class Where { End, WithLast, At };
    Sequence& PlaceTween(const TweenHandle& tween, Where where, double at);
    SequenceTween* Editable() const;
};

}  // namespace engine
