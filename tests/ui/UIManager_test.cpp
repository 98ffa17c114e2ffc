/*
 * Checks how UIManager creates and orders windows and runs its white flash, and how
 * SelfAdaptionHelper resizes a rectangle on tall screens. The fixture builds the scene from JSON
 * and hands the manager two window templates, which requests then copy onto a layer. Frames drives
 * the tweens and the adaption, so expected values depend on how many frames have passed. The tween
 * manager and the screen size are shared between tests, so the fixture clears the one and restores
 * the other.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicComponents.h"
#include "engine/ui/Image.h"
#include "src/ui/SelfAdaptionHelper.h"
#include "src/ui/UIComponents.h"
#include "src/ui/UIManager.h"
#include "support/EngineFixture.h"

using ZemraGame::UIManager;
using ZemraGame::WindowBase;

namespace {

// Counts its wake-up and openings.
class CountingWindow : public engine::Cloneable<CountingWindow, ZemraGame::GenericWindow> {
public:
    int awakened = 0, opened = 0;
    void AwakeWindow() override {
        ++awakened;
        GenericWindow::AwakeWindow();
    }
    void OpenWindow(ZemraGame::ValueList par) override {
        ++opened;
        WindowBase::OpenWindow(std::move(par));
    }
};

class UIManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Tweens left from an earlier test must go before the new scene starts its own flash;
        // attaching to the frame loop is what lets Frames advance them.
        engine::TweenManager::Instance().KillAll();
        engine::TweenManager::Instance().AttachToFrameLoop();
        // The component types have to be registered before the JSON is built, because the builder
        // finds "Image" and "UIManager" by these names.
        engine::RegisterGraphicComponents();
        ZemraGame::RegisterUIComponents();
        scene_ = engine::PrefabBuilder::Build(nlohmann::json::parse(R"({
            "name": "Canvas", "components": [{"type": "Canvas"},
                {"type": "UIManager", "shakeEffect": "img_Flash",
                 "windowLayers": ["Layer0", "Layer1", "Layer2", "Layer3", "Layer4"]}],
            "children": [{"name": "Layer0"}, {"name": "Layer1"}, {"name": "Layer2"}, {"name": "Layer3"},
                         {"name": "Layer4"},
                         {"name": "img_Flash", "components": [{"type": "Image"}]}]})"));
        manager_ = scene_->GetComponent<UIManager>();
        // Two window templates on layer 2, kept asleep like the layout's.
        holder_ = engine::GameObject::Create("Templates");
        // Switched off before the templates are added, so they are never active in the hierarchy.
        holder_->SetActive(false);
        for (const char* name : {"BubbleWinGameWindow", "BubbleFailGameWindow"}) {
            auto* t = engine::GameObject::Create(name, holder_);
            t->transform().sizeDelta = {500, 700};
            auto* w = t->AddComponent<CountingWindow>();
            w->layer = ZemraGame::WindowLayer::Layer2;
            w->isShowAudio = false;
            w->_mainObj = engine::GameObject::Create("Main", t);
            w->_maskObj = engine::GameObject::Create("Mask", t);
            w->_mainObj->SetActive(false);
            // Requests find a template by its object name; EvaluateGameWindow is not among these
            // two, which the missing-template test relies on.
            manager_->usedObjects.push_back(t);
        }
    }
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();
        EngineFixture::TearDown();
        // The adaption tests change this global size, so the next test would otherwise start with
        // a different canvas.
        engine::Screen::SetSize(1080, 1920);
    }
    engine::GameObject* scene_ = nullptr;
    engine::GameObject* holder_ = nullptr;
    UIManager* manager_ = nullptr;
};

TEST_F(UIManagerTest, WindowIsCreatedOnceOnItsLayerAndComesToTheFrontOnEveryRequest) {
    ASSERT_EQ(UIManager::Instance(), manager_);
    WindowBase* win = manager_->GetBubbleWinGameWindow();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(manager_->GetBubbleWinGameWindow(), win);
    // The cast holds because both templates carry a CountingWindow, and the window is a copy of
    // one.
    auto* counting = static_cast<CountingWindow*>(win);
    EXPECT_EQ(counting->awakened, 1);
    EXPECT_EQ(counting->opened, 0);  // requesting never opens

    // Stretched over layer 2 whatever the template's size.
    auto& t = win->transform();
    // Layer2 is used as an index into windowLayers, so the copy hangs under the third entry and
    // not under the template's holder.
    EXPECT_EQ(win->gameObject()->parent(), manager_->windowLayers[2]);
    EXPECT_EQ(t.anchorMin, (engine::Vector2{0, 0}));
    EXPECT_EQ(t.anchorMax, (engine::Vector2{1, 1}));
    EXPECT_EQ(t.offsetMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(t.offsetMax(), (engine::Vector2{0, 0}));

    win->OpenWindow({});
    EXPECT_TRUE(win->IsOpen());
    WindowBase* fail = manager_->GetBubbleFailGameWindow();
    // Both windows share layer 2, so the later request takes index 1; asking for the first again
    // moves it from 0 to 1, the last and front-most place.
    EXPECT_EQ(win->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(fail->transform().GetSiblingIndex(), 1);
    // The open window comes back in front without being opened again.
    EXPECT_EQ(manager_->GetBubbleWinGameWindow(), win);
    EXPECT_EQ(win->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(counting->opened, 1);
    win->CloseWindow();
    EXPECT_FALSE(win->IsOpen());
    EXPECT_TRUE(win->gameObject()->activeSelf());  // only the panel and the mask switch
}

TEST_F(UIManagerTest, MissingTemplateIsLoggedAndTriedAgainNextTime) {
    engine::LogCapture log;
    EXPECT_EQ(manager_->GetEvaluateGameWindow(), nullptr);
    EXPECT_EQ(manager_->GetEvaluateGameWindow(), nullptr);
    // Two requests give two errors, so a failed lookup is not remembered as a result.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "找不到对应的Prefab,PrefabName:EvaluateGameWindow"), 2);
    EXPECT_EQ(manager_->Created("EvaluateGameWindow"), nullptr);
}

TEST_F(UIManagerTest, FlashRestartsFromOpaqueWhiteAndFadesOut) {
    engine::Image* flash = manager_->shakeEffect;
    ASSERT_NE(flash, nullptr);
    // A frame is 1/60 s, so 40 frames are about 0.67 s, past the 0.5 s flash.
    Frames(40);  // the start-up flash (0.35 s + 0.15 s) is over
    EXPECT_FLOAT_EQ(flash->color.a, 0.f);
    manager_->ShakeEffect(0.1f, 0.2f);
    // Three frames are 0.05 s, still inside the 0.1 s hold.
    Frames(3);
    EXPECT_FLOAT_EQ(flash->color.a, 1.f);
    // Nine frames in all are 0.15 s, which is 0.05 s into the 0.2 s fade.
    Frames(6);  // into the fade
    const float mid = flash->color.a;
    EXPECT_LT(mid, 1.f);
    manager_->ShakeEffect(0.1f, 0.2f);  // a new flash restarts from white
    // No frame runs between the call and this check, so the restart has to set the colour at once
    // and the old fade must not pull it down.
    EXPECT_FLOAT_EQ(flash->color.a, 1.f);
    Frames(30);
    EXPECT_FLOAT_EQ(flash->color.a, 0.f);
    // The finished flash is only transparent; its object stays active for the next one.
    EXPECT_TRUE(flash->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, TallScreensStretchTheAdaptedRectangle) {
    struct Case {
        int screen;
        float value;
        engine::Vector2 expected;
    };
    // The expected heights follow (screen height - 1920) * (1 - value): 480 * 0.5 = 240 and 480 *
    // 1 = 480, with the width set to 0. At 1920 there is nothing to add and the size stays as it
    // was.
    for (const Case& c :
         {Case{2400, 0.5f, {0, 240}}, Case{2400, 0.f, {0, 480}}, Case{1920, 0.5f, {77, 88}}}) {
        engine::Screen::SetSize(1080, c.screen);
        auto* o = engine::GameObject::Create("Top");
        // Kept inactive until value is set, because the size is checked right after activation
        // with no frame in between.
        o->SetActive(false);
        o->transform().sizeDelta = {77, 88};
        auto* h = o->AddComponent<ZemraGame::SelfAdaptionHelper>();
        h->value = c.value;
        o->SetActive(true);
        EXPECT_EQ(o->transform().sizeDelta, c.expected) << c.screen << " " << c.value;
    }
}

// The screen height is the canvas height: a 540-pixel-wide phone of 9:20 has a 2400-high canvas.
// A desktop window that changes shape adapts the rectangle again on the next frame.
TEST_F(UIManagerTest, TheAdaptedRectangleFollowsTheCanvasHeightOfTheScreensShape) {
    engine::Screen::SetSize(540, 1200);
    auto* o = engine::GameObject::Create("Top");
    o->SetActive(false);
    o->transform().sizeDelta = {77, 88};
    o->AddComponent<ZemraGame::SelfAdaptionHelper>()->value = 0.5f;
    o->SetActive(true);
    EXPECT_EQ(o->transform().sizeDelta, (engine::Vector2{0, 240}));
    engine::Screen::SetSize(1280, 720);  // wider than 9:16: the canvas is 1920 high again
    Frames(1);
    // The first adaption overwrote the size with (0, 240), so getting (77, 88) back needs the
    // original size to have been kept.
    EXPECT_EQ(o->transform().sizeDelta, (engine::Vector2{77, 88}));
    engine::Screen::SetSize(1080, 2880);
    Frames(1);
    // The canvas is 2880 high here, so the height is (2880 - 1920) * 0.5 = 480.
    EXPECT_EQ(o->transform().sizeDelta, (engine::Vector2{0, 480}));
    engine::Screen::SetSize(1080, 1920);
}

}  // namespace
