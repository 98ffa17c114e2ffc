#pragma once
// Starts every test from an empty engine: no objects, routines or hooks, clock at zero.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"

namespace testsupport {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetEngine(); }
    void TearDown() override { ResetEngine(); }

    static void ResetEngine() {
        engine::RoutineRunner::Instance().Clear();
        engine::SceneManager::Instance().Reset();
        engine::FrameLoop::Instance().Reset();
        engine::Time::Reset();
    }
    // Runs `n` frames of 1/60 s through the whole loop.
    static void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i)
            engine::FrameLoop::Instance().RunFrame(dt);
    }
};

}  // namespace testsupport
