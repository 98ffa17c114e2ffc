#pragma once
// What callers keep of a tween or sequence. Copyable, cheap, and safe after the tween dies:
// every operation becomes a no-op. A default handle names nothing.
#include "engine/tween/TweenControl.h"

namespace engine {

class TweenHandle : public TweenControl<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : TweenControl(id) {}
};

}  // namespace engine
