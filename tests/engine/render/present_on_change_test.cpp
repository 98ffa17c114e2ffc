/*
 * Checks that a window drawer which redraws only what changed shows the same pixels as a full
 * redraw, and that it presents no more often than it needs to. The scene is changed, Frame()
 * advances the tweens and lets windowDrawer_ present into kept_, and the result is compared with a
 * whole frame from the fixture's own drawer or counted over a run of frames. Endless looping
 * motion counts as decoration and is held to a lower rate, while other motion shows on every
 * frame. The last test feeds FrameRecording directly and checks which regions it reports as
 * changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RenderFixture.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/FrameRecording.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::Vector2;
using namespace rendertest;

namespace {

class PresentOnChangeTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::Time::Reset();
        // Partial frames are drawn over the previous one, so this renderer has to hold on to its
        // pixels between frames.
        kept_.SetKeepsFrames(true);
    }
    void TearDown() override {
        engine::Time::Reset();
        RenderFixture::TearDown();
    }
    // One frame of 1/60 s: tweens move, then the window drawer presents if anything changed.
    bool Frame() {
        engine::Time::BeginFrame(1.f / 60.f);
        engine::TweenManager::Instance().Update(1.f / 60.f, 1.f / 60.f);
        bool ok = true;
        // The result says whether a frame was presented; the ok flag is not passed on to the
        // caller.
        return windowDrawer_.Present(kept_, std::nullopt, ok);
    }

    // This pair carries state from frame to frame. The inherited renderer_ and drawer_ stay
    // separate, so drawing the reference frame does not disturb what windowDrawer_ remembers.
    engine::SoftwareRenderer kept_;
    engine::UIDrawer windowDrawer_;
};

// A frame drawn over the kept one, only where it changed, is the frame drawn whole.
TEST_F(PresentOnChangeTest, PartialFramesMatchWholeFrames) {
    auto* canvas = MakeCanvas("Canvas");
    auto* back = MakeImage(canvas, "Back", {540, 960}, {1080, 1920}, {0.2f, 0.3f, 0.4f, 1.f});
    auto* a = MakeImage(canvas, "A", {300, 400}, {120, 120}, {1, 0, 0, 0.6f});
    auto* b = MakeImage(canvas, "B", {340, 430}, {90, 150}, {0, 1, 0, 0.5f});
    auto* panel = MakeImage(canvas, "Panel", {700, 1400}, {400, 300}, {1, 1, 1, 1});
    panel->gameObject()->AddComponent<engine::RectMask2D>();
    // Spans 780 to 980 across while the panel's mask ends at 900, so the right-hand 80 units are
    // cut off. After its later move to 860 it still crosses that edge.
    auto* inner = MakeImage(panel->gameObject(), "Inner", {880, 1400}, {200, 100}, {0, 0, 1, 0.7f});
    auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    // Spans -450 to -350, left of the canvas. The later move to -300 leaves it at -350 to -250,
    // still out of sight, which is why that step expects no present.
    auto* offCanvas = MakeImage(canvas, "OffCanvas", {-400, 900}, {100, 100}, {1, 1, 1, 1});
    // Stays null until the "appear" step creates the image. The steps capture it by reference, so
    // "leave" sees the new object and has to come after "appear".
    engine::Image* late = nullptr;
    // What a draw inherits from above it or from a component beside it: it changes while the
    // draw's own fields stay as they were.
    auto* holder = MakeImage(canvas, "Holder", {250, 1100}, {300, 200}, {0.3f, 0.3f, 0.3f, 1.f});
    auto* stretched = MakeImage(holder->gameObject(), "Stretched", {250, 1100}, {0, 0}, {1, 0, 1, 0.8f});
    // The size comes from the parent: half of 300 by 0.7 of 200 gives 150 by 140. When the holder
    // grows to 360 by 260 this becomes 180 by 182, with no field of the child touched.
    stretched->transform().anchorMin = {0.1f, 0.2f};
    stretched->transform().anchorMax = {0.6f, 0.9f};
    stretched->transform().sizeDelta = {0.f, 0.f};
    stretched->transform().SetAnchoredPosition({0.f, 0.f});
    MakeImage(stretched->gameObject(), "Grandchild", {230, 1150}, {40, 40}, {0, 1, 1, 1});
    engine::PixelBuffer checker(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            checker.Set(x, y,
                        (x + y) % 2 == 0 ? engine::Rgba8{255, 255, 255, 255} : engine::Rgba8{0, 0, 0, 255});
    // The same size as the checker, so swapping the sprites changes only the picture and not the
    // geometry.
    engine::PixelBuffer stripes(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            stripes.Set(x, y, y % 2 == 0 ? engine::Rgba8{255, 0, 0, 255} : engine::Rgba8{0, 0, 255, 255});
    engine::SpriteLibrary::Instance().Register("Checker", std::move(checker));
    engine::SpriteLibrary::Instance().Register("Stripes", std::move(stripes));
    auto* pictured = MakeImage(canvas, "Pictured", {800, 600}, {160, 160}, {1, 1, 1, 1});
    pictured->SetSprite("Checker");
    auto* label = engine::GameObject::Create("Label", canvas->gameObject())->AddComponent<engine::Text>();
    label->transform().sizeDelta = {500, 80};
    label->transform().SetPosition({540, 1700, 0});
    label->text = "Level 1";
    label->fontSize = 48;
    auto* nested = MakeCanvas("Nested", 1, canvas->gameObject());
    MakeImage(nested, "OnNested", {400, 800}, {120, 90}, {1, 0.8f, 0.2f, 1});
    // Off from the start, so that switching it on later brings in a whole canvas of draws that no
    // earlier frame held.
    nested->SetEnabled(false);
    auto* outerGroup = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    // Far apart, so their changes make more places than a frame redraws one by one.
    std::vector<engine::Image*> dots;
    // Neighbours are 85 units apart across and 140 up. Scaled by 1.4 the dots grow from 30 to 42,
    // so they still do not touch and their changes stay separate places.
    for (int i = 0; i < 12; ++i)
        dots.push_back(
            MakeImage(canvas, "Dot", {60.f + 85.f * i, 150.f + 140.f * i}, {30, 30}, {1, 0.5f, 0, 0.8f}));

    struct Step {
        std::string what;
        std::function<void()> change;
        bool presents;
    };
    // The steps build on one another: each starts from the scene the last one left, so "show
    // again" needs "hide" before it. Moving or removing a step changes what the later ones test.
    const std::vector<Step> steps = {
        {"first frame", [] {}, true},
        {"nothing", [] {}, false},
        {"move over another",
         [&] {
             // The fractional position puts the edges between pixels, at 260.3 and 380.3 across. A
             // redrawn region cut too tightly would leave stale pixels along them.
             a->transform().SetPosition({320.3f, 417.6f, 0.f});
         },
         true},
        {"turn", [&] { b->transform().SetLocalRotationZ(33.f); }, true},
        {"fade", [&] { a->color.a = 0.25f; }, true},
        {"move inside a mask",
         [&] {
             inner->transform().SetPosition({860.f, 1350.f, 0.f});
         },
         true},
        {"fade a group", [&] { group->alpha = 0.5f; }, true},
        {"appear",
         [&] {
             late = MakeImage(canvas, "Late", {100, 1800}, {60, 60}, {1, 1, 0, 1});
         },
         true},
        {"hide", [&] { b->gameObject()->SetActive(false); }, true},
        {"reorder", [&] { a->transform().SetAsFirstSibling(); }, true},
        {"show again", [&] { b->gameObject()->SetActive(true); }, true},
        {"leave", [&] { late->gameObject()->SetActive(false); }, true},
        {"many places at once",
         [&] {
             for (engine::Image* d : dots)
                 d->transform().SetLocalScale({1.4f, 1.4f, 1.f});
         },
         true},
        {"move a parent",
         [&] {
             holder->transform().SetPosition({300.f, 1050.f, 0.f});
         },
         true},
        {"resize a parent, its stretched child with it",
         [&] {
             holder->transform().sizeDelta = {360.f, 260.f};
         },
         true},
        {"turn a grandparent", [&] { holder->transform().SetLocalRotationZ(12.f); }, true},
        {"swap a sprite", [&] { pictured->SetSprite("Stripes"); }, true},
        {"change a text", [&] { label->text = "Level 2"; }, true},
        {"narrow a text's box",
         [&] {
             label->transform().sizeDelta = {300.f, 80.f};
         },
         true},
        {"switch a canvas on", [&] { nested->SetEnabled(true); }, true},
        {"fade the canvas's group", [&] { outerGroup->alpha = 0.7f; }, true},
        {"switch a canvas off", [&] { nested->SetEnabled(false); }, true},
        {"window lost its pixels", [&] { windowDrawer_.Invalidate(); }, true},
        {"background colour",
         [&] {
             // Back covers the full 1080 by 1920 canvas, so here the changed area is as large as
             // the frame.
             back->color = {0.5f, 0.1f, 0.1f, 1.f};
         },
         true},
        {"move outside the canvas",
         [&] {
             offCanvas->transform().SetPosition({-300.f, 1000.f, 0.f});
         },
         false},
        {"nothing again", [] {}, false},
    };
    size_t mostLayered = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(Frame(), step.presents);
        // Frames composed over the layer of unchanging first draws are among those checked.
        mostLayered = std::max(mostLayered, windowDrawer_.layerDraws());
        if (step.what == "window lost its pixels") {
            EXPECT_EQ(windowDrawer_.layerDraws(), 0u);
        }
        // Drawn after Frame(), so both drawers see the same state of the scene. The comparison
        // also runs for steps that expect no present: a frame skipped by mistake would show up as
        // stale pixels.
        Render();
        const engine::PixelBuffer& whole = renderer_.pixels();
        const engine::PixelBuffer& partial = kept_.pixels();
        ASSERT_EQ(whole.width(), partial.width());
        // Counting gives one failure with a number in it instead of one for each wrong pixel.
        long differing = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                differing += whole.At(x, y) == partial.At(x, y) ? 0 : 1;
        EXPECT_EQ(differing, 0);
    }
    // Without this the pixel checks could pass with the layer never used, and so say nothing about
    // it.
    EXPECT_GT(mostLayered, 0u);
}

TEST_F(PresentOnChangeTest, EndlessDecorationAloneIsShownAtALowerRate) {
    auto* canvas = MakeCanvas("Canvas");
    auto* pulse = MakeImage(canvas, "Pulse", {300, 300}, {100, 100}, {1, 0, 0, 1});
    // Loops of -1 never end, which is what makes this tween decoration.
    engine::DOScale(pulse->transform(), 1.5f, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(pulse->gameObject());
    Frame();
    int presented = 0;
    for (int i = 0; i < 60; ++i)
        presented += Frame() ? 1 : 0;
    // 60 frames of 1/60 s make one second, so the count should equal the rate itself; the margin
    // of one allows for where in its interval the count starts.
    EXPECT_GE(presented, static_cast<int>(windowDrawer_.decorationFps) - 1);
    EXPECT_LE(presented, static_cast<int>(windowDrawer_.decorationFps) + 1);

    // Parts of the decoration that come and go are decoration too.
    auto* blink = MakeImage(pulse->gameObject(), "Blink", {300, 300}, {40, 40}, {0, 0, 1, 1});
    presented = 0;
    for (int i = 0; i < 60; ++i) {
        // Toggles on every frame, so if it counted as ordinary change all 60 frames would be
        // presented.
        blink->gameObject()->SetActive(i % 2 == 0);
        presented += Frame() ? 1 : 0;
    }
    EXPECT_LE(presented, static_cast<int>(windowDrawer_.decorationFps) + 1);

    // Anything else moving shows every frame, the decoration with it.
    auto* mover = MakeImage(canvas, "Mover", {700, 700}, {100, 100}, {0, 1, 0, 1});
    // Lasts 2 s, or 120 frames, so it is still under way through the 30 counted below.
    engine::DOMove(mover->transform(), {700.f, 1500.f, 0.f}, 2.f).SetLink(mover->gameObject());
    Frame();
    presented = 0;
    for (int i = 0; i < 30; ++i)
        presented += Frame() ? 1 : 0;
    EXPECT_EQ(presented, 30);

    // A window that lost its pixels gets the whole frame at once.
    engine::TweenManager::Instance().KillAll();
    // Takes up any last change not yet shown, so that the next frame has nothing to present.
    Frame();
    EXPECT_FALSE(Frame());
    windowDrawer_.Invalidate();
    EXPECT_TRUE(Frame());
}

// An animation rig that only loops is decoration too, drawn at the lower rate; once it plays
// something that ends, every frame shows.
TEST_F(PresentOnChangeTest, ALoopingRigIsDecoration) {
    // The loop is a singleton: it is reset here and again at the end so that nothing attached to
    // it carries over between tests.
    engine::FrameLoop::Instance().Reset();
    auto* canvas = MakeCanvas("Canvas");
    auto* effect = engine::GameObject::Create("Effect", canvas->gameObject());
    effect->transform().SetPosition({400.f, 600.f, 0.f});
    auto* rig = engine::GameObject::Create("Skeleton", effect);
    MakeImage(rig, "Piece", {400.f, 600.f}, {160.f, 40.f}, {1, 1, 0, 1});
    auto* skeleton = effect->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetClips(engine::ReadClipSet(nlohmann::json::parse(R"([
        {"name": "spin", "duration": 1.0, "curves": {"rotation": [[0, 0], [1.0, 360]]}}])")));
    // Runs the real frame loop rather than Frame(), since the rig is advanced there, and returns
    // how many of the n frames were presented.
    auto frames = [&](int n) {
        int presented = 0;
        for (int i = 0; i < n; ++i) {
            engine::FrameLoop::Instance().RunFrame(1.f / 60.f);
            bool ok = true;
            presented += windowDrawer_.Present(kept_, std::nullopt, ok) ? 1 : 0;
        }
        return presented;
    };
    // The scene's first appearance is presented here and left out of the counts.
    frames(2);
    skeleton->AnimationState().SetAnimation(0, "spin", true);
    frames(2);
    EXPECT_LE(frames(60), static_cast<int>(windowDrawer_.decorationFps) + 1);
    skeleton->AnimationState().SetAnimation(0, "spin", false);
    // 30 frames are half of the one-second clip, so the rig is still turning at the last one, by
    // about 6 degrees a frame.
    EXPECT_EQ(frames(30), 30);
    engine::FrameLoop::Instance().Reset();
}

// A draw that comes early in the list marks only its own place, not every draw after it.
TEST(FrameRecordingTest, ChangedRegionsPairTheDrawsBothFramesShare) {
    auto square = [](engine::FrameRecording& r, float x, float y) {
        const engine::Vertex v[4] = {{{x, y}, {}, Color::White()},
                                     {{x, y + 10.f}, {}, Color::White()},
                                     {{x + 10.f, y + 10.f}, {}, Color::White()},
                                     {{x + 10.f, y}, {}, Color::White()}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        r.DrawGeometry(nullptr, v, idx, std::nullopt);
    };
    engine::FrameRecording before, after;
    before.BeginFrame(Color::Black());
    after.BeginFrame(Color::Black());
    for (int i = 0; i < 40; ++i)
        square(before, 20.f * i, 500.f);
    // Coming first, this shifts the place of each later square in the list by one, so comparing
    // the lists index by index would mark nearly all of them.
    square(after, 100.f, 1500.f);  // came
    for (int i = 0; i < 40; ++i)
        if (i != 20) square(after, 20.f * i, i == 30 ? 700.f : 500.f);  // one went, one moved

    std::vector<engine::Rect> regions;
    ASSERT_TRUE(after.ChangedRegions(before, regions));
    float area = 0.f;
    for (const engine::Rect& r : regions)
        area += r.width * r.height;
    // One square came at (100, 1500), one went from (400, 500), and one moved from (600, 500) to
    // (600, 700), which counts at both ends. Four squares of 10 by 10 give an area of 400.
    EXPECT_EQ(regions.size(), 4u);
    EXPECT_FLOAT_EQ(area, 400.f);
}

}  // namespace
