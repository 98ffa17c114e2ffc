/*
 * Runs tweens on widgets by stepping the tween manager by hand, with no frame loop. One test
 * checks the values reached midway and at the end, the other that a tween stops when its component
 * or its whole object goes away.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

using engine::Color;
using engine::TweenManager;
using namespace rendertest;

namespace {

constexpr float kFrame = 1.f / 60.f;

class UITweensTest : public RenderFixture {
protected:
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            TweenManager::Instance().Update(kFrame, kFrame);
    }
};

TEST_F(UITweensTest, FadeFillAndColourReachTheirEndValues) {
    auto* canvas = MakeCanvas("Canvas");
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* image = MakeImage(canvas, "Bar", {540, 960}, {400, 40}, {1, 1, 1, 1});
    image->type = engine::ImageType::Filled;
    image->fillAmount = 0.f;
    auto* label = engine::GameObject::Create("Label", canvas->gameObject())->AddComponent<engine::Text>();

    engine::DOFade(*group, 0.f, 0.5f);
    // Linear easing makes the midway value easy to predict: after 1 s of 2 s the fill is 0.8 / 2 =
    // 0.4.
    engine::DOFillAmount(*image, 0.8f, 2.f).SetEase(engine::Ease::Linear);
    engine::DOColor(*image, {1, 0, 0, 1}, 0.5f);
    engine::DOFade(*label, 0.25f, 0.5f);
    Step(61);  // one second plus the start frame
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_NEAR(image->fillAmount, 0.4f, 0.02f);
    EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(label->color.a, 0.25f);
    // That makes 131 frames, past the 121 which the two-second fill needs with its start frame.
    Step(70);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.8f);
    engine::DOFillAmount(*image, 3.f, 0.1f);  // fill amounts stop at full
    Step(20);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.f);
}

TEST_F(UITweensTest, ATweenEndsWithItsWidget) {
    auto* canvas = MakeCanvas("Canvas");
    auto* image = MakeImage(canvas, "Img", {540, 960}, {40, 40}, {1, 1, 1, 1});
    engine::DOFade(*image, 0.f, 1.f);
    // Two frames get the fade under way, so the removal hits a running tween.
    Step(2);
    image->gameObject()->RemoveComponent(image);  // the object lives on, the widget is gone
    Step(120);                                    // must not touch the freed component
    auto* other = MakeImage(canvas, "Other", {540, 960}, {40, 40}, {1, 1, 1, 1});
    auto handle = engine::DOFade(*other, 0.f, 1.f);
    Step(2);
    engine::GameObject::DestroyImmediate(other->gameObject());
    // Four frames in total are far short of the one-second fade, so an inactive handle means the
    // tween was dropped, not completed.
    Step(2);
    EXPECT_FALSE(handle.IsActive());
}

}  // namespace
