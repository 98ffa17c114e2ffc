/*
 * Feeds touch events through the event system to a single button and checks which callbacks
 * registered through UIClickHelper run, in what order and with which arguments. The fixture resets
 * the shared event system and builds a fresh canvas and button for each test. Callbacks append to
 * one log, so comparing the whole log checks order as well as content.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputEvent.h"
#include "engine/ui/RaycastTarget.h"
#include "src/ui/UIClickHelper.h"
#include "support/EngineFixture.h"

using ZemraGame::UIClickHelper;
using ZemraGame::UIListener;
using ZemraGame::ValueList;

namespace {

class UIListenerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::EventSystem::Instance().Reset();
        engine::EventSystem::Instance().Install();
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        button_ = engine::GameObject::Create("btn_Play", canvas);
        auto& t = button_->transform();
        // Anchors and pivot share the corner (0, 0), so the button covers x 100 to 300 and y 100
        // to 200: (150, 150) hits it and (10, 10) misses.
        t.anchorMin = t.anchorMax = t.pivot = {0.f, 0.f};
        t.SetAnchoredPosition({100, 100});
        t.sizeDelta = {200, 100};
        button_->AddComponent<engine::RaycastTarget>();
    }
    void TearDown() override {
        engine::EventSystem::Instance().Reset();
        EngineFixture::TearDown();
    }
    // Each event gets its own frame, so the press is handled before the release is queued.
    void Tap(engine::Vector2 p) {
        auto& q = engine::EventSystem::Instance().queue();
        q.Push(engine::InputEvent::Down(p));
        Frames(1);
        q.Push(engine::InputEvent::Up(p));
        Frames(1);
    }
    engine::GameObject* button_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(UIListenerTest, CallbacksGetTheEventAndTheArgumentsKeptAcrossRegistrations) {
    UIClickHelper::OnClickDown(button_,
                               [&](engine::PointerEventData&, ValueList&) { log_.push_back("down"); });
    UIClickHelper::OnClick(
        button_,
        [&](engine::PointerEventData&, ValueList& a) {
            log_.push_back("click " + std::any_cast<std::string>(a.at(0)));
        },
        ValueList{std::string("level7")});
    // A later registration without arguments keeps the earlier list and replaces its own kind only.
    UIClickHelper::OnClickUp(button_, [&](engine::PointerEventData&, ValueList& a) {
        log_.push_back("up " + std::to_string(a.size()));
    });
    Tap({150, 150});
    // "up 1" counts the list given to OnClick, and the release callback runs before the click
    // callback.
    EXPECT_EQ(log_, (std::vector<std::string>{"down", "up 1", "click level7"}));

    UIClickHelper::OnClick(button_, [&](engine::PointerEventData&, ValueList&) { log_.push_back("second"); });
    log_.clear();
    Tap({150, 150});
    EXPECT_EQ(log_, (std::vector<std::string>{"down", "up 1", "second"}));
    EXPECT_EQ(UIClickHelper::GetOrAddComponent<UIListener>(button_), button_->GetComponent<UIListener>());

    log_.clear();
    Tap({10, 10});  // outside the button
    EXPECT_TRUE(log_.empty());
}

}  // namespace
