// The scanline renderer on frames of the game's board drawn from the shipped pictures, as a
// window draws them: whole, by regions on top of the kept frame, from a layer; and what it keeps
// of the textures it draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/FrameRecording.h"
#include "engine/render/ScanlineRenderer.h"

using engine::Color;
using engine::PixelBuffer;
using engine::Rgba8;
using engine::Vector2;
using namespace rendertest;

namespace {

int MaxDifference(const PixelBuffer& a, const PixelBuffer& b) {
    int m = 0;
    for (int i = 0; i < a.width() * a.height(); ++i) {
        const Rgba8 p = a.data()[i], q = b.data()[i];
        m = std::max({m, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    }
    return m;
}

class ScanlineFramesTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::SpriteLibrary::Instance().AddSearchFolder(std::filesystem::path(ZR_ASSETS_DIR) / "sprites");
    }

    // A full board: the game's background, 20 rows of bubbles with covers on some, the launcher,
    // and pops turned, grown and fading over it.
    void BuildBoard() {
        auto* canvas = MakeCanvas("Canvas");
        MakeImage(canvas, "Background", {540.f, 960.f}, {1080.f, 1920.f}, Color::White())
            ->SetSprite("Bg_Game");
        static const char* kinds[] = {"Bubble_1", "Bubble_2", "Bubble_3", "Bubble_4", "Bubble_5", "Bubble_6"};
        for (int row = 0; row < 20; ++row) {
            const int cols = row % 2 == 0 ? 11 : 10;
            for (int c = 0; c < cols; ++c) {
                const Vector2 p{60.f + c * 96.f + (row % 2) * 48.f + 0.3f * row, 1800.f - row * 83.3f};
                auto* piece = MakeImage(canvas, "Bubble", p, {96.f, 96.f}, Color::White());
                piece->SetSprite(kinds[(row * 3 + c) % 6]);
                if ((row + c) % 7 == 0)
                    MakeImage(canvas, "Cover", p, {96.f, 96.f}, Color::White())->SetSprite("Bubble_301");
            }
        }
        MakeImage(canvas, "Launcher", {540.f, 160.f}, {120.f, 120.f}, Color::White())->SetSprite("Bubble_3");
        for (int i = 0; i < 8; ++i) {
            auto* pop = MakeImage(canvas, "Pop", {100.f + i * 120.f, 700.f + i * 17.f},
                                  {100.f + i * 13.f, 100.f}, {1.f, 1.f, 1.f, 1.f - i * 0.11f});
            pop->SetSprite(kinds[i % 6]);
            pop->transform().SetLocalRotationZ(i * 23.f);
            pops_.push_back(pop);
        }
    }
    void Record(engine::FrameRecording& out) {
        out.BeginFrame(drawer_.clearColor);
        drawer_.Draw(out);
    }

    std::vector<engine::Image*> pops_;
};

TEST_F(ScanlineFramesTest, ABoardLooksAsTheReferenceDrawsIt) {
    BuildBoard();
    engine::FrameRecording frame;
    Record(frame);
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::SoftwareRenderer reference(w, h);
        engine::ScanlineRenderer fast(w, h);
        for (engine::Renderer* r :
             {static_cast<engine::Renderer*>(&reference), static_cast<engine::Renderer*>(&fast)}) {
            r->BeginFrame(drawer_.clearColor);
            frame.Replay(*r);
            r->EndFrame();
        }
        EXPECT_LE(MaxDifference(reference.pixels(), fast.pixels()), 3);
    }
}

