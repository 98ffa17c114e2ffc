// The replay clock of the gallery: steps at their times, cycle after cycle, after the delay.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "src/app/GalleryLoop.h"
#include "support/EngineFixture.h"

namespace {

class GalleryLoopTest : public testsupport::EngineFixture {
protected:
    // Runs frames of 0.1 s and returns what ran, one letter per step and "|" between frames.
    std::string Run(int frames) {
        std::string out;
        for (int i = 0; i < frames; ++i) {
            Frames(1, 0.1f);
            out += log_ + "|";
            log_.clear();
        }
        return out;
    }
    ZemraGame::GalleryLoop* Make(float period, float delay) {
        auto* go = engine::GameObject::Create("Loop");
        auto* loop = go->AddComponent<ZemraGame::GalleryLoop>();
        loop->period = period;
        loop->delay = delay;
        return loop;
    }
    std::string log_;
};

TEST_F(GalleryLoopTest, StepsRunAtTheirTimesEachCycleAfterTheDelay) {
    auto* loop = Make(0.4f, 0.15f);
    // Added out of order on purpose: they run by time.
    loop->AddStep(0.2f, [this] { log_ += "b"; });
    loop->AddStep(0.f, [this] { log_ += "a"; });
    // Frames end at 0.1, 0.2, … 1.0 s; cycles start at 0.15, 0.55 and 0.95.
    EXPECT_EQ(Run(10), "|a||b||a||b||a|");
}

TEST_F(GalleryLoopTest, ALongFrameCatchesUpInOrder) {
    auto* loop = Make(0.3f, 0.f);
    loop->AddStep(0.f, [this] { log_ += "a"; });
    loop->AddStep(0.1f, [this] { log_ += "b"; });
    Frames(1, 0.65f);  // the cycles at 0 and 0.3 and the start of the one at 0.6
    EXPECT_EQ(log_, "ababa");
}

TEST_F(GalleryLoopTest, WithoutAPeriodTheStepsRunOnce) {
    auto* loop = Make(0.f, 0.f);
    loop->AddStep(0.f, [this] { log_ += "x"; });
    EXPECT_EQ(Run(5), "x|||||");
}

}  // namespace
