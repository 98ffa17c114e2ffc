/*
 * Ties each special kind or cover to the level that introduces it and to a test on a layout cell.
 * The table takes its levels from BubbleRule, so the game's rules and the content tools share one
 * set of numbers. IntroductionAt looks a level up in the table, while HasFeature decides about one
 * cell and CountFeature applies it to a whole grid.
 */
#pragma once
// The level at which each special kind and cover first appears (the new-bubble introduction shows
// it there), and how to recognise it in a cell.
#include <array>
#include <cstdint>
#include <string_view>

#include "src/board/BubbleRule.h"
#include "tools/levelcheck/KindCodes.h"
#include "tools/levelcheck/LevelGrid.h"

namespace ZemraGame::Content {

// A new entry needs a row in the table and a case in HasFeature. Without the row it has no
// introduction level, and without the case it matches no cell.
enum class Feature : int32_t {
    DoubleColour,
    Metal,
    Diamond,
    Lock,
    BlackHole,
    DoubleLock,
    Mucus,
    Water,
    Ice,
    Snipe,
};

struct KindIntroduction {
    Feature feature;
    std::string_view name;
    int32_t level;
};

using Games::BubbleRule;
// The rows may stand in any order, as lookups compare the fields and do not index by feature. The
// array size must grow with the rows.
inline constexpr std::array<KindIntroduction, 10> kKindIntroductions = {{
    {Feature::DoubleColour, "double colour", BubbleRule::DOUBLECOLORSHOWLEVEL},
    {Feature::Metal, "metal", BubbleRule::MetalSHOWLEVEL},
    {Feature::Diamond, "diamond", BubbleRule::DIAMONDSHOWLEVEL},
    {Feature::Lock, "lock", BubbleRule::LOCKSHOWLEVEL},
    {Feature::BlackHole, "black hole", BubbleRule::BLACKHOLESHOWLEVEL},
    {Feature::DoubleLock, "double lock", BubbleRule::DOUBLELOCKSHOWLEVEL},
    {Feature::Mucus, "mucus", BubbleRule::MUCUSSHOWLEVEL},
    {Feature::Water, "water", BubbleRule::WATERSHOWLEVEL},
    {Feature::Ice, "ice", BubbleRule::ICESHOWLEVEL},
    {Feature::Snipe, "snipe", BubbleRule::SNIPESHOWLEVEL},
}};

// The kind a level introduces, or null.
constexpr const KindIntroduction* IntroductionAt(int32_t level) {
    // The first match wins if two rows share a level. The pointer refers to the static table, so
    // it stays valid and must not be freed.
    for (const KindIntroduction& intro : kKindIntroductions)
        if (intro.level == level) return &intro;
    return nullptr;
}

constexpr bool HasFeature(const LevelCell& cell, Feature feature) {
    switch (feature) {
        case Feature::DoubleColour:
            // The second layer alone is not enough, since snipe cells use it for their target
            // colour.
            return IsColour(cell.kind) && IsDoubleColour(cell.second);
        case Feature::Metal:
            return cell.kind == Code(BubbleBaseType::Metal);
        case Feature::Diamond:
            return cell.kind == Code(BubbleBaseType::Diamond);
        case Feature::Lock:
            // Covers are tested together with a filled cell, so a stray cover code on an empty
            // cell does not count as a feature. A double lock has its own code and is not counted
            // as a lock.
            return !cell.Empty() && cell.cover == Code(BubbleBaseType::Lock);
        case Feature::BlackHole:
            return cell.kind == Code(BubbleBaseType::BlackHole);
        case Feature::DoubleLock:
            return !cell.Empty() && cell.cover == Code(BubbleBaseType::DoubleLock);
        case Feature::Mucus:
            return !cell.Empty() && cell.cover == Code(BubbleBaseType::Mucus);
        case Feature::Water:
            return !cell.Empty() && cell.cover == Code(BubbleBaseType::Water);
        case Feature::Ice:
            return !cell.Empty() && cell.cover == Code(BubbleBaseType::Ice);
        case Feature::Snipe:
            return cell.kind == Code(BubbleBaseType::Snipe);
    }
    return false;
}

// Cells of the grid that show the feature.
int32_t CountFeature(const LevelGrid& grid, Feature feature);

}  // namespace ZemraGame::Content
