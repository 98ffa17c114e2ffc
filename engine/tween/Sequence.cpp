/*
 * Edits a sequence's timeline through its handle. Each call looks the sequence up again through
 * Editable, and a null answer leaves the timeline as it is while the chain goes on. Append, Join
 * and Insert differ only in the start time PlaceTween chooses; callbacks and intervals go straight
 * to the SequenceTween.
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/tween/SequenceTween.h"

namespace engine {

// A dead id gives null silently; the warning is kept for a sequence that exists but has started or
// been nested.
SequenceTween* Sequence::Editable() const {
    Tween* t = get();
    if (t == nullptr) return nullptr;
    auto* seq = dynamic_cast<SequenceTween*>(t);
    if (seq == nullptr) return nullptr;
    if (seq->started() || seq->nested()) {
        Log::Warning("Tween: a sequence cannot change once it has started or been nested; build it first");
        return nullptr;
    }
    return seq;
}

Sequence& Sequence::PlaceTween(const TweenHandle& tween, Where where, double at) {
    SequenceTween* seq = Editable();
    Tween* child = TweenManager::Instance().Find(tween.id());
    if (seq == nullptr || child == nullptr) return *this;
    // A tween still waiting out its delay passes, since it has not started and its Elapsed is 0.
    if (child->nested() || child->started() || child->Elapsed() > 0.0) {
        Log::Warning("Tween: only a fresh free-running tween can go into a sequence");
        return *this;
    }
    if (child == seq) {
        Log::Warning("Tween: a sequence cannot contain itself");
        return *this;
    }
    // After a 2 s tween placed at 0, End gives 2 and WithLast gives 0.
    double start = where == Where::End ? seq->length() : (where == Where::WithLast ? seq->lastStart() : at);
    seq->Place(*child, start);
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    return PlaceTween(tween, Where::End, 0.0);
}
Sequence& Sequence::Join(const TweenHandle& tween) {
    return PlaceTween(tween, Where::WithLast, 0.0);
}
Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    return PlaceTween(tween, Where::At, atSeconds);
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (SequenceTween* seq = Editable()) seq->PlaceCallback(std::move(fn), atSeconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // The length is read now, so tweens appended later do not move this callback.
    if (SequenceTween* seq = Editable()) seq->PlaceCallback(std::move(fn), seq->length());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceTween* seq = Editable()) seq->Extend(seconds);
    return *this;
}

}  // namespace engine
