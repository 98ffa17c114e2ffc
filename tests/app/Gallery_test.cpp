// The gallery sheet drawn offscreen: saved to /tmp/gallery.png (and a later frame to
// /tmp/gallery_later.png) for a person to look at; the checks make sure it really shows the
// kinds in their colours, is not an empty sheet, and that its effects move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/platform/Log.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/GraphicComponents.h"
#include "engine/ui/InputComponents.h"
#include "engine/ui/UIDrawer.h"
#include "src/app/Gallery.h"
#include "src/config/ConfigManager.h"
#include "src/shooting/ShootingComponents.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Rgba8;

// $ZR_ASSETS, as the game honours it, else the source tree's assets.
fs::path AssetsFolder() {
    // An empty ZR_ASSETS counts as unset, so an exported but blank variable still leads to the
    // fallback below.
    if (const char* env = std::getenv("ZR_ASSETS"); env != nullptr && *env != '\0') return env;
    // The three parent_path calls strip the file name, then app, then tests, which leaves the
    // source root. Moving this file to another depth means changing their number.
    return fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

// Tweens and the sprite library are singletons shared by the whole test program, so each test
// empties them on the way in as well as on the way out; otherwise one test's leftovers could
// change another's picture.
class GalleryTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::TweenManager::Instance().KillAll();
        engine::SpriteLibrary::Instance().Clear();
    }
    void TearDown() override {
        // Keep this order: tweens stop before the base teardown runs, and the library is cleared
        // only after it has finished.
        engine::TweenManager::Instance().KillAll();
        EngineFixture::TearDown();
        engine::SpriteLibrary::Instance().Clear();
    }
    // Draws the current state and returns the renderer's own buffer, not a copy. SaveScreenshot is
    // given no pixels, so it has to follow the Draw whose frame it should save.
    const engine::PixelBuffer& Draw() {
        drawer_.RenderFrame(renderer_);
        return renderer_.pixels();
    }
    engine::SoftwareRenderer renderer_;
    engine::UIDrawer drawer_;
};

// Counts the pixels whose red, green and blue each lie within the tolerance, bounds included;
// alpha is ignored. With a tolerance of 22, a channel wanted at 200 accepts 178 to 222. One
// channel outside its range is enough to reject the pixel.
int CountNear(const engine::PixelBuffer& px, Rgba8 c, int tolerance) {
    int n = 0;
    for (int y = 0; y < px.height(); ++y)
        for (int x = 0; x < px.width(); ++x) {
            Rgba8 p = px.At(x, y);
            if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
                std::abs(p.b - c.b) <= tolerance)
                ++n;
        }
    return n;
}

Rgba8 Bytes(engine::Color c) {
    // Clamping comes first because a value outside 0 to 1 would not fit the byte after scaling.
    // Rounding is to the nearest: 0.5 gives 127.5 and so 128.
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {b(c.r), b(c.g), b(c.b), 255};
}

TEST_F(GalleryTest, SheetShowsEveryKindColourAndItsEffectsMove) {
    engine::LogCapture log;
    engine::GameObject* root = ZemraGame::BuildGallery(AssetsFolder() / "prefabs");
    ASSERT_NE(root, nullptr);
    // The capture was set up before BuildGallery, so these counts cover what was logged while the
    // sheet was being built.
    EXPECT_EQ(log.Count("Sprite not found"), 0);
    EXPECT_EQ(log.Count("gallery: no usable template"), 0);
    // Thirty frames are half a second, at the rate by which the 15 further down make a quarter, so
    // the picture shows a sheet that has been running rather than its first frame.
    Frames(30);
    // This has to be a copy: the comparison at the end needs this frame after a second Draw has
    // reused the renderer.
    const engine::PixelBuffer first = Draw();
    ASSERT_TRUE(renderer_.SaveScreenshot("/tmp/gallery.png"));
    ASSERT_EQ(first.width(), 1080);
    ASSERT_EQ(first.height(), 1920);

    // Each kind colour covers at least a few bubbles' worth of pixels.
    ZemraGame::ConfigManager cfg;
    // The wanted colours are the defaults of a fresh ConfigManager. A pixel counts for every kind
    // it is near, so two kinds less than about 44 apart in each channel can share pixels.
    for (size_t i = 0; i < cfg.colors.size(); ++i)
        EXPECT_GT(CountNear(first, Bytes(cfg.colors[i]), 22), 1500) << "kind colour " << i + 1;

    // Not an empty sheet: no colour (in steps of 16 per channel) covers most of it.
    std::map<int, int> buckets;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            Rgba8 p = first.At(x, y);
            // Packs the top four bits of each channel into a 12-bit key, so there are at most 4096
            // buckets. For example (255, 128, 16) becomes 15, 8 and 1, which gives 3840 + 128 + 1
            // = 3969.
            ++buckets[(p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4)];
        }
    int top = 0;
    for (auto& [key, n] : buckets)
        top = std::max(top, n);
    // For 1080 by 1920 the limit is 1244160 of 2073600 pixels. Multiplying before dividing
    // matters, since 6 / 10 on its own is 0 in integers.
    EXPECT_LT(top, first.width() * first.height() * 6 / 10);
    EXPECT_GT(buckets.size(), 200u);

    // A quarter of a second later the effects have moved on.
    Frames(15);
    // A reference is enough here, as nothing is drawn after it.
    const engine::PixelBuffer& later = Draw();
    ASSERT_TRUE(renderer_.SaveScreenshot("/tmp/gallery_later.png"));
    int changed = 0;
    for (int y = 0; y < later.height(); ++y)
        for (int x = 0; x < later.width(); ++x)
            if (!(later.At(x, y) == first.At(x, y))) ++changed;
    // Any difference in a pixel counts, however faint, and 20000 is just under one percent of the
    // sheet.
    EXPECT_GT(changed, 20000);
}

