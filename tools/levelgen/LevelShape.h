#pragma once
// Outlines of a board: which cells hold a bubble. Every outline is mirror-symmetric about the
// board's vertical axis and hangs from the top row; cells are marked with kind 1 until painted.
#include <cstdint>
#include <string_view>

#include "tools/levelcheck/LevelGrid.h"
#include "tools/levelgen/LevelRandom.h"

namespace ZemraGame::Content {

enum class ShapeKind : int32_t {
    Full,
    Funnel,   // wide at the top, narrowing downwards
    Pyramid,  // narrow at the top, widening downwards
    Diamond,
    Hourglass,
    Pillars,  // a ceiling band with columns hanging from it
    Ring,
    Heart,
    Chevrons,   // rows broken by V-shaped gaps
    Honeycomb,  // full, with a regular pattern of holes
    Gate,       // ceiling, two side legs and a centre pendant
    Fringe,     // ceiling band with strands of varying length
    Waves,
    Cross,
    // Shapes that reward drops, drawn by hand-set plans only (the random road keeps the ones above).
    Chandelier,  // clusters hanging from the ceiling on stems one or two cells thin
    Bridge,      // a span on two thin legs with a pendant below: cut both legs and it all falls
    Count,
};

// The outlines the seeded road draws from at random.
inline constexpr int32_t kRandomShapes = static_cast<int32_t>(ShapeKind::Cross) + 1;

std::string_view ShapeName(ShapeKind kind);

class LevelShape {
public:
    // An outline of `rows` rows; `rng` varies the details (pillar widths, hole phase, ...).
    static LevelGrid Make(ShapeKind kind, int32_t rows, LevelRandom& rng);
    // Joins every group of cells that does not reach row 0 to the cells above it with a short
    // mirrored stem, so nothing floats.
    static void Connect(LevelGrid& grid);
};

}  // namespace ZemraGame::Content
