#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>

#include "engine/platform/Log.h"
#include "engine/render/Letterbox.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"

using engine::Color;
using engine::Letterbox;
using engine::PixelBuffer;
using engine::Rect;
using engine::Rgba8;
using engine::SoftwareRenderer;
using engine::Vector2;

namespace {

// Pixel row 0 is the top while design y grows upwards, so the row is flipped: y 5 reads row 1920 -
// 1 - 5 = 1914.
Rgba8 At(const SoftwareRenderer& r, float x, float y) {
    return r.pixels().At(static_cast<int>(x), engine::kDesignHeight - 1 - static_cast<int>(y));
}

// Creates the folder but not the file, so a file left by an earlier run may still be there.
std::filesystem::path TempPath(const std::string& name) {
    auto dir = std::filesystem::path(::testing::TempDir()) / "render_test";
    std::filesystem::create_directories(dir);
    return dir / name;
}

TEST(LetterboxTest, TheCanvasKeeps1080AcrossAndFillsTallWindowsAndCentresOnWideOnes) {
    struct Case {
        int w, h;
        float canvasHeight;  // design units
        Rect viewport;       // expected canvas area in window pixels
        Rect screen;         // the whole window in design units
    } cases[] = {
        {1080, 1920, 1920, {0, 0, 1080, 1920}, {0, 0, 1080, 1920}},
        {540, 960, 1920, {0, 0, 540, 960}, {0, 0, 1080, 1920}},
        {540, 1170, 2340, {0, 0, 540, 1170}, {0, 0, 1080, 2340}},  // 9:19.5 phone: taller canvas
        {1080, 3000, 3000, {0, 0, 1080, 3000}, {0, 0, 1080, 3000}},
        {768, 1024, 1920, {96, 0, 576, 1024}, {-180, 0, 1440, 1920}},  // tablet: sides beside it
        {1920, 1080, 1920, {656.25f, 0, 607.5f, 1080}, {-1166.67f, 0, 3413.33f, 1920}},  // landscape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        Letterbox lb(c.w, c.h);
        EXPECT_NEAR(lb.canvasHeight(), c.canvasHeight, 1e-2f);
        EXPECT_NEAR(engine::CanvasHeightFor(c.w, c.h), c.canvasHeight, 1e-2f);
        Rect vp = lb.viewport();
        EXPECT_NEAR(vp.x, c.viewport.x, 1e-3f);
        EXPECT_NEAR(vp.y, c.viewport.y, 1e-3f);
        EXPECT_NEAR(vp.width, c.viewport.width, 1e-3f);
        EXPECT_NEAR(vp.height, c.viewport.height, 1e-3f);
        Rect screen = lb.screenArea();
        EXPECT_NEAR(screen.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(screen.width, c.screen.width, 1e-2f);
        EXPECT_NEAR(screen.height, c.screen.height, 1e-2f);
        // Design y is up: the canvas's top-left window corner is design (0, canvas height).
        Vector2 topLeft = lb.WindowToDesign({vp.x, vp.y});
        EXPECT_NEAR(topLeft.x, 0.f, 1e-3f);
        EXPECT_NEAR(topLeft.y, c.canvasHeight, 1e-2f);
        Vector2 centre = lb.WindowToDesign({c.w * 0.5f, c.h * 0.5f});
        EXPECT_NEAR(centre.x, 540.f, 1e-3f);
        EXPECT_NEAR(centre.y, c.canvasHeight * 0.5f, 1e-2f);
        for (Vector2 d : {Vector2{0, 0}, Vector2{1080, 1920}, Vector2{123.5f, 1700.25f}}) {
            Vector2 back = lb.WindowToDesign(lb.DesignToWindow(d));
            EXPECT_NEAR(back.x, d.x, 1e-2f);
            EXPECT_NEAR(back.y, d.y, 1e-2f);
        }
        EXPECT_TRUE(lb.OnCanvas({c.w * 0.5f, c.h * 0.5f}));
        EXPECT_EQ(lb.OnCanvas({1.f, 1.f}), vp.x < 1.f && vp.y < 1.f);
    }
}

TEST(SoftwareRendererTest, DrawsTurnedClippedAndTexturedQuads) {
    SoftwareRenderer r;
    ASSERT_EQ(r.pixels().width(), 1080);
    ASSERT_EQ(r.pixels().height(), 1920);
    r.BeginFrame({0, 0, 1, 1});
    EXPECT_EQ(At(r, 5, 5), (Rgba8{0, 0, 255, 255}));

    // Half the diagonal is 100 * 1.414 = 141, so 130 above the centre is covered. The point 90
    // right and 90 up would lie inside the unturned square, so it shows that the rotation took
    // effect.
    r.DrawQuad({300, 300}, {200, 200}, 45.f, {1, 0, 0, 1});
    EXPECT_EQ(At(r, 300, 430), (Rgba8{255, 0, 0, 255}));  // the turned square reaches ~141 up
    EXPECT_EQ(At(r, 390, 390), (Rgba8{0, 0, 255, 255}));  // its unturned corner is empty

    // Clip: only the part inside the rectangle is drawn.
    r.DrawQuad({700, 1000}, {400, 400}, 0.f, {0, 1, 0, 1}, nullptr, {0, 0, 1, 1}, Rect{700, 1000, 100, 100});
    // The quad covers 500 to 900 by 800 to 1200, so all three samples lie inside it and only the
    // clip separates them. The clip rectangle starts at its lower-left corner, y up: 700 to 800 by
    // 1000 to 1100.
    EXPECT_EQ(At(r, 750, 1050), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(At(r, 650, 1050), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(At(r, 750, 1150), (Rgba8{0, 0, 255, 255}));

    // Texture rows run top to bottom: the top half of this picture is white, the bottom black.
    PixelBuffer px(2, 2, {0, 0, 0, 255});
    px.Set(0, 0, {255, 255, 255, 255});
    px.Set(1, 0, {255, 255, 255, 255});
    engine::Texture tex(px);
    r.DrawQuad({540, 1600}, {200, 200}, 0.f, {1, 1, 1, 1}, &tex);
    // The quad spans y 1500 to 1700; sampling 10 from each edge stays well away from where the two
    // colours meet.
    EXPECT_EQ(At(r, 540, 1690), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(At(r, 540, 1510), (Rgba8{0, 0, 0, 255}));
    // Vertex colour tints the texture.
    r.DrawQuad({540, 1600}, {200, 200}, 0.f, {1, 0, 0, 1}, &tex);
    EXPECT_EQ(At(r, 540, 1690), (Rgba8{255, 0, 0, 255}));

    // Bad indices are skipped, not read.
    engine::Vertex v[3] = {
        {{0, 0}, {}, {1, 1, 1, 1}}, {{0, 100}, {}, {1, 1, 1, 1}}, {{100, 0}, {}, {1, 1, 1, 1}}};
    // Index 7 is past the three vertices. The point (10, 10) lies inside the triangle they form,
    // so it would turn white if anything were drawn.
    int bad[3] = {0, 1, 7};
    r.DrawGeometry(nullptr, v, bad, std::nullopt);
    EXPECT_EQ(At(r, 10, 10), (Rgba8{0, 0, 255, 255}));
    // A vertex that is not a number drops its triangle; far-off vertices are clipped, not overflowed.
    v[2].position = {std::nanf(""), 0};
    int good[3] = {0, 1, 2};
    r.DrawGeometry(nullptr, v, good, std::nullopt);
    EXPECT_EQ(At(r, 10, 10), (Rgba8{0, 0, 255, 255}));
    // These corners form a triangle that covers the whole canvas, so (10, 10) must now be white.
    // Coordinates this large do not fit an integer, so they have to be clipped before any
    // conversion to pixels.
    v[0].position = {-1e30f, -1e30f};
    v[1].position = {-1e30f, 1e30f};
    v[2].position = {1e30f, 0};
    r.DrawGeometry(nullptr, v, good, std::nullopt);
    EXPECT_EQ(At(r, 10, 10), (Rgba8{255, 255, 255, 255}));
}

TEST(SoftwareRendererTest, ScreenshotIsAPngOfTheWholeCanvas) {
    SoftwareRenderer r;
    r.BeginFrame({0, 0, 0, 1});
    r.DrawQuad({100, 1820}, {200, 200}, 0.f, {1, 0.6f, 0, 1});  // top-left corner of the canvas
    auto path = TempPath("shot.png");
    // Removes the result of an earlier run, so the file read back can only come from this save.
    std::filesystem::remove(path);
    ASSERT_TRUE(r.SaveScreenshot(path));
    auto back = PixelBuffer::ReadPng(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width(), 1080);
    EXPECT_EQ(back->height(), 1920);
    // The quad fills picture rows 0 to 199 from the top, and 0.6 * 255 = 153 for green.
    EXPECT_EQ(back->At(50, 50), (Rgba8{255, 153, 0, 255}));
    EXPECT_EQ(back->At(500, 50), (Rgba8{0, 0, 0, 255}));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));

    // TempPath makes only its own folder, so the parent here does not exist and the save must
    // report failure.
    EXPECT_FALSE(r.SaveScreenshot(TempPath("no_such_dir") / "x" / "shot.png"));
    engine::NullRenderer null;
    EXPECT_FALSE(null.SaveScreenshot(TempPath("null.png")));
    // The data starts like a PNG signature but breaks off; decoding gives an empty optional, not
    // an exception.
    EXPECT_FALSE(PixelBuffer::DecodePng(std::vector<uint8_t>{0x89, 'P', 'N', 'G', 0, 1, 2}).has_value());
}

TEST(SpriteLibraryTest, LoadsByNameOnceAndKeepsNamesInsideItsFolders) {
    auto& lib = engine::SpriteLibrary::Instance();
    lib.Clear();
    auto dir = TempPath("sprites");
    std::filesystem::create_directories(dir);
    // Unequal sides would reveal a swapped width and height.
    ASSERT_TRUE(PixelBuffer(12, 7, {1, 2, 3, 255}).WritePng(dir / "Bubble_3.png"));
    // This file really exists beside the search folder, so the null results below mean the name
    // was refused, not that the picture was absent.
    ASSERT_TRUE(PixelBuffer(4, 4, {9, 9, 9, 255}).WritePng(dir.parent_path() / "Outside.png"));
    lib.AddSearchFolder(dir);

    auto sprite = lib.Find("Bubble_3");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size(), (Vector2{12, 7}));
    EXPECT_EQ(sprite->texture->pixels().At(3, 3), (Rgba8{1, 2, 3, 255}));
    EXPECT_EQ(lib.Find("Bubble_3"), sprite);  // cached
    EXPECT_EQ(lib.Find("../Outside"), nullptr);
    // Joining a folder with an absolute path yields the absolute path alone, so a plain join would
    // have reached the file.
    EXPECT_EQ(lib.Find(dir.parent_path().string() + "/Outside"), nullptr);
    EXPECT_EQ(lib.Find("Bubble_9"), nullptr);
    lib.Clear();
}

// A picture from a file may let its pixels go and reads the same ones back; one made from
// pixels alone keeps them, and a file that is gone or changed gives nothing rather than garbage.
TEST(TextureTest, LetsFilePixelsGoAndReadsThemBackFromTheFile) {
    auto dir = TempPath("reload");
    std::filesystem::create_directories(dir);
    PixelBuffer picture(5, 3, {10, 20, 30, 255});
    picture.Set(4, 2, {200, 100, 50, 128});
    const auto file = dir / "Picture.png";
    ASSERT_TRUE(picture.WritePng(file));

    engine::Texture fromFile("picture", file, 5, 3);
    ASSERT_FALSE(fromFile.pixels().empty());  // read on first use
    fromFile.ReleasePixels();
    EXPECT_FALSE(fromFile.holdsPixels());
    EXPECT_EQ(fromFile.width(), 5);  // the size stays known while the pixels are away
    EXPECT_EQ(fromFile.height(), 3);
    ASSERT_EQ(fromFile.pixels().width(), 5);
    EXPECT_EQ(fromFile.pixels().At(4, 2), (Rgba8{200, 100, 50, 128}));
    EXPECT_EQ(fromFile.pixels().At(0, 0), (Rgba8{10, 20, 30, 255}));
    EXPECT_TRUE(fromFile.holdsPixels());

    engine::Texture fromPixels(picture, "made");
    fromPixels.ReleasePixels();
    EXPECT_TRUE(fromPixels.holdsPixels());
    EXPECT_EQ(fromPixels.pixels().At(4, 2), (Rgba8{200, 100, 50, 128}));

    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"removed", [&] { std::filesystem::remove(file); }},
        {"another size", [&] { ASSERT_TRUE(PixelBuffer(6, 3).WritePng(file)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(picture.WritePng(file));
        engine::Texture t("picture", file, 5, 3);
        ASSERT_FALSE(t.pixels().empty());
        t.ReleasePixels();
        c.spoil();
        engine::LogCapture log;
        EXPECT_TRUE(t.pixels().empty());
        EXPECT_TRUE(t.pixels().empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "could not be read again"), 1);
    }
}

// Pixels are read when first drawn, so a file is judged twice: by its header when loaded and by
// its body when drawn.
TEST(SpriteLibraryTest, AFileWithoutAPngHeaderIsNoPictureAndABrokenBodyKeepsItsSizeButShowsNothing) {
    auto& lib = engine::SpriteLibrary::Instance();
    lib.Clear();
    auto dir = TempPath("broken_sprites");
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(PixelBuffer(20, 10, {1, 2, 3, 255}).WritePng(dir / "Whole.png"));
    std::ifstream in(dir / "Whole.png", std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(dir / "Cut.png", std::ios::binary) << png.substr(0, 33);  // signature and size only
    std::ofstream(dir / "Text.png", std::ios::binary) << "not a picture";
    lib.AddSearchFolder(dir);

    EXPECT_EQ(lib.Find("Text"), nullptr);
    auto cut = lib.Find("Cut");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size(), (Vector2{20, 10}));
    EXPECT_FALSE(cut->texture->holdsPixels()) << "nothing decoded before it is drawn";
    engine::LogCapture log;
    EXPECT_TRUE(cut->texture->pixels().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "could not be read"), 1);
    EXPECT_EQ(lib.Find("Whole")->texture->pixels().At(19, 9), (Rgba8{1, 2, 3, 255}));
    lib.Clear();
}

// Only the header is read at load: it alone must turn away files a decoder would refuse by their
// size fields.
TEST(PixelBufferTest, PngSizeReadsTheHeaderAndRefusesWhatDecodingWould) {
    PixelBuffer whole(20, 10, {1, 2, 3, 255});
    auto dir = TempPath("png_headers");
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(whole.WritePng(dir / "p.png"));
    std::ifstream in(dir / "p.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto withByte = [&](size_t at, uint8_t v) {
        std::string s = png;
        s[at] = static_cast<char>(v);
        return s;
    };
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
    };
    const Case cases[] = {
        {"a whole file", png, true},
        {"the header alone", png.substr(0, PixelBuffer::kPngHeaderBytes), true},
        {"one byte short of the header", png.substr(0, PixelBuffer::kPngHeaderBytes - 1), false},
        {"a wrong signature", withByte(1, 'Q'), false},
        {"a first chunk that is not IHDR", withByte(12, 'X'), false},
        {"a side over 8192", withByte(18, 0x21), false},  // width 0x2100 = 8448
        {"a width of 0", withByte(19, 0), false},
        {"a colour type that does not exist", withByte(25, 5), false},
        {"16-bit RGBA", withByte(24, 16), true},
        {"16-bit palette indices", withByte(24, 16).replace(25, 1, 1, '\x03'), false},
        {"an unknown interlace method", withByte(28, 2), false},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        std::span bytes(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(PixelBuffer::PngSize(bytes, w, h), c.ok) << c.what;
    }
    int w = 0, h = 0;
    ASSERT_TRUE(
        PixelBuffer::PngSize(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()), w, h));
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 10);
}

