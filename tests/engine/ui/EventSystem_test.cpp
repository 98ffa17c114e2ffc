/*
 * Checks which object the event system finds under a design-space point and which handlers then
 * hear about a press, a drag or a release. Scenes are built from Box rectangles on the fixture's
 * canvas. Hit tests ask Raycast directly, while notice tests send input events through the queue
 * and compare what the recording components collected. The polled pointer, the conversion of
 * design points to local space and the back-key listeners are covered too. Within a test the order
 * matters, since later expectations build on objects and flags set earlier.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using engine::CanvasGroup;
using engine::EventSystem;
using engine::GameObject;
using engine::InputEvent;
using engine::Vector2;
using Log = std::vector<std::string>;

namespace {

class EventSystemTest : public uitest::UiFixture {
protected:
    GameObject* Hit(Vector2 p) { return EventSystem::Instance().Raycast(p); }
};

TEST_F(EventSystemTest, TopMostTargetWinsInDrawOrder) {
    auto* back = Box("back", canvas, 100, 100, 400, 400);
    auto* front = Box("front", canvas, 300, 300, 400, 400);
    auto* child = Box("child", back, 10, 10, 50, 50);  // design (110..160, 110..160)
    // Covers the whole canvas as the last sibling, so it would win the hits below if an object
    // without a raycast target counted.
    auto* decor = Box("decor", canvas, 0, 0, 1080, 1920, /*hitTestable=*/false);

    // Back spans 100..500 and front 300..700 on both axes, so (350, 350) lies in both, while (400,
    // 150) is under front's lower edge and only in back.
    EXPECT_EQ(Hit({350, 350}), front) << "later sibling is drawn on top";
    EXPECT_EQ(Hit({400, 150}), back);
    EXPECT_EQ(Hit({120, 120}), child) << "a child is drawn over its parent";
    EXPECT_EQ(Hit({900, 1800}), nullptr) << "objects without a raycast target are transparent";
    (void)decor;

    front->SetActive(false);
    EXPECT_EQ(Hit({350, 350}), back) << "inactive objects are not hit";
    front->SetActive(true);
    // Switching off the component alone must have the same effect as deactivating the object,
    // which stays active here.
    front->GetComponent<engine::RaycastTarget>()->SetEnabled(false);
    EXPECT_EQ(Hit({350, 350}), back);
    front->GetComponent<engine::RaycastTarget>()->SetEnabled(true);

    // A later root canvas is on top of an earlier one, unless it sorts below it.
    auto* overlay = GameObject::Create("Overlay");
    auto* overlayCanvas = overlay->AddComponent<engine::Canvas>();
    // The sheet covers only 300..400, so (400, 150) misses it and the hit falls through to the
    // first canvas.
    auto* sheet = Box("sheet", overlay, 300, 300, 100, 100);
    EXPECT_EQ(Hit({350, 350}), sheet);
    EXPECT_EQ(Hit({400, 150}), back);
    // Sorting order outranks creation order: the first canvas now lies above the overlay, and
    // front wins over the sheet.
    canvas->GetComponent<engine::Canvas>()->sortingOrder = 1;
    EXPECT_EQ(Hit({350, 350}), front);

    // Graphics are hit-testable unless told otherwise; what is outside every canvas is not drawn
    // and not hit.
    auto* label = Box("label", front, 0, 0, 100, 100, false);
    // Box added no RaycastTarget to the label, so the Text alone makes it hittable. The label
    // covers design 300..400, inside front.
    auto* text = label->AddComponent<engine::Text>();
    EXPECT_EQ(Hit({350, 350}), label);
    text->raycastTarget = false;
    EXPECT_EQ(Hit({350, 350}), front);
    overlayCanvas->SetEnabled(false);
    auto* loose = GameObject::Create("loose");
    loose->AddComponent<engine::RaycastTarget>();
    // The size is generous so that the miss comes from having no canvas above the object, not from
    // a rectangle that is too small.
    loose->transform().sizeDelta = {4000.f, 4000.f};
    EXPECT_EQ(Hit({350, 350}), front);
}