// A frame redrawn by regions over the kept one, or started from the layer, is the frame drawn whole.
TEST_F(ScanlineFramesTest, RegionsAndTheLayerDrawWhatAWholeFrameDraws) {
    BuildBoard();
    engine::FrameRecording before, after;
    Record(before);
    pops_[2]->transform().SetLocalRotationZ(70.f);
    pops_[5]->color = {1.f, 0.5f, 0.5f, 0.3f};
    pops_[7]->transform().SetPosition({333.f, 1234.f, 0.f});
    Record(after);
    std::vector<engine::Rect> regions;
    ASSERT_TRUE(after.ChangedRegions(before, regions));
    ASSERT_FALSE(regions.empty());

    engine::ScanlineRenderer whole(540, 960), kept(540, 960);
    whole.BeginFrame(drawer_.clearColor);
    after.Replay(whole);
    whole.EndFrame();
    EXPECT_FALSE(whole.drawnByRegions());
    EXPECT_TRUE(whole.drawnRegions().empty());

    kept.SetKeepsFrames(true);
    EXPECT_FALSE(kept.KeepsLastFrame());
    kept.BeginFrame(drawer_.clearColor);
    before.Replay(kept);
    kept.EndFrame();
    ASSERT_TRUE(kept.KeepsLastFrame());
    kept.BeginKeptFrame();
    for (const engine::Rect& r : regions) {
        kept.BeginRegion(r, drawer_.clearColor);
        after.Replay(kept, r);
    }
    kept.EndFrame();
    EXPECT_TRUE(kept.drawnByRegions());
    ASSERT_FALSE(kept.drawnRegions().empty());
    for (const auto& a : kept.drawnRegions()) {
        EXPECT_GT(a.w, 0);
        EXPECT_GT(a.h, 0);
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.w, 540);
        EXPECT_LE(a.y + a.h, 960);
    }
    EXPECT_EQ(MaxDifference(whole.pixels(), kept.pixels()), 0);

    // The background and the board in a layer, the pops over it; then one region from the layer.
    const size_t firstPop = after.drawCount() - pops_.size();
    ASSERT_TRUE(kept.BeginLayer(drawer_.clearColor));
    after.Replay(kept, 0, firstPop);
    kept.EndLayer();
    ASSERT_TRUE(kept.KeepsLayer());
    kept.BeginFrame(Color::Black());
    kept.DrawLayer();
    after.Replay(kept, firstPop);
    kept.EndFrame();
    EXPECT_EQ(MaxDifference(whole.pixels(), kept.pixels()), 0);
    kept.BeginKeptFrame();
    kept.BeginRegion(regions[0], Color::Black());
    kept.DrawLayer();
    after.Replay(kept, regions[0], firstPop);
    kept.EndFrame();
    EXPECT_EQ(MaxDifference(whole.pixels(), kept.pixels()), 0);

    // A new size drops both; the same size keeps them.
    kept.Resize(540, 960);
    EXPECT_TRUE(kept.KeepsLastFrame());
    EXPECT_TRUE(kept.KeepsLayer());
    kept.Resize(600, 900);
    EXPECT_FALSE(kept.KeepsLastFrame());
    EXPECT_FALSE(kept.KeepsLayer());
    EXPECT_EQ(kept.pixels().width(), 600);
    EXPECT_EQ(kept.pixels().height(), 900);
    EXPECT_EQ(kept.letterbox().windowWidth(), 600);
    kept.BeginKeptFrame();  // nothing kept: a whole frame
    EXPECT_FALSE(kept.drawnByRegions());
}

TEST_F(ScanlineFramesTest, HoldsOneCopyOfWhatItDraws) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "scanline_textures";
    std::filesystem::create_directories(dir);
    PixelBuffer picture(16, 16, {200, 100, 50, 255});
    ASSERT_TRUE(picture.WritePng(dir / "p.png"));
    const auto fromFile = std::make_shared<const engine::Texture>("p", dir / "p.png", 16, 16);
    auto shared = engine::Texture::Make(PixelBuffer(8, 8, {10, 20, 30, 255}));
    const engine::Texture unshared(PixelBuffer(8, 8, {90, 90, 90, 255}));

    engine::ScanlineRenderer r(100, 100);
    auto frame = [&](std::initializer_list<const engine::Texture*> textures) {
        r.BeginFrame(Color::Black());
        for (const engine::Texture* t : textures)
            r.DrawQuad({540.f, 960.f}, {1080.f, 1920.f}, 0.f, Color::White(), t);
        r.EndFrame();
    };
    frame({fromFile.get(), shared.get(), &unshared});
    EXPECT_EQ(r.textureCount(), 3u);
    // The copy is held: the file's pixels are let go, and it still draws.
    EXPECT_FALSE(fromFile->holdsPixels());
    frame({fromFile.get()});
    EXPECT_EQ(r.pixels().At(50, 50), (Rgba8{200, 100, 50, 255}));
    EXPECT_FALSE(fromFile->holdsPixels());

    // A shared texture that is gone can never be drawn again.
    shared.reset();
    frame({fromFile.get()});
    EXPECT_EQ(r.textureCount(), 2u);
    // Copies not drawn for a while go; the texture comes back from its file when drawn again.
    for (int i = 0; i < 300; ++i)
        frame({fromFile.get()});
    EXPECT_EQ(r.textureCount(), 1u);
    for (int i = 0; i < 301; ++i)
        frame({});
    EXPECT_EQ(r.textureCount(), 0u);
    frame({fromFile.get()});
    EXPECT_EQ(r.pixels().At(50, 50), (Rgba8{200, 100, 50, 255}));
}

// What the held layer shows is on screen though no frame draws it again: its copies stay, and
// go once a layer without them replaces it.
TEST_F(ScanlineFramesTest, KeepsTheCopiesOfWhatTheLayerShows) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "scanline_layer_textures";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(PixelBuffer(16, 16, {200, 100, 50, 255}).WritePng(dir / "bg.png"));
    const auto background = std::make_shared<const engine::Texture>("bg", dir / "bg.png", 16, 16);

    engine::ScanlineRenderer r(100, 100);
    auto layer = [&](const engine::Texture* t) {
        ASSERT_TRUE(r.BeginLayer(Color::Black()));
        if (t != nullptr) r.DrawQuad({540.f, 960.f}, {1080.f, 1920.f}, 0.f, Color::White(), t);
        r.EndLayer();
    };
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            r.BeginFrame(Color::Black());
            r.DrawLayer();
            r.EndFrame();
        }
    };
    layer(background.get());
    frames(400);
    EXPECT_EQ(r.textureCount(), 1u);
    EXPECT_FALSE(background->holdsPixels()) << "not read again";
    EXPECT_EQ(r.pixels().At(50, 50), (Rgba8{200, 100, 50, 255}));

    layer(nullptr);
    frames(301);
    EXPECT_EQ(r.textureCount(), 0u);
}

}  // namespace