// The window backend needs a video driver; SDL's dummy one works without a display.
TEST(SdlRendererTest, DrawsTheCentredCanvasIntoAWideWindowWhenAVideoDriverIsAvailable) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::SdlRenderer::Options options;
    options.width = 1000;
    options.height = 1000;
    options.vsync = false;
    auto r = engine::SdlRenderer::Create(options);
    if (!r) GTEST_SKIP() << "no SDL video driver here";
    Letterbox lb = r->letterbox();
    EXPECT_EQ(lb.windowWidth(), 1000);
    EXPECT_NEAR(lb.viewport().x, 218.75f, 1e-3f);

    r->BeginFrame({0, 0, 1, 1});
    r->DrawQuad({540, 960}, {200, 200}, 0.f, {1, 0, 0, 1});
    PixelBuffer px;
    ASSERT_TRUE(r->ReadPixels(px));
    r->EndFrame();
    ASSERT_EQ(px.width(), 1000);
    EXPECT_EQ(px.At(500, 500), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(px.At(300, 100), (Rgba8{0, 0, 255, 255}));  // canvas
    EXPECT_EQ(px.At(100, 500), (Rgba8{0, 0, 255, 255}));  // beside it: the clear colour, no black bar
}

// Text that changes makes a new texture each time; the driver's copy of the old one goes with it
// at the end of the frame instead of piling up for hundreds of frames.
TEST(SdlRendererTest, DropsTheUploadOfATextureThatIsGoneAndKeepsTheLiveOnes) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::SdlRenderer::Options options;
    options.vsync = false;
    auto r = engine::SdlRenderer::Create(options);
    if (!r) GTEST_SKIP() << "no SDL video driver here";
    auto picture = [] {
        PixelBuffer px(4, 4);
        px.Fill({255, 255, 255, 255});
        return engine::Texture::Make(std::move(px), "test");
    };
    auto kept = picture();
    auto changing = picture();
    engine::Texture onStack(PixelBuffer(2, 2), "unshared");
    auto frame = [&] {
        r->BeginFrame({0, 0, 0, 1});
        for (const engine::Texture* t :
             std::initializer_list<const engine::Texture*>{kept.get(), changing.get(), &onStack})
            if (t != nullptr) r->DrawQuad({540, 960}, {100, 100}, 0.f, {1, 1, 1, 1}, t);
        r->EndFrame();
    };
    frame();
    EXPECT_EQ(r->uploadedCount(), 3u);
    changing = picture();  // the old texture dies; the new one is drawn in its place
    frame();
    EXPECT_EQ(r->uploadedCount(), 3u);
    changing.reset();
    frame();
    EXPECT_EQ(r->uploadedCount(), 2u) << "the live and the unshared texture stay uploaded";
}

