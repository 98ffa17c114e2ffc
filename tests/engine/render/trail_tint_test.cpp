/*
 * Checks two effects by their pixels: the ribbon a moving object leaves behind, and the tint an
 * animation rig passes to the images below it. The trail test moves its object once per frame
 * through the shared frame loop, then renders and samples the head, the tail and a point beside
 * the path.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/TrailGraphic.h"

namespace {

class TrailTintTest : public rendertest::RenderFixture {};

TEST_F(TrailTintTest, TrailDrawsARibbonAlongThePathFadingToItsTail) {
    engine::Time::Reset();
    auto* canvas = MakeCanvas("Canvas");
    auto* shot = engine::GameObject::Create("Shot", canvas->gameObject());
    auto* trail = shot->AddComponent<engine::TrailRenderer>();
    // The 11 frames last about 0.18 s, well inside this one second.
    trail->time = 1.f;
    trail->startWidth = trail->endWidth = 40.f;
    trail->startColor = {1.f, 0.f, 0.f, 1.f};
    trail->endColor = {1.f, 0.f, 0.f, 0.f};
    trail->minVertexDistance = 1.f;
    shot->AddComponent<engine::TrailGraphic>();
    for (int i = 0; i <= 10; ++i) {
        // The object moves before the frame runs, so the frame sees the new place. Steps of 60,
        // from x = 200 to 800, are far above the minimum vertex distance of 1.
        shot->transform().SetPosition({200.f + i * 60.f, 1000.f, 0.f});
        engine::FrameLoop::Instance().RunFrame(1.f / 60.f);
    }
    ASSERT_GE(trail->points().size(), 10u);
    Render();
    // Head and tail are probed 10 units inside the path's ends. A width of 40 covers y 980..1020,
    // so y = 1100 is clear of it.
    const auto head = At(790.f, 1000.f), tail = At(210.f, 1000.f), off = At(500.f, 1100.f);
    EXPECT_GT(head.r, 200);  // the newest end is almost opaque red
    EXPECT_LT(tail.r, head.r);
    EXPECT_EQ(off, rendertest::kBlack);  // nothing outside the ribbon's width
    engine::FrameLoop::Instance().Reset();
}

TEST_F(TrailTintTest, AnimationRigColourTintsThePicturesBelowIt) {
    auto* canvas = MakeCanvas("Canvas");
    auto* effect = engine::GameObject::Create("Glow", canvas->gameObject());
    effect->AddComponent<engine::SkeletonGraphic>()->color = {0.f, 1.f, 0.f, 1.f};
    MakeImage(effect, "img", {540.f, 960.f}, {100.f, 100.f}, engine::Color::White());
    MakeImage(canvas, "plain", {200.f, 200.f}, {100.f, 100.f}, engine::Color::White());
    Render();
    EXPECT_EQ(At(540.f, 960.f), rendertest::kGreen);
    const auto plain = At(200.f, 200.f);
    EXPECT_EQ(plain.r + plain.g + plain.b, 765);  // untinted outside the rig
}

}  // namespace
