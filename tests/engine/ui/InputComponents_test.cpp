/*
 * Builds a panel from a JSON template and checks that its scroll view, slider and input field come
 * out with their settings applied and their child objects connected. The component types are
 * registered in SetUp, and PrefabBuilder then creates the objects under the fixture's canvas.
 * Expectations cover both the fields and what the widgets do to their children.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/ui/GraphicComponents.h"
#include "engine/ui/InputComponents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using engine::GameObject;

namespace {

class InputComponentsTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The template names components by strings such as "ScrollRect", so the types have to be
        // registered before a test calls Build.
        engine::RegisterGraphicComponents();
        engine::RegisterInputComponents();
    }
};

// Object fields name children by path and are found once the whole template is built.
TEST_F(InputComponentsTest, TemplatesWireWidgetsByPath) {
    // Paths start at the object that holds the component: "Viewport/Content" on scroll is panel's
    // "scroll/Viewport/Content".
    auto data = nlohmann::json::parse(R"({
      "name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
      "children": [
        {"name": "scroll", "rect": {"size": [1080, 1000]},
         "components": [{"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                         "movementType": "Clamped", "inertia": false}],
         "children": [{"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                       "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                     "pivot": [0.5, 1], "size": [0, 2000]}}]}]},
        {"name": "slider", "rect": {"size": [400, 40]},
         "components": [{"type": "Slider", "value": 0.4, "fillRect": "Fill", "direction": "BottomToTop"}],
         "children": [{"name": "Fill"}]},
        {"name": "input", "components": [{"type": "InputField", "text": "hi", "characterLimit": 1,
                                          "textComponent": "Text", "placeholder": "Hint"}],
         "children": [{"name": "Text", "components": [{"type": "Text"}]}, {"name": "Hint"}]}
      ]})");
    GameObject* panel = engine::PrefabBuilder::Build(data, canvas);
    ASSERT_NE(panel, nullptr);

    auto* scroll = panel->Find("scroll")->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->content, panel->Find("scroll/Viewport/Content"));
    EXPECT_EQ(scroll->viewport, panel->Find("scroll/Viewport"));
    EXPECT_EQ(scroll->movementType, engine::ScrollRect::MovementType::Clamped);
    // The template sets no scroll position. The content hangs from the top of a viewport half its
    // height, which reads as 1.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);

    auto* slider = panel->Find("slider")->GetComponent<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    // BottomToTop fills along y, so the value 0.4 ends up in the fill's upper anchor rather than
    // in anchorMax.x.
    EXPECT_FLOAT_EQ(panel->Find("slider/Fill")->transform().anchorMax.y, 0.4f);

    auto* field = panel->Find("input")->GetComponent<engine::InputField>();
    ASSERT_NE(field, nullptr);
    // The limit of 1 applies to the template's own text as well: "hi" is cut to "h", and the Text
    // child shows the cut version.
    EXPECT_EQ(field->text(), "h");
    auto* shown = panel->Find("input/Text")->GetComponent<engine::Text>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text, "h");
    EXPECT_FALSE(panel->Find("input/Hint")->activeSelf());
    field->SetText("");
    EXPECT_TRUE(panel->Find("input/Hint")->activeSelf()) << "the hint shows while the field is empty";
}

}  // namespace
