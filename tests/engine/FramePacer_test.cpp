#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/time/FramePacer.h"

using engine::FramePacer;

namespace {

// Frames run in `seconds` of a display refreshing `hz` times a second, each refresh up to 1.5 ms
// off its slot, as animation frames are.
int FramesRun(double hz, int fps, double seconds, FramePacer& pacer, double& clockMs) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> jitter(-1.5, 1.5);
    const double start = clockMs;
    int run = 0;
    for (int i = 1; i <= static_cast<int>(hz * seconds); ++i) {
        clockMs = start + i * 1000.0 / hz + jitter(random);
        if (pacer.Due(clockMs, fps)) ++run;
    }
    return run;
}

TEST(FramePacerTest, AnyDisplayRunsTheTargetRateOrItsOwnWhenSlower) {
    for (double hz : {30.0, 59.94, 60.0, 75.0, 90.0, 120.0, 144.0, 240.0}) {
        FramePacer pacer(0.0);
        double clock = 0.0;
        const int run = FramesRun(hz, 60, 10.0, pacer, clock);
        const double expected = std::min(hz, 60.0) * 10.0;
        EXPECT_NEAR(run, expected, expected * 0.01) << hz << " Hz";
    }
    FramePacer unpaced(0.0);
    double clock = 0.0;
    EXPECT_EQ(FramesRun(144.0, 0, 1.0, unpaced, clock), 144);
}

TEST(FramePacerTest, AfterAStallTheNextFrameRunsAndNoBurstFollows) {
    FramePacer pacer(0.0);
    double clock = 0.0;
    FramesRun(120.0, 60, 1.0, pacer, clock);
    clock += 700.0;  // the page was busy, or hidden
    EXPECT_TRUE(pacer.Due(clock, 60));
    EXPECT_NEAR(FramesRun(120.0, 60, 0.5, pacer, clock), 30, 1);
}

}  // namespace
