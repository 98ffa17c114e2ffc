#pragma once
// Which of the display's frames to run when it refreshes faster than the frame-rate target (the
// browser calls back on every animation frame: 60, 90, 120 or 144 a second). Frames are due on a
// fixed grid of the target's period, so a 90 Hz display still runs 60 a second; a frame may run
// a quarter period early, since animation frames jitter; after a stall the grid starts over
// rather than rushing to catch up.
namespace engine {

class FramePacer {
public:
    explicit FramePacer(double startMs) : dueMs_(startMs) {}
    // Whether the display frame at `nowMs` (milliseconds) runs, for `fps` frames a second
    // (0 or less: every one does).
    bool Due(double nowMs, int fps);

private:
    double dueMs_;
};

}  // namespace engine
