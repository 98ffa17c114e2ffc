// A small scene in the game's look, saved to /tmp/render_demo.png for a person to look at;
// the checks make sure it really shows bubbles where they were put.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::PixelBuffer;
using engine::Rgba8;
using namespace rendertest;

namespace {

// A shaded ball with a soft rim and a highlight, like the generated bubble art.
PixelBuffer BubblePicture(Rgba8 base, int side = 128) {
    PixelBuffer px(side, side);
    const float c = side * 0.5f, radius = side * 0.5f - 2.f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float dx = x + 0.5f - c, dy = y + 0.5f - c;
            float d = std::sqrt(dx * dx + dy * dy);
            float cover = std::clamp(radius - d + 0.5f, 0.f, 1.f);
            float light =
                std::clamp(1.f - std::hypot(dx + side * 0.18f, dy + side * 0.18f) / side * 1.6f, 0.f, 1.f);
            float shade = 0.65f + 0.35f * (1.f - d / radius);
            auto mix = [&](uint8_t v) {
                return static_cast<uint8_t>(std::clamp(v * shade + 255.f * light * light * 0.8f, 0.f, 255.f));
            };
            px.Set(x, y, {mix(base.r), mix(base.g), mix(base.b), static_cast<uint8_t>(cover * 255.f)});
        }
    return px;
}

class RenderDemoTest : public RenderFixture {};

TEST_F(RenderDemoTest, BubblesSceneIsSavedAsAPicture) {
    const Rgba8 colours[] = {{230, 60, 60, 255},
                             {250, 200, 40, 255},
                             {60, 190, 90, 255},
                             {60, 120, 230, 255},
                             {170, 80, 220, 255}};
    auto& lib = engine::SpriteLibrary::Instance();
    for (int i = 0; i < 5; ++i)
        lib.Register("Bubble_" + std::to_string(i + 1), BubblePicture(colours[i]));

    auto* canvas = MakeCanvas("Canvas");
    MakeImage(canvas, "Background", {540, 960}, {1080, 1920}, Color::FromBytes(24, 30, 60));
    // Eight rows of the board, odd rows shifted by half a bubble.
    constexpr float kSize = 96.f;
    for (int row = 0; row < 8; ++row) {
        int columns = row % 2 == 0 ? 11 : 10;
        for (int col = 0; col < columns; ++col) {
            float x = 60.f + col * kSize + (row % 2) * kSize * 0.5f;
            float y = 1920.f - 200.f - row * kSize * 0.87f;
            auto* bubble = MakeImage(canvas, "Bubble", {x, y}, {kSize, kSize}, Color::White());
            bubble->SetSprite("Bubble_" + std::to_string((row * 3 + col * 7) % 5 + 1));
        }
    }
    auto* shooter = MakeImage(canvas, "Shooter", {540, 300}, {120, 120}, Color::White());
    shooter->SetSprite("Bubble_4");
    auto* ring = MakeImage(canvas, "Charge", {880, 300}, {140, 140}, Color::FromBytes(255, 220, 80));
    ring->SetSprite("Bubble_2");
    ring->type = engine::ImageType::Filled;
    ring->fillAmount = 0.7f;

    auto* title = engine::GameObject::Create("Title", canvas->gameObject())->AddComponent<engine::Text>();
    title->transform().sizeDelta = {1000, 120};
    title->transform().SetPosition({540, 1840, 0});
    title->text = "Level 7   Уровень 7   第7关";
    title->fontIndex = 1;  // the Chinese font also covers Latin and Cyrillic
    title->fontSize = 64;
    title->alignment = engine::TextAnchor::MiddleCenter;

    Render();
    const char* path = "/tmp/render_demo.png";
    ASSERT_TRUE(renderer_.SaveScreenshot(path));
    auto back = PixelBuffer::ReadPng(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width(), 1080);
    EXPECT_EQ(back->height(), 1920);
    // The first bubble is red (below its highlight), the area under the board the background.
    Rgba8 first = At(75, 1705);
    EXPECT_GT(first.r - first.g, 60);
    EXPECT_GT(first.r - first.b, 60);
    Rgba8 blue = At(540 + 15, 300 - 15);
    EXPECT_GT(blue.b - blue.r, 60);
    EXPECT_EQ(At(540, 700), (Rgba8{24, 30, 60, 255}));
}

}  // namespace
