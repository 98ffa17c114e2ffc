#pragma once
// Paints an outline with colours in a pattern a player can read: bands, stripes, rings, blobs,
// chevrons or blocks, always mirror-symmetric. Harder levels break the pattern up a little.
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/levelcheck/LevelGrid.h"
#include "tools/levelgen/LevelRandom.h"

namespace ZemraGame::Content {

enum class PatternKind : int32_t {
    Bands,     // horizontal rows of one colour
    Stripes,   // vertical stripes
    Rings,     // concentric about the board's middle
    Clusters,  // blobs grown around mirrored seeds
    Chevrons,  // V-shaped stripes
    Blocks,    // a checker of small blocks
    Count,
};

std::string_view PatternName(PatternKind kind);

struct PaintStyle {
    PatternKind pattern = PatternKind::Clusters;
    int32_t clusterSize = 6;   // cells per blob for Clusters
    double scatter = 0.0;      // share of cells (as mirrored pairs) recoloured at random
    bool mergeSingles = true;  // recolour lone bubbles to a neighbour's colour
    // Paint every thin stem, leg or neck that holds bubbles below it in one colour that differs
    // from what it joins, so one pop there drops what hangs from it.
    bool necks = false;
};

class ColourPattern {
public:
    // Gives every occupied cell one of `palette`'s colours.
    static void Paint(LevelGrid& grid, const std::vector<int32_t>& palette, const PaintStyle& style,
                      LevelRandom& rng);
    // The thin parts that hold bubbles below them: runs of at most three cells across a row, below
    // the ceiling rows, joined into pieces; a piece counts when removing it drops bubbles.
    static std::vector<std::vector<CellPos>> Necks(const LevelGrid& grid);
    // Distinct colours (kind layer) present on the grid, in colour order.
    static std::vector<int32_t> ColoursOf(const LevelGrid& grid);
    // Groups of touching bubbles of one colour (kind layer only).
    static int32_t CountGroups(const LevelGrid& grid);
};

}  // namespace ZemraGame::Content
