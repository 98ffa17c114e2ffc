#pragma once
// The game's rule constants, score formulas and the tool rules that depend on the player's
// progress.
#include <cstdint>

#include "src/board/BoardGeometry.h"
#include "src/board/ShootType.h"
#include "src/save/PlayerDataAsset.h"

namespace ZemraGame::Games {

class BubbleRule {
public:
    static constexpr int32_t BUBBLESHOWLINE =
        BoardGeometry::kRowsInView;  // rows kept in view and seen by the colour choice
    static constexpr int32_t BOMBLOCKLEVEL = 2;
    static constexpr int32_t THUNDERLOCKLEVEL = 8;
    static constexpr int32_t RAINBOWLOCKLEVEL = 12;
    static constexpr int32_t ROCKETLOCKLEVEL = 5;
    static constexpr int32_t GETBOMBCOUNT = 9;    // bubbles falling at once for a free bomb
    static constexpr int32_t GETROCKETCOUNT = 7;  // matching shots in a row for a free rocket
    static constexpr int32_t ONCEADDBUBBLECOUNT = 5;
    static constexpr int32_t ONCEADDROCKETCOUNT = 1;
    static constexpr int32_t BOMBTOOLCOST = 100;  // gold
    static constexpr int32_t THUNDERTOOLCOST = 100;
    static constexpr int32_t RAINBOWTOOLCOST = 250;
    static constexpr int32_t ROCKETTOOLCOST = 150;
    static constexpr int32_t ONCEADADDGOLD = 100;
    static constexpr int32_t PASSLEVELADDGOLD = 15;
    // Levels that introduce each kind and cover.
    static constexpr int32_t DOUBLECOLORSHOWLEVEL = 18;
    static constexpr int32_t MetalSHOWLEVEL = 20;
    static constexpr int32_t DIAMONDSHOWLEVEL = 30;
    static constexpr int32_t LOCKSHOWLEVEL = 40;
    static constexpr int32_t BLACKHOLESHOWLEVEL = 50;
    static constexpr int32_t DOUBLELOCKSHOWLEVEL = 70;
    static constexpr int32_t MUCUSSHOWLEVEL = 90;
    static constexpr int32_t WATERSHOWLEVEL = 120;
    static constexpr int32_t ICESHOWLEVEL = 150;
    static constexpr int32_t SNIPESHOWLEVEL = 200;

    // Normal shots: 5 n (n - 1); tools: 5 n (n + 3) + 20.
    static int32_t GetDisappearBubbleScore(ShootType shootType, int32_t disAppearCount);
    static int32_t GetFallingBubbleScore(int32_t fallingCount) { return 100 * fallingCount; }
    // The bonus of the index-th shot left after a win.
    static int32_t GetOneStepBubbleScore(int32_t index) { return 50 * index + 50; }
    // Thunder and rainbow are free in the level that introduces them, until it is won.
    static bool IsFreeTool(ToolType toolType, int32_t levelID, const PlayerDataAsset& player);
    // The level that introduces the tool, played for the first time.
    static bool IsShowToolTips(ToolType toolType, int32_t levelID, const PlayerDataAsset& player);
};

}  // namespace ZemraGame::Games