// The driver can lose what it holds: a desktop device reset takes the render targets' pixels or
// every texture; a browser can take the whole graphics context. Each time the kept frame must
// not be reused, textures must upload again from their pixels, and the next frame must come out
// as before, with nothing drawn (and nothing crashing) while the context is gone.
TEST(SdlRendererTest, DrawsTheSamePictureAgainAfterTheDriverLostItsTargetsTexturesOrContext) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    using Loss = engine::SdlRenderer::DeviceLoss;
    struct Case {
        const char* name;
        bool contextLost;
        Loss loss;
        size_t uploadsKept;
    };
    const Case cases[] = {
        {"targets reset", false, Loss::Targets, 1},
        {"device reset", false, Loss::Textures, 0},
        {"context lost, then restored", true, Loss::Textures, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SdlRenderer::Options options;
        options.vsync = false;
        auto r = engine::SdlRenderer::Create(options);
        if (!r) GTEST_SKIP() << "no SDL video driver here";
        PixelBuffer red(4, 4);
        red.Fill({255, 0, 0, 255});
        auto picture = engine::Texture::Make(std::move(red), "red");
        auto frame = [&] {
            r->BeginFrame({0, 0, 1, 1});
            r->DrawQuad({540, 960}, {400, 400}, 0.f, {1, 1, 1, 1}, picture.get());
            r->DrawQuad({540, 400}, {200, 200}, 0.f, {0, 1, 0, 1});
            PixelBuffer px;
            EXPECT_TRUE(r->ReadPixels(px));
            r->EndFrame();
            return px;
        };
        const PixelBuffer before = frame();
        ASSERT_EQ(before.At(270, 480), (Rgba8{255, 0, 0, 255}));
        ASSERT_EQ(before.At(270, 760), (Rgba8{0, 255, 0, 255}));
        ASSERT_TRUE(r->KeepsLastFrame());
        ASSERT_EQ(r->uploadedCount(), 1u);

        if (c.contextLost) {
            r->LoseContext();
            EXPECT_TRUE(r->contextLost());
            EXPECT_FALSE(r->KeepsLastFrame());
            r->BeginKeptFrame();
            r->BeginRegion({0, 0, 1080, 1920}, {0, 0, 0, 1});
            r->DrawQuad({540, 960}, {400, 400}, 0.f, {1, 1, 1, 1}, picture.get());
            EXPECT_FALSE(r->BeginLayer({0, 0, 0, 1}));
            r->EndFrame();
            PixelBuffer none;
            EXPECT_FALSE(r->ReadPixels(none)) << "nothing to read without a context";
            EXPECT_EQ(r->uploadedCount(), 0u);
        }
        r->ResetDevice(c.loss);
        EXPECT_FALSE(r->contextLost());
        EXPECT_FALSE(r->KeepsLastFrame()) << "the kept frame is gone: the next one is drawn whole";
        EXPECT_EQ(r->uploadedCount(), c.uploadsKept);

        const PixelBuffer after = frame();
        EXPECT_EQ(r->uploadedCount(), 1u);
        ASSERT_EQ(after.width(), before.width());
        ASSERT_EQ(after.height(), before.height());
        int differing = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                differing += !(after.At(x, y) == before.At(x, y));
        EXPECT_EQ(differing, 0);
    }
}

