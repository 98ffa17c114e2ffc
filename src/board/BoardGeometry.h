#pragma once
// The board's geometry in board units (y up, origin at the board container's top-left corner):
// the honeycomb's cells, the bubbles' size, the rows kept in view, and where the game screen
// puts the launcher, the side walls and the ceiling. Plain numbers only, so the game, the bots and
// the level tools read the same ones. The game screen's template places its walls and launcher
// to match; a test holds the two together.
#include <cstdint>

namespace ZemraGame::Games::BoardGeometry {

// Cells: even rows hold kColumns, odd rows one fewer, shifted right by half a cell.
inline constexpr int32_t kColumns = 11;
inline constexpr float kTileWidth = 96.f;
inline constexpr float kTileHeight = 84.f;
inline constexpr float kTileWidthOffset = 12.f;
inline constexpr float kTileHeightOffset = 12.f;

constexpr int32_t RowSize(int32_t row) {
    return kColumns - (row & 1);
}

// Centre of cell (row, column).
struct CellPoint {
    float x = 0.f, y = 0.f;
};
constexpr CellPoint CellCentre(int32_t row, int32_t column) {
    const float rowOffset = (row & 1) != 0 ? kTileWidth / 2.f : 0.f;
    return {kTileWidth / 2.f + kTileWidth * static_cast<float>(column) + rowOffset + kTileWidthOffset,
            -kTileHeight * static_cast<float>(row) - kTileHeight / 2.f - kTileHeightOffset};
}

// A bubble's collider radius.
inline constexpr float kBubbleRadius = 48.5f;

// The screen keeps this many of the lowest occupied rows in view; a longer board scrolls up by a
// row height for every further row.
inline constexpr int32_t kRowsInView = 9;

// The game screen around the board: the launcher sits kLauncherDepth below the board's top while
// at most kRowsInView rows are occupied; shots bounce off the side walls and stop at the ceiling.
inline constexpr float kLauncherX = 540.f;
inline constexpr float kLauncherDepth = 1330.f;
inline constexpr float kLeftWall = 48.f;
inline constexpr float kRightWall = 1032.f;
inline constexpr float kCeiling = -48.f;

// Aim angles, degrees from the positive x axis, that a pointer inside the design canvas can reach.
inline constexpr float kMinAimAngle = 10.f;
inline constexpr float kMaxAimAngle = 170.f;

}  // namespace ZemraGame::Games::BoardGeometry
