#pragma once
// The hand-drawn boards of the guided first levels. Each row is drawn with one letter per cell
// (R Y B G P C for the six colours, '.' empty; spaces are ignored so odd rows can be indented).
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/levelcheck/LevelGrid.h"

namespace ZemraGame::Content {

struct TutorialLayout {
    LevelGrid grid;
    std::vector<int32_t> launcher;  // first launcher colours
};

class TutorialLayouts {
public:
    // The drawn board of `level`, none for a level that is not drawn by hand.
    static std::optional<TutorialLayout> For(int32_t level);
    // Parses drawn rows; none when a row has the wrong width or an unknown letter.
    static std::optional<LevelGrid> Parse(const std::vector<std::string_view>& rows);
};

}  // namespace ZemraGame::Content