// What the pieces' and effects' code binds by name: children and the animations it plays.
struct TemplateNeeds {
    // Also the file name: the test opens this name plus ".json" in the prefabs folder.
    const char* name;
    // Each entry goes to Find on the root, and may be a path such as "Viewport/Content".
    std::vector<const char*> children;
    std::vector<const char*> animations;  // clips of any animation component in the tree
};

// Built once and shared. An empty list asks for nothing, so an entry with two empty lists still
// checks that the template builds without errors.
const std::vector<TemplateNeeds>& Needs() {
    static const std::vector<const char*> piece = {
        "img_BubbleSprite1", "img_BubbleSprite2", "img_BubbleSprite4", "img_BubbleSpriteEffect",
        "rect_Contain",      "txt_Bubble",        "txt_Row",           "obj_NewGuideEffect",
        "BubbleTrail",       "img_Trail"};
    static const std::vector<const char*> shakes = {"ShakeBubble_R",  "ShakeBubble_L",  "ShakeBubble_RT",
                                                    "ShakeBubble_LT", "ShakeBubble_RB", "ShakeBubble_LB"};
    // Takes both lists by value, so the shared ones stay as they are: with(piece, {"obj_Ani"})
    // yields the ten common names plus one.
    auto with = [](std::vector<const char*> a, std::vector<const char*> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    static const std::vector<TemplateNeeds> needs = {
        {"bubbleModel", piece, shakes},
        {"bubble_Diamond", with(piece, {"diaMond"}), shakes},
        {"bubble_BlackHole", piece, with(shakes, {"idle"})},
        {"bubble_Snipe", piece, shakes},
        {"bubble_Bomb", with(piece, {"obj_Ani"}), with(shakes, {"idle"})},
        {"bubble_Thunder", with(piece, {"obj_Ani"}), with(shakes, {"idle"})},
        {"bubble_RainBow", with(piece, {"obj_Ani"}), with(shakes, {"idle"})},
        {"tool_Rocket", with(piece, {"obj_Ani"}), with(shakes, {"idle"})},
        {"boom_Red", {"img_Booms"}, {"boom"}},
        {"boom_Yellow", {"img_Booms"}, {"boom"}},
        {"boom_Blue", {"img_Booms"}, {"boom"}},
        {"boom_Green", {"img_Booms"}, {"boom"}},
        {"boom_Purple", {"img_Booms"}, {"boom"}},
        {"boom_Cyan", {"img_Booms"}, {"boom"}},
        {"boom_Metal", {}, {"boom"}},
        {"boom_BlackHole", {}, {"boom"}},
        {"boom_Snipe", {}, {"boom"}},
        {"bubble_SnipeSpreadEffect", {}, {"idle"}},
        {"effect_SnipeLaser", {"img_Booms"}, {"boom"}},
        {"effect_SnipeTargetBoom", {"img_Booms"}, {"boom"}},
        {"boom_Bomb", {"img_Booms"}, {"play3"}},
        {"boom_Thunder", {"img_Booms"}, {"play"}},
        {"boom_RainBoom", {"img_Booms"}, {"play"}},
        {"boom_RocketEffect", {"img_Booms"}, {"idle"}},
        {"effect_Lock", {}, {"lock_Normal", "doublelock_Normal", "doublelockToLock", "doublelockToNull"}},
        {"effect_EndFireWork", {"rect_this"}, {"play"}},
        {"BubbleTrail", {"img_Trail"}, {}},
        {"StarObj", {"startAni", "obj_Effect", "normalStar", "trans_PosStar"}, {"play1", "play2"}},
        {"guide_Arrow", {}, {"idle"}},
        {"guide_Hand", {}, {"idle"}},
        {"ui_Button", {}, {}},
        {"ui_Toggle", {"obj_Open", "obj_Close"}, {}},
        {"ui_Slider", {"Fill Area/Fill", "Handle Area/Handle"}, {}},
        {"ui_InputField", {"Text", "Placeholder"}, {}},
        {"ui_ScrollView", {"Viewport/Content"}, {}},
    };
    return needs;
}

// Merges the clip names of all skeletons and animators found in the tree. A name in the set
// therefore proves that some component has the clip, not which one.
std::set<std::string> ClipNames(engine::GameObject* root) {
    std::set<std::string> names;
    auto add = [&](const engine::ClipSet* clips) {
        if (clips != nullptr)
            for (auto& [name, clip] : *clips)
                names.insert(name);
    };
    std::vector<engine::SkeletonGraphic*> skeletons;
    root->GetComponentsInChildren(skeletons, true);
    for (auto* s : skeletons)
        add(s->AnimationState().clips());
    std::vector<engine::Animator*> animators;
    root->GetComponentsInChildren(animators, true);
    for (auto* a : animators)
        add(a->player().clips());
    return names;
}

// Timelines keep their clips private; their one clip is the one they name, checked by playing.
bool TimelinePlays(engine::GameObject* root, const std::string& clip) {
    std::vector<engine::Timeline*> timelines;
    root->GetComponentsInChildren(timelines, true);
    // Only a timeline on the root itself qualifies, although children are collected too. The first
    // match decides the result, and it is left playing.
    for (auto* t : timelines)
        if (t->clip == clip && t->gameObject() == root) {
            t->Play();
            return t->isPlaying() && t->duration() > 0.f;
        }
    return false;
}

TEST_F(GalleryTest, EveryTemplateBuildsCleanlyWithTheNamesItsCodeUses) {
    // This test calls the builder directly instead of BuildGallery, so it registers the component
    // types and the sprite folder itself, before the first Build.
    engine::RegisterGraphicComponents();
    engine::RegisterInputComponents();
    engine::RegisterAnimComponents();
    ZemraGame::Games::RegisterShootingComponents();
    engine::SpriteLibrary::Instance().AddSearchFolder(AssetsFolder() / "sprites");
    for (const auto& need : Needs()) {
        SCOPED_TRACE(need.name);
        std::ifstream in(AssetsFolder() / "prefabs" / (std::string(need.name) + ".json"));
        ASSERT_TRUE(in) << "missing template";
        // With exceptions turned off, malformed JSON yields a discarded value, which the is_object
        // check turns into a failure. A failed ASSERT ends the whole test, leaving later templates
        // unchecked, while the EXPECTs let the loop go on.
        auto data = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(data.is_object());
        // A fresh capture for each template keeps one template's messages out of the next one's
        // counts.
        engine::LogCapture log;
        engine::GameObject* root = engine::PrefabBuilder::Build(data);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0)
            << (log.lines().empty() ? "" : log.lines()[0].text);
        // A picture name that is not in the sprites folder would draw as a checker.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Sprite not found"), 0);
        EXPECT_EQ(root->name(), data.value("name", ""));
        for (const char* child : need.children)
            EXPECT_NE(root->Find(child), nullptr) << "child " << child;
        std::set<std::string> clips = ClipNames(root);
        // The timeline is tried only when the set lacks the name, because trying it starts
        // playback.
        for (const char* anim : need.animations)
            EXPECT_TRUE(clips.count(anim) == 1 || TimelinePlays(root, anim)) << "animation " << anim;
        // No frames run between templates, so each tree is destroyed on the spot before the next
        // is built.
        engine::GameObject::DestroyImmediate(root);
    }
}

}  // namespace
