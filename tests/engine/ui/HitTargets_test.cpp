/*
 * Compares two ways of finding what lies under a point: the event system's Raycast, and a plain
 * search through a draw list built afresh for each point. Both are asked over a grid of points,
 * before and after each of a long row of scene changes within one frame. Anything Raycast carries
 * over from an earlier call must therefore notice the change at once, or the two answers differ.
 * The changes are never undone, so each one acts on the scene that those before it left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupRules.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// The hit test as the full draw list gives it: the last drawn graphic that is a raycast target,
// inside its masks, on the point, and with no group above letting raycasts through.
GameObject* FullListHit(Vector2 p) {
    auto roots = engine::DrawList::LoadedRoots();
    // Built anew on every call, so this answer can't be stale. It uses the event system's own
    // sorting layers, because a different layer order would make the two searches disagree for no
    // good reason.
    auto items = engine::DrawList::Build(roots, engine::EventSystem::Instance().sortingLayers);
    // The list runs from back to front, so walking it backwards meets the topmost graphic first
    // and the first match is the answer.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const engine::Graphic& g = *it->graphic;
        // A graphic with no clip isn't under a mask and counts everywhere on its own area.
        if (!g.raycastTarget || (it->state.clip && !it->state.clip->Contains(p))) continue;
        // A graphic whose groups let raycasts through doesn't end the search; the loop goes on to
        // what is drawn beneath it.
        if (g.ContainsPoint(p) && engine::GroupsBlockRaycasts(*g.gameObject())) return g.gameObject();
    }
    return nullptr;
}

class HitTargetsTest : public uitest::UiFixture {
protected:
    // Every point of a grid over the design area (and a little past it), as both ways see it.
    void ExpectSameHits(std::set<const GameObject*>* seen = nullptr) {
        // That is 67 rows of 39 points, 2613 in all, and each builds a full list. Multiples of 30
        // are exact in float, so both loops do reach their last value.
        for (float y = -30.f; y <= 1950.f; y += 30.f)
            for (float x = -30.f; x <= 1110.f; x += 30.f) {
                GameObject* expected = FullListHit({x, y});
                GameObject* got = engine::EventSystem::Instance().Raycast({x, y});
                // A failed ASSERT leaves only this helper, so a caller that wants to stop has to
                // ask HasFatalFailure. Comparing the pointers also covers the points where nothing
                // is hit and both must be null.
                ASSERT_EQ(got, expected)
                    << "at (" << x << ", " << y << "): got " << (got ? got->name() : "nothing")
                    << ", the full list has " << (expected ? expected->name() : "nothing");
                // Points that hit nothing add a null entry, so the size of the set can be one more
                // than the number of objects hit.
                if (seen) seen->insert(got);
            }
    }
};

TEST_F(HitTargetsTest, EveryChangeBetweenTwoTestsGivesTheFullListsHits) {
    // Overlapping panels, a masked scroll area, a turned badge, groups, an invisible decoration,
    // a nested canvas drawn on top, and a second root canvas.
    auto* back = Box("back", canvas, 0, 0, 1080, 1920);
    auto* panel = Box("panel", canvas, 100, 300, 800, 900);
    auto* title = Box("title", panel, 50, 700, 700, 150);
    auto* button = Box("button", panel, 100, 100, 300, 200);
    auto* label = Box("label", button, 20, 20, 260, 160, false);
    // Drawn but not hit, so the pointer reaches what lies under the label until a later case turns
    // this flag on.
    label->AddComponent<engine::Image>()->raycastTarget = false;
    auto* icon = Box("icon", button, 200, 120, 150, 150);
    auto* scroll = Box("scroll", panel, 450, 100, 300, 550);
    // The content below is 1000 high in a box 550 high, so parts of it reach past the mask, and a
    // hit there depends on the clip and not just on the row's own area.
    scroll->AddComponent<engine::RectMask2D>();
    auto* content = Box("content", scroll, 0, -200, 300, 1000, false);
    std::vector<GameObject*> rows;
    for (int i = 0; i < 6; ++i)
        rows.push_back(Box("row" + std::to_string(i), content, 10, 160.f * i, 280, 150));
    auto* rowGroup = rows[2]->AddComponent<engine::CanvasGroup>();
    auto* badge = Box("badge", canvas, 700, 1300, 250, 250);
    badge->transform().localRotationZ = 30.f;
    auto* hidden = Box("hidden", canvas, 0, 1500, 600, 300);
    hidden->SetActive(false);
    auto* popup = Box("popup", canvas, 200, 600, 300, 300, false);
    auto* popupCanvas = popup->AddComponent<engine::Canvas>();
    // Lets the popup sort by its own order instead of its place in the tree. Two later cases lower
    // the order and then drop the override, which moves the popup without touching the hierarchy.
    popupCanvas->overrideSorting = true;
    popupCanvas->sortingOrder = 5;
    auto* popupFace = Box("popupFace", popup, 0, 0, 300, 300);
    auto* popupGroup = popup->AddComponent<engine::CanvasGroup>();
    auto* overlay = GameObject::Create("Overlay");
    auto* overlayCanvas = overlay->AddComponent<engine::Canvas>();
    auto* sheet = Box("sheet", overlay, 600, 100, 400, 400);
    auto* panelGroup = panel->AddComponent<engine::CanvasGroup>();

    std::set<const GameObject*> seen;
    ExpectSameHits(&seen);
    // Guards against a scene where most points hit the same thing, in which the comparison would
    // pass while proving little.
    EXPECT_GE(seen.size(), 10u) << "the scene should put many targets under the grid";

    // The order of the cases matters. The mask and the groups are switched relative to the case
    // before, the sheet moves to the panel after its own canvas has been switched off, and the
    // button is destroyed late because the icon and the label live under it and earlier cases
    // still use them. Switching off the whole canvas comes last, since almost everything else
    // hangs below it. The functions hold references to the locals above, so they are valid only
    // inside this test.
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"an object switched on", [&] { hidden->SetActive(true); }},
        {"an object switched off", [&] { title->SetActive(false); }},
        {"a target moved",
         [&] {
             icon->transform().SetAnchoredPosition({-40.f, -60.f});
         }},
        {"a parent moved",
         [&] {
             panel->transform().SetAnchoredPosition({160.f, 250.f});
         }},
        {"a target resized",
         [&] {
             // Written straight to the field, while other cases go through setters, so a change
             // has to be noticed even when no function of the transform was called.
             button->transform().sizeDelta = {500.f, 260.f};
         }},
        {"a parent scaled and turned",
         [&] {
             panel->transform().localScale = {0.8f, 1.1f, 1.f};
             panel->transform().localRotationZ = -12.f;
         }},
        {"the masked content scrolled",
         [&] {
             // Moves the rows under a mask that stays put, so rows enter and leave the clip
             // although neither they nor the mask were changed themselves.
             content->transform().SetAnchoredPosition({0.f, -430.f});
         }},
        {"a mask switched off", [&] { scroll->GetComponent<engine::RectMask2D>()->SetEnabled(false); }},
        {"a mask switched back on", [&] { scroll->GetComponent<engine::RectMask2D>()->SetEnabled(true); }},
        {"a group lets raycasts through", [&] { panelGroup->blocksRaycasts = false; }},
        {"a group below ignores its parents",
         [&] {
             // The panel's group still lets raycasts through at this point, so the third row takes
             // the pointer again while the other rows, which follow the panel, don't.
             rowGroup->ignoreParentGroups = true;
             rowGroup->blocksRaycasts = true;
         }},
        {"a group below lets raycasts through too", [&] { rowGroup->blocksRaycasts = false; }},
        {"a group switched off", [&] { panelGroup->SetEnabled(false); }},
        {"a nested canvas group flipped", [&] { popupGroup->blocksRaycasts = false; }},
        {"a nested canvas group flipped back", [&] { popupGroup->blocksRaycasts = true; }},
        {"a sibling reordered", [&] { badge->SetSiblingIndex(0); }},
        {"a sibling brought to the front",
         [&] { panel->SetSiblingIndex(panel->parent()->childCount() - 1); }},
        {"a target stops taking the pointer",
         [&] { icon->GetComponent<engine::RaycastTarget>()->raycastTarget = false; }},
        {"a graphic starts taking the pointer",
         [&] { label->GetComponent<engine::Image>()->raycastTarget = true; }},
        {"a target's graphic switched off",
         [&] { rows[4]->GetComponent<engine::RaycastTarget>()->SetEnabled(false); }},
        {"a nested canvas sorts below", [&] { popupCanvas->sortingOrder = -1; }},
        {"a nested canvas stops overriding its sorting", [&] { popupCanvas->overrideSorting = false; }},
        {"a root canvas sorts above another",
         [&] { canvas->GetComponent<engine::Canvas>()->sortingOrder = 2; }},
        {"a root canvas moves to a higher layer", [&] { overlayCanvas->sortingLayerName = "UI"; }},
        {"a canvas switched off", [&] { overlayCanvas->SetEnabled(false); }},
        {"an object re-parented", [&] { sheet->SetParent(panel, false); }},
        {"an object created", [&] { Box("late", content, 0, 500, 300, 300); }},
        {"a target destroyed", [&] { GameObject::Destroy(rows[1]); }},
        {"a parent destroyed at once", [&] { GameObject::DestroyImmediate(button); }},
        {"the whole canvas switched off", [&] { canvas->SetActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Running the full grid first also brings Raycast up to date with the current scene, so a
        // mismatch after the change can be put down to this change alone.
        ExpectSameHits();  // the test before the change, then right after it in the same frame
        c.apply();
        ExpectSameHits();
        // Later cases build on this one, so going on after a mismatch would mostly repeat it under
        // other names.
        if (HasFatalFailure()) return;
    }
    (void)back;
    (void)popupFace;
}

}  // namespace