// The window keeps a sprite's pixels in the driver only; once that copy is dropped for lack of
// use, the next draw reads the file again and shows the same picture.
TEST(SdlRendererTest, DrawsASpriteAgainFromItsFileAfterItsUploadWasDropped) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::SdlRenderer::Options options;
    options.vsync = false;
    auto r = engine::SdlRenderer::Create(options);
    if (!r) GTEST_SKIP() << "no SDL video driver here";
    auto& lib = engine::SpriteLibrary::Instance();
    lib.Clear();
    auto dir = TempPath("redraw");
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(PixelBuffer(8, 8, {255, 0, 0, 255}).WritePng(dir / "Red.png"));
    lib.AddSearchFolder(dir);
    auto sprite = lib.Find("Red");
    ASSERT_TRUE(sprite);

    auto frame = [&](bool draw) {
        r->BeginFrame({0, 0, 1, 1});
        if (draw) r->DrawQuad({540, 960}, {200, 200}, 0.f, {1, 1, 1, 1}, sprite->texture.get());
        PixelBuffer px;
        EXPECT_TRUE(r->ReadPixels(px));
        r->EndFrame();
        return px.At(270, 480);
    };
    EXPECT_EQ(frame(true), (Rgba8{255, 0, 0, 255}));
    EXPECT_FALSE(sprite->texture->holdsPixels()) << "the driver's copy is the only one";
    EXPECT_EQ(frame(true), (Rgba8{255, 0, 0, 255}));
    size_t before = r->uploadedCount();
    for (int i = 0; i < 320; ++i)
        frame(false);
    EXPECT_LT(r->uploadedCount(), before) << "an upload not drawn for a while is dropped";
    EXPECT_EQ(frame(true), (Rgba8{255, 0, 0, 255}));
    lib.Clear();
}

}  // namespace
