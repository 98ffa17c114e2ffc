/*
 * Presses and drags a slider and sets its value from code, then checks the value, the fill's
 * anchors and the notices sent. SetUp gives the slider a fill child and a listener that records
 * each reported value in seen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

using engine::GameObject;
using engine::Slider;

namespace {

class SliderTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        object = Box("slider", canvas, 100, 500, 800, 40);
        slider = object->AddComponent<Slider>();
        fill = GameObject::Create("Fill", object);
        slider->fillRect = fill;
        slider->onValueChanged.AddListener([this](float v) { seen.push_back(v); });
    }
    GameObject* object = nullptr;
    GameObject* fill = nullptr;
    Slider* slider = nullptr;
    std::vector<float> seen;
};

TEST_F(SliderTest, PressSetsAndDragFollowsWithinTheRange) {
    Press({300, 520});  // a quarter of the way along
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->transform().anchorMax.x, 0.25f);
    // The track runs from x 100 to 900, so 302 gives 202 / 800 = 0.2525.
    MoveTo({302, 520});  // sliders follow at once, below the drag threshold
    EXPECT_FLOAT_EQ(slider->value(), 0.2525f);
    MoveTo({1000, 700});  // beyond the end, off the slider
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    // The value is already 1, so this move adds nothing to seen.
    MoveTo({1050, 700});
    Release({1050, 700});
    EXPECT_THAT(seen, ::testing::Pointwise(::testing::FloatEq(), std::vector<float>{0.25f, 0.2525f, 1.f}))
        << "no notice when the value stays";
}

TEST_F(SliderTest, ValueIsClampedAndMappedOverTheRange) {
    slider->minValue = 10.f;
    slider->maxValue = 20.f;
    slider->SetValue(25.f);
    EXPECT_FLOAT_EQ(slider->value(), 20.f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.f);
    // (12.5 - 10) / (20 - 10) = 0.25. The listener isn't told, so seen holds only the clamped 20
    // from the call before.
    slider->SetValueWithoutNotify(12.5f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_EQ(seen, (std::vector<float>{20.f}));

    // The value now grows towards the left: x 300 is a quarter from the left end and so three
    // quarters along, 10 + 0.75 × 10 = 17.5, and the fill begins at anchor 0.25.
    slider->direction = Slider::Direction::RightToLeft;
    Press({300, 520});
    EXPECT_FLOAT_EQ(slider->value(), 17.5f);
    EXPECT_FLOAT_EQ(fill->transform().anchorMin.x, 0.25f);
}

TEST_F(SliderTest, NotInteractableSliderKeepsItsValue) {
    slider->SetValue(0.5f);
    slider->interactable = false;
    // If the slider took this input, the press would set 0.125 and the move 0.875.
    Press({200, 520});
    MoveTo({800, 520});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

}  // namespace