TEST_F(EventSystemTest, CanvasGroupsAndMasksDecideWhatThePointerReaches) {
    auto* back = Box("back", canvas, 0, 0, 1080, 1920);
    auto* panel = Box("panel", canvas, 100, 100, 500, 500);
    auto* inner = Box("inner", panel, 0, 0, 100, 100);
    auto* group = panel->AddComponent<CanvasGroup>();

    // Panel covers 100..600 and inner 100..200, so (150, 150) is over both. The one group on panel
    // has to let the pointer past the two of them to reach back.
    group->blocksRaycasts = false;
    EXPECT_EQ(Hit({150, 150}), back) << "a non-blocking group lets the pointer through its subtree";
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    // Cuts inner off from panel's group, so inner blocks again by its own group's default. Panel
    // itself stays transparent, as the hit at (400, 400) shows.
    innerGroup->ignoreParentGroups = true;
    EXPECT_EQ(Hit({150, 150}), inner) << "a group ignoring its parents blocks again";
    EXPECT_EQ(Hit({400, 400}), back);
    group->SetEnabled(false);
    EXPECT_EQ(Hit({400, 400}), panel) << "a disabled group has no say";

    auto* mask = Box("mask", canvas, 700, 700, 200, 200, false);
    mask->AddComponent<engine::RectMask2D>();
    // The item spans design x 600..1000 but the mask shows only 700..900, so x 750 is in the
    // visible part and x 650 in the clipped part.
    auto* item = Box("item", mask, -100, 0, 400, 100);  // sticks out on both sides
    EXPECT_EQ(Hit({750, 750}), item);
    EXPECT_EQ(Hit({650, 750}), back) << "outside the mask the clipped item is not there";
}

TEST_F(EventSystemTest, NonInteractableGroupSwallowsNotices) {
    Log log;
    auto* parent = Box("parent", canvas, 0, 0, 1080, 1920);
    // Parent and button write to one log, so a notice that skipped the button and bubbled up to
    // the parent would show there as well.
    parent->AddComponent<uitest::Recorder>(&log);
    auto* button = Box("button", parent, 100, 100, 200, 200);
    button->AddComponent<uitest::Recorder>(&log);
    button->AddComponent<CanvasGroup>()->interactable = false;

    Tap({150, 150});
    EXPECT_EQ(Hit({150, 150}), button) << "still hit, so nothing behind it reacts";
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, NoticesBubbleToTheNearestHandler) {
    Log log;
    auto* window = Box("window", canvas, 0, 0, 1080, 1920);
    window->AddComponent<uitest::Recorder>(&log);
    auto* label = Box("label", window, 100, 100, 200, 200);  // hit-testable, handles nothing
    auto* icon = Box("icon", window, 500, 500, 200, 200);
    icon->AddComponent<uitest::Recorder>(&log);
    (void)label;

    // The label takes the hit but has no handler, so each notice climbs to window, the closest
    // ancestor that has one.
    Tap({150, 150});
    EXPECT_EQ(log, (Log{"window:down", "window:up", "window:click"}));
    log.clear();
    // Window also handles these notices, so a notice that went on bubbling after icon would add
    // window entries to the log.
    Tap({550, 550});
    EXPECT_EQ(log, (Log{"icon:down", "icon:up", "icon:click"})) << "the nearest handler takes it alone";
}

// One pointer path and its expected outcome: whether the button gets its click and how many drag
// notices the list gets.
struct PressCase {
    const char* name;
    std::vector<Vector2> path;  // press at the first point, move through the rest, release at the last
    bool clicked;
    // Counts OnDrag calls, one for each move from the one that reaches the threshold onwards. Zero
    // also means that no begin or end is expected.
    int drags;
};

class ClickOrDragTest : public EventSystemTest, public ::testing::WithParamInterface<PressCase> {};

// A button inside a draggable list: small movements still click; a drag cancels the click.
TEST_P(ClickOrDragTest, ThresholdSeparatesClickFromDrag) {
    const PressCase& c = GetParam();
    auto* list = Box("list", canvas, 0, 0, 1080, 1920);
    // The list handles only drags and the button only clicks, so one press on the button has its
    // click handler on the button and its drag handler on the parent.
    auto* dragger = list->AddComponent<uitest::DragCatcher>();
    auto* button = Box("button", list, 100, 100, 300, 300);
    auto* clicks = button->AddComponent<uitest::ClickCounter>();

    Press(c.path.front());
    // The press has used the first point, so a path with a single point sends no moves at all.
    for (size_t i = 1; i < c.path.size(); ++i)
        MoveTo(c.path[i]);
    Release(c.path.back());
    EXPECT_EQ(clicks->clicks, c.clicked ? 1 : 0);
    EXPECT_EQ(dragger->drags, c.drags);
    EXPECT_EQ(dragger->begins, c.drags > 0 ? 1 : 0);
    EXPECT_EQ(dragger->ends, c.drags > 0 ? 1 : 0);
}

