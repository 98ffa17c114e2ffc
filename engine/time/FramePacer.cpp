/*
 * Accepts or skips display frames against a due time that accepted frames move forward.
 */
#include "engine/time/FramePacer.h"

namespace engine {

bool FramePacer::Due(double nowMs, int fps) {
    if (fps <= 0) return true;
    const double periodMs = 1000.0 / fps;
    if (nowMs < dueMs_ - periodMs * 0.25) return false;
    // At 60 fps and due at 100 ms, a frame at 110 makes the next due at 116.7, one at 120 at
    // 136.7.
    dueMs_ = nowMs - dueMs_ > periodMs ? nowMs + periodMs : dueMs_ + periodMs;
    return true;
}

}  // namespace engine
