/*
 * Builds draw lists over small object trees and checks the placement stored with each item. Where
 * the walk knows the placement, its rectangle and matrix must equal, bit for bit, what the
 * object's own transform computes; where it can't know it, the item must be marked as not placed.
 * The first case runs chains of nested objects through several transform shapes, and the second
 * uses a walk that starts partway down and a very deep chain.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/DesignCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RaycastTarget.h"
#include "support/EngineFixture.h"

namespace {

// Compares every byte, so it is stricter than comparing floats: 0.0 and -0.0 differ, and a result
// that is off by the last bit of rounding fails.
bool SameBits(const engine::Rect& a, const engine::Rect& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
bool SameBits(const engine::Affine2D& a, const engine::Affine2D& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class DrawListTest : public testsupport::EngineFixture {
protected:
    // The RaycastTarget is the graphic that gets the object into the draw list. An object without
    // a graphic is walked through but adds no item.
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        auto* o = engine::GameObject::Create(name, parent);
        o->AddComponent<engine::RaycastTarget>();
        return o;
    }
    // Every listed graphic's placement, as the walk handed it down, is what its own transform says.
    static void ExpectPlacedAsTheTransformSays(std::span<engine::GameObject* const> roots) {
        const std::vector<std::string> layers{"Default", "UI"};
        const auto items = engine::DrawList::Build(roots, layers);
        // With an empty list the loop below would check nothing and pass.
        ASSERT_FALSE(items.empty());
        for (const engine::DrawItem& item : items) {
            const engine::Graphic& g = *item.graphic;
            SCOPED_TRACE(g.gameObject()->name());
            // Comes before the comparisons because rect and toDesign are only worth comparing when
            // the walk has filled in the placement.
            ASSERT_TRUE(item.state.placed);
            EXPECT_TRUE(SameBits(item.state.rect, g.transform().rect()));
            EXPECT_TRUE(SameBits(item.state.toDesign, g.LocalToDesignMatrix()));
        }
    }
};

// The walk works out each object's place from its parent's on the way down; whatever a level
// does to its transform, the result is the transform's own to the bit.
TEST_F(DrawListTest, PlacementsFromTheWalkMatchTheTransforms) {
    struct Case {
        std::string what;
        std::function<void(engine::RectTransform&)> shape;  // applied to every level of a chain
    };
    const std::vector<Case> cases = {
        {"centred boxes", [](engine::RectTransform& t) { t.SetAnchoredPosition({13.25f, -7.5f}); }},
        {"turned and scaled",
         [](engine::RectTransform& t) {
             t.SetLocalRotationZ(17.f);
             t.SetLocalScale({1.3f, 0.7f, 1.f});
             t.SetAnchoredPosition({5.f, 9.f});
         }},
        {"stretched anchors with an odd pivot",
         [](engine::RectTransform& t) {
             // Fractions such as 0.1 and 0.85 have no exact binary form, so the walk matches to
             // the bit only if it rounds in the same order as the transform does.
             t.anchorMin = {0.1f, 0.25f};
             t.anchorMax = {0.85f, 0.9f};
             t.pivot = {0.3f, 0.8f};
             t.sizeDelta = {-11.f, 6.5f};
             t.SetAnchoredPosition({2.f, -3.f});
         }},
        {"depth", [](engine::RectTransform& t) { t.SetAnchoredPosition3D({1.f, 2.f, -4.f}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneManager::Instance().Reset();
        // The scale is shared by the whole process, so it is put back to 1 at the end of each
        // round. A failed ASSERT inside the helper returns from the helper only, so that line is
        // still reached.
        engine::DesignSpace::SetWorldPerDesign(0.01f);
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RaycastTarget>();
        engine::GameObject* level = canvas;
        for (int depth = 0; depth < 6; ++depth) {
            level = Child(level, "Level" + std::to_string(depth));
            // Shaping every level makes differences pile up on the way down: six offsets of 13.25
            // and -7.5 add up to 79.5 and -45 at the last level.
            c.shape(level->transform());
        }
        engine::GameObject* const roots[] = {canvas};
        ExpectPlacedAsTheTransformSays(roots);
        engine::DesignSpace::SetWorldPerDesign(1.f);
    }
}

// A walk that starts below the root, or goes deeper than the transform's own one-go walk, leaves
// the placement to the transform.
TEST_F(DrawListTest, UnknownPlacementsAreLeftToTheTransform) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* holder = engine::GameObject::Create("Holder", canvas);
    // The walk below starts at Inner and never visits Holder, so a placement worked out from Inner
    // alone would lack this offset of 100 and 40.
    holder->transform().SetAnchoredPosition({100.f, 40.f});
    auto* inner = engine::GameObject::Create("Inner", holder);
    inner->AddComponent<engine::Canvas>();
    Child(inner, "Shown");
    const std::vector<std::string> layers{"Default"};
    engine::GameObject* const fromBelow[] = {inner};
    const auto items = engine::DrawList::Build(fromBelow, layers);
    // Inner has only a canvas, so "Shown" is the single item.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FALSE(items[0].state.placed);

    engine::GameObject* level = canvas;
    // These levels carry no graphic, so only the last one, which gets a RaycastTarget below, is
    // listed from this chain.
    for (int depth = 0; depth < 80; ++depth)
        level = engine::GameObject::Create("Deep", level);
    level->AddComponent<engine::RaycastTarget>();
    engine::GameObject* const roots[] = {canvas};
    bool sawDeep = false;
    for (const engine::DrawItem& item : engine::DrawList::Build(roots, layers))
        if (item.graphic->gameObject() == level) {
            sawDeep = true;
            EXPECT_FALSE(item.state.placed);
        }
    // The check in the loop runs only if the deep object is met; without this a list that dropped
    // it would pass.
    EXPECT_TRUE(sawDeep);
}

}  // namespace