// The button covers 100..400 on both axes, and a drag starts 10 units from the press point.
// "jitter" walks about 11.6 units in total but is never more than 9.9 from where it began, so it
// still clicks. "at_threshold" moves exactly 10 and is already a drag. "drag_back_onto_button"
// ends where it started, yet its 60-unit excursion has cancelled the click, and both of its moves
// count as drags.
INSTANTIATE_TEST_SUITE_P(
    Paths, ClickOrDragTest,
    ::testing::Values(PressCase{"still", {{200, 200}}, true, 0},
                      PressCase{"jitter", {{200, 200}, {205, 203}, {209.9f, 200}}, true, 0},
                      PressCase{"at_threshold", {{200, 200}, {210, 200}}, false, 1},
                      PressCase{"drag_back_onto_button", {{200, 200}, {200, 260}, {200, 200}}, false, 2},
                      PressCase{"released_elsewhere", {{200, 200}, {205, 200}, {700, 700}}, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, PressAndDragOnOneObject) {
    Log log;
    auto* knob = Box("knob", canvas, 100, 100, 300, 300);
    knob->AddComponent<uitest::Recorder>(&log);

    Press({200, 200});
    // Five units are below the threshold, so this move logs nothing. The move to 250 logs begin
    // and drag together, and the one to 260 adds one more drag.
    MoveTo({205, 200});
    MoveTo({250, 200});
    MoveTo({260, 200});
    Release({260, 200});
    // The object that took the press also takes the drag, so the release still clicks.
    EXPECT_EQ(
        log, (Log{"knob:down", "knob:begin", "knob:drag", "knob:drag", "knob:up", "knob:click", "knob:end"}));

    log.clear();
    Press({200, 200});
    Release({900, 900});
    // Released somewhere else: the pointer moves there first (a drag), then lifts off the object.
    EXPECT_EQ(log, (Log{"knob:down", "knob:begin", "knob:drag", "knob:up", "knob:end"}));
}

TEST_F(EventSystemTest, ObjectDestroyedWhilePressedIsForgotten) {
    Log log;
    auto* target = Box("target", canvas, 100, 100, 300, 300);
    target->AddComponent<uitest::Recorder>(&log);
    Press({200, 200});
    // The press has made target the object that would get the drag and the release. The move below
    // covers about 141 units, well past the threshold, so begin, drag and up would be logged if
    // target were still remembered.
    GameObject::Destroy(target);
    Frames(1);  // freed at the end of the frame
    MoveTo({300, 300});
    Release({300, 300});
    EXPECT_EQ(log, (Log{"target:down"}));
}

TEST_F(EventSystemTest, PolledPointerSeesAQuickTap) {
    auto& pointer = EventSystem::Instance().pointer();
    // Down and up arrive in one frame, so code that polls once a frame finds both edge flags set
    // although the pointer is no longer down.
    Tap({40, 50});
    EXPECT_TRUE(pointer.pressedThisFrame());
    EXPECT_TRUE(pointer.releasedThisFrame());
    EXPECT_FALSE(pointer.isDown());
    EXPECT_EQ(pointer.position(), (Vector2{40, 50}));
    // The edge flags last for one frame, and a frame without input clears them. A held pointer, as
    // further down, keeps isDown but loses pressedThisFrame in the same way.
    Frames(1);
    EXPECT_FALSE(pointer.pressedThisFrame());
    EXPECT_FALSE(pointer.releasedThisFrame());
    Press({60, 70});
    EXPECT_TRUE(pointer.isDown());
    Frames(1);
    EXPECT_TRUE(pointer.isDown());
    EXPECT_FALSE(pointer.pressedThisFrame());
}

TEST_F(EventSystemTest, DesignPointsInLocalSpace) {
    auto* box = Box("box", canvas, 200, 300, 100, 100);
    // Box puts the pivot in the bottom-left corner, so scaling leaves that corner at (200, 300).
    // The point is (50, 50) away from it, which a scale of 2 turns into 25 local units on each
    // axis.
    box->transform().localScale = {2.f, 2.f, 1.f};
    Vector2 local = EventSystem::DesignToLocal(box->transform(), {250, 350});
    EXPECT_NEAR(local.x, 25, 1e-3);
    EXPECT_NEAR(local.y, 25, 1e-3);
}

TEST_F(EventSystemTest, BackKeyGoesToTheNewestListenerThatTakesIt) {
    auto& es = EventSystem::Instance();
    Log log;
    // Returning true takes the key and ends the search; returning false hands it to the next older
    // listener. That is why "passes" is logged before "window" and "map" is not asked until window
    // is removed.
    es.AddBackListener([&] {
        log.push_back("map");
        return true;
    });
    // The returned id is kept because removing a listener needs it.
    int window = es.AddBackListener([&] {
        log.push_back("window");
        return true;
    });
    es.AddBackListener([&] {
        log.push_back("passes");
        return false;
    });
    Step(InputEvent::KeyPress("Escape"));
    EXPECT_EQ(log, (Log{"passes", "window"}));
    log.clear();
    es.RemoveBackListener(window);
    Step(InputEvent::KeyPress("Escape"));
    EXPECT_EQ(log, (Log{"passes", "map"}));

    // While a text field is being edited Escape only ends the edit.
    log.clear();
    auto* field = Box("field", canvas, 0, 0, 500, 100)->AddComponent<engine::InputField>();
    // "passes" and "map" are still registered, so an empty log shows that the field kept the key
    // from both.
    field->ActivateInputField();
    Step(InputEvent::KeyPress("Escape"));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(field->isFocused());
}

}  // namespace
