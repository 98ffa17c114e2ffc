/*
 * Gives UI tests a freshly reset event system, a canvas and components that record what they are
 * told. A test places rectangles with Box, adds a Recorder, ClickCounter or DragCatcher, and sends
 * input with the pointer helpers. Step pushes an event and runs a frame, after which the test
 * reads the log or the counters.
 */
#pragma once
// A root canvas over the design space and helpers that feed the pointer through the event
// system's queue.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RaycastTarget.h"
#include "support/EngineFixture.h"

namespace uitest {

class UiFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The event system is one shared instance, so it is cleared before each test to keep state
        // from an earlier one out. This follows the base SetUp and comes before Install.
        engine::EventSystem::Instance().Reset();
        engine::EventSystem::Instance().Install();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the event system is reset before the base fixture tears down.
        engine::EventSystem::Instance().Reset();
        EngineFixture::TearDown();
    }

    // A rectangle placed in its parent's bottom-left space; on the canvas that is design units.
    static engine::GameObject* Box(const std::string& name, engine::GameObject* parent, float left,
                                   float bottom, float width, float height, bool hitTestable = true) {
        auto* o = engine::GameObject::Create(name, parent);
        auto& t = o->transform();
        // With anchors and pivot all in the bottom-left corner, the anchored position is the
        // offset of that corner and sizeDelta is the plain size. A box at (10, 10) sized 50 in a
        // parent at (100, 100) covers 110..160.
        t.anchorMin = t.anchorMax = t.pivot = {0.f, 0.f};
        t.SetAnchoredPosition({left, bottom});
        t.sizeDelta = {width, height};
        // Pass false for an object that should not be hit, or to test a component that makes its
        // object hittable by itself.
        if (hitTestable) o->AddComponent<engine::RaycastTarget>();
        return o;
    }

    static engine::InputQueue& Queue() { return engine::EventSystem::Instance().queue(); }
    // Each helper is one frame of input.
    void Press(engine::Vector2 p) { Step(engine::InputEvent::Down(p)); }
    void MoveTo(engine::Vector2 p) { Step(engine::InputEvent::Move(p)); }
    void Release(engine::Vector2 p) { Step(engine::InputEvent::Up(p)); }
    void Tap(engine::Vector2 p) {
        // Both events are queued before the frame runs, so press and release fall in the same
        // frame. Press followed by Release takes two.
        Queue().Push(engine::InputEvent::Down(p));
        Step(engine::InputEvent::Up(p));
    }
    void Step(engine::InputEvent e) {
        // Whatever was queued before this call is handled in the same frame, ahead of e.
        Queue().Push(std::move(e));
        Frames(1);
    }

    engine::GameObject* canvas = nullptr;
};

// Writes "name:notice" for every notice its object receives.
class Recorder : public engine::Cloneable<Recorder>,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    // The log belongs to the test and must outlive the notices written to it. Without one the
    // recorder still handles each notice, and so still stops it from bubbling, but writes nothing.
    explicit Recorder(std::vector<std::string>* log = nullptr) : log_(log) {}
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("begin"); }
    void OnDrag(engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("end"); }

private:
    void Note(const char* what) {
        // The prefix is the name of the object holding the recorder, so several recorders can
        // share one log and their order can be compared.
        if (log_) log_->push_back(gameObject()->name() + ":" + what);
    }
    std::vector<std::string>* log_;
};

// Clicks only: a plain click target with no drag handling.
class ClickCounter : public engine::Cloneable<ClickCounter>, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// Drag only: stands in for a scroll view around buttons.
class DragCatcher : public engine::Cloneable<DragCatcher>,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData&) override { ++begins; }
    void OnDrag(engine::PointerEventData&) override { ++drags; }
    void OnEndDrag(engine::PointerEventData&) override { ++ends; }
    // A whole drag adds one to begins and one to ends, while drags grows with each OnDrag call.
    int begins = 0, drags = 0, ends = 0;
};

}  // namespace uitest
