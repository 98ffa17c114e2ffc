/*
 * Draws and hit-tests one masked image at two world scales and expects the same answers in design
 * units. Each pass starts from an empty scene and sets the scale before building. Only the image's
 * world position varies with it.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/DesignCanvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"

namespace {

// The game's canvas sits at 0.01 world units per design unit; what is drawn and hit stays put.
class DesignSpaceTest : public rendertest::RenderFixture {
protected:
    void TearDown() override {
        // The scale is global state, so later tests would inherit 0.01 without this.
        engine::DesignSpace::SetWorldPerDesign(1.f);
        RenderFixture::TearDown();
    }
};

TEST_F(DesignSpaceTest, ScaledCanvasDrawsClipsAndHitsInDesignUnits) {
    for (float scale : {1.f, 0.01f}) {
        SCOPED_TRACE(scale);
        engine::SceneManager::Instance().Reset();
        engine::DesignSpace::SetWorldPerDesign(scale);
        auto* canvas = MakeCanvas("Canvas");
        auto* masked = engine::GameObject::Create("Mask", canvas->gameObject());
        masked->transform().sizeDelta = {200.f, 200.f};
        masked->transform().SetAnchoredPosition({0.f, 0.f});  // centre of the canvas
        masked->AddComponent<engine::RectMask2D>();
        // SetPosition takes world units, so x is 540 * 0.01 = 5.4 in the second pass, while sizes
        // stay in design units. The image spans x 340 to 740 and the mask 440 to 640, so the
        // sample at 690 is black only through clipping.
        auto* image =
            MakeImage(masked, "img", {540.f * scale, 960.f * scale}, {400.f, 400.f}, {1.f, 0.f, 0.f, 1.f});
        Render();
        EXPECT_EQ(At(540.f, 960.f), rendertest::kRed);
        EXPECT_EQ(At(540.f + 150.f, 960.f), rendertest::kBlack);  // clipped by the 200-wide mask
        EXPECT_NEAR(image->transform().position().x, 540.f * scale, 1e-3f);
        EXPECT_TRUE(image->ContainsPoint({600.f, 1000.f}));
        EXPECT_FALSE(image->ContainsPoint({900.f, 1000.f}));
        EXPECT_EQ(engine::EventSystem::Instance().Raycast({540.f, 960.f}), image->gameObject());
    }
}

}  // namespace
