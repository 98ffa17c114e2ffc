#pragma once
// The primary pointer (mouse or first finger) as a per-frame reading, for code that polls
// instead of handling notices (the aiming controller). Design units, y up.
#include "engine/core/Math.h"

namespace engine {

class PointerInput {
public:
    Vector2 position() const { return position_; }
    bool isDown() const { return down_; }
    // Went down / up at some point during this frame (both can hold after a quick tap).
    bool pressedThisFrame() const { return pressed_; }
    bool releasedThisFrame() const { return released_; }

private:
    friend class EventSystem;
    void BeginFrame() { pressed_ = released_ = false; }

    Vector2 position_;
    bool down_ = false;
    bool pressed_ = false;
    bool released_ = false;
};

}  // namespace engine
