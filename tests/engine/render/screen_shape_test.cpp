// The canvas on screens of other shapes: it keeps 1080 units across, grows in height on tall
// screens so a stretched layout fills them with its top and bottom anchors at the screen's edges,
// and sits centred on wide ones, where only graphics that fill the screen reach the sides.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/platform/Screen.h"
#include "engine/render/DesignCanvas.h"
#include "engine/ui/ScreenFill.h"

namespace rendertest {
namespace {

using engine::Color;
using engine::Rgba8;

class ScreenShapeTest : public RenderFixture {
protected:
    void TearDown() override {
        engine::Screen::SetSize(engine::kDesignWidth, engine::kDesignHeight);
        RenderFixture::TearDown();
    }
    // A child of `parent` anchored between `anchorMin` and `anchorMax`, `size` high, with an image.
    static engine::Image* Anchored(engine::GameObject* parent, const char* name, engine::Vector2 anchorMin,
                                   engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 size,
                                   Color color) {
        auto* go = engine::GameObject::Create(name, parent);
        auto& t = go->transform();
        t.anchorMin = anchorMin;
        t.anchorMax = anchorMax;
        t.pivot = pivot;
        t.sizeDelta = size;
        t.SetAnchoredPosition({0.f, 0.f});
        auto* image = go->AddComponent<engine::Image>();
        image->color = color;
        return image;
    }
    static Rgba8 Pixel(const engine::SoftwareRenderer& r, int x, int y) { return r.pixels().At(x, y); }
};

TEST_F(ScreenShapeTest, TopAndBottomAnchorsKeepToTheEdgesOfATallScreenAndTheCanvasFollowsAResize) {
    engine::Screen::SetSize(540, 1170);
    auto* canvas = MakeCanvas("Canvas");
    auto* root = canvas->gameObject();
    EXPECT_NEAR(root->transform().size().y, 2340.f, 0.01f);
    Anchored(root, "Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {1, 0, 0, 1});
    Anchored(root, "Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {0, 0, 1, 1});
    engine::SoftwareRenderer renderer(540, 1170);
    engine::UIDrawer drawer;
    drawer.clearColor = Color{0, 1, 0, 1};
    drawer.RenderFrame(renderer);
    EXPECT_EQ(Pixel(renderer, 270, 2), kRed) << "the top strip at the window's top edge";
    EXPECT_EQ(Pixel(renderer, 270, 1167), kBlue) << "the bottom strip at the window's bottom edge";
    EXPECT_EQ(Pixel(renderer, 270, 585), kGreen);

    // The window turns 9:16: the next frame lays the canvas out again.
    engine::Screen::SetSize(540, 960);
    canvas->Update();
    EXPECT_NEAR(root->transform().size().y, 1920.f, 0.01f);
    engine::SoftwareRenderer square(540, 960);
    drawer.RenderFrame(square);
    EXPECT_EQ(Pixel(square, 270, 957), kBlue);
}

TEST_F(ScreenShapeTest, OnAWideScreenOnlyScreenFillingGraphicsReachTheSides) {
    engine::Screen::SetSize(768, 1024);
    auto* canvas = MakeCanvas("Canvas");
    auto* root = canvas->gameObject();
    // A left-to-right ramp picture, so mirrored copies can be told apart.
    engine::PixelBuffer ramp(4, 1);
    for (int x = 0; x < 4; ++x)
        ramp.Set(x, 0, {static_cast<uint8_t>(60 * x + 30), 0, 0, 255});
    engine::SpriteLibrary::Instance().Register("Ramp", ramp);
    auto* bg = Anchored(root, "Background", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, Color::White());
    bg->SetSprite("Ramp");
    bg->gameObject()->AddComponent<engine::ScreenFill>();
    // Parked beside the canvas: must stay unseen.
    MakeImage(canvas, "Parked", {-90, 960}, {100, 100}, {0, 0, 1, 1});

    engine::SoftwareRenderer renderer(768, 1024);
    engine::UIDrawer drawer;
    drawer.RenderFrame(renderer);
    // The canvas is 576 pixels wide from x 96; beside it the picture continues mirrored.
    const Rgba8 leftEdgeInside = Pixel(renderer, 97, 500), leftEdgeOutside = Pixel(renderer, 94, 500);
    EXPECT_NEAR(leftEdgeInside.r, leftEdgeOutside.r, 12) << "mirrored, so the seam matches";
    EXPECT_GT(Pixel(renderer, 2, 500).r, Pixel(renderer, 94, 500).r) << "the picture runs back outwards";
    const Rgba8 right = Pixel(renderer, 765, 500);
    EXPECT_GT(right.r, 0) << "the right side is filled too";
    for (int y : {10, 500, 1010})
        for (int x : {5, 50, 720, 760})
            EXPECT_NE(Pixel(renderer, x, y), kBlack) << x << "," << y << " is a bar";
    EXPECT_EQ(Pixel(renderer, 60, 512).b, 0) << "a graphic parked off the canvas is not drawn beside it";
}

}  // namespace
}  // namespace rendertest
