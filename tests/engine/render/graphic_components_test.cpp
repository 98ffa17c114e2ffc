/*
 * Builds a small HUD from JSON, checks the component fields that were read, then renders it and
 * samples pixels. The component types and the sprite are registered before the build, since the
 * JSON refers to both by name. The text node carries deliberately wrong values, to show that a bad
 * field leaves its default in place and does not spoil the tree.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RenderFixture.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/ui/GraphicComponents.h"
#include "engine/ui/Text.h"

using engine::Rgba8;
using namespace rendertest;

namespace {

class GraphicComponentsTest : public RenderFixture {};

TEST_F(GraphicComponentsTest, TemplatesBuildDrawableTrees) {
    engine::RegisterGraphicComponents();
    engine::SpriteLibrary::Instance().Register("Bubble_3", engine::PixelBuffer(8, 8, {0, 0, 255, 255}));
    auto data = nlohmann::json::parse(R"({
      "name": "Hud", "components": [{"type": "Canvas", "sortingOrder": 30, "sortingLayerName": "UI"}],
      "children": [
        {"name": "img_Bar", "rect": {"size": [400, 100]},
         "components": [{"type": "Image", "color": "#FF0000", "imageType": "Filled",
                         "fillMethod": "Horizontal", "fillAmount": 0.5, "raycastTarget": false}]},
        {"name": "img_Bubble", "rect": {"pos": [0, 300], "size": [100, 100]},
         "components": [{"type": "Image", "sprite": "Bubble_3", "color": [1, 1, 1, 0.5]}]},
        {"name": "txt_Score", "components": [{"type": "Text", "text": 12, "fontSize": "big",
                                              "alignment": "Sideways", "color": "#12"}]}
      ]})");
    auto* hud = engine::PrefabBuilder::Build(data);
    ASSERT_NE(hud, nullptr);
    auto* canvas = hud->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 30);
    EXPECT_EQ(canvas->sortingLayerName, "UI");
    auto* bar = hud->Find("img_Bar")->GetComponent<engine::Image>();
    EXPECT_FALSE(bar->raycastTarget);
    // Fields of the wrong kind keep their defaults.
    auto* score = hud->Find("txt_Score")->GetComponent<engine::Text>();
    EXPECT_EQ(score->text, "");
    EXPECT_EQ(score->fontSize, 40);
    EXPECT_EQ(score->alignment, engine::TextAnchor::UpperLeft);
    EXPECT_EQ(score->color, engine::Color::White());

    // A transparent clear lets the unfilled half read as all zeros and keeps the bubble's own
    // alpha measurable.
    Render(engine::Color::Clear());
    // The bar is 400 wide around x 540, so it spans 340 to 740. A fill of 0.5 ends at 540, which
    // puts 440 inside and 640 outside.
    EXPECT_EQ(At(440, 960), kRed);                 // left half of the bar
    EXPECT_EQ(At(640, 960), (Rgba8{0, 0, 0, 0}));  // its unfilled right half
    Rgba8 bubble = At(540, 1260);                  // the sprite at half alpha
    EXPECT_EQ(bubble.b, 255);
    // Half of 255 is 127.5, so either rounding passes. Blue stays at 255 because the stored colour
    // is not multiplied by alpha.
    EXPECT_NEAR(bubble.a, 128, 1);
}

}  // namespace
