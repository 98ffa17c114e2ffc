#pragma once
// The board rules as static functions over a BubbleLevelInfo grid: cell geometry, where a shot
// comes to rest, the matching group of a landed bubble, the bubbles that fall, the areas of the
// tools, the spreading of water and ice, and the record of a won level.
// Every walk takes neighbours in the order of NeighbourCells; the orders of the returned lists
// are part of the rules (pops, scores and effects follow them).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "src/board/BoardGeometry.h"
#include "src/board/BubbleBaseType.h"
#include "src/board/BubbleLevelInfo.h"

namespace ZemraGame {
struct PlayerDataAsset;
struct BubbleLevelDataAsset;
}  // namespace ZemraGame

namespace ZemraGame::Games {

class BaseBubble;

class BubbleUtils {
public:
    static constexpr float tileWidth = BoardGeometry::kTileWidth;
    static constexpr float tileHeight = BoardGeometry::kTileHeight;
    static constexpr float tileWidthOffset = BoardGeometry::kTileWidthOffset;
    static constexpr float tileHeightOffset = BoardGeometry::kTileHeightOffset;
    static constexpr int32_t columns = BoardGeometry::kColumns;

    struct EmptyTileInfo {
        int32_t row = 0;
        int32_t column = 0;
        constexpr bool operator==(const EmptyTileInfo&) const = default;
    };
    // The cell a shot comes to rest in, with its scene position.
    struct StayPosInfo {
        int32_t row = 0;
        int32_t column = 0;
        engine::Vector3 pos;
    };
    // Ring number (0 = the landed bubble) to the bubbles first reached in that ring.
    using RingMap = BoardScratch::RingMap;
    // (shot bubble, checked bubble) -> whether the checked one joins the shot's group.
    using BubbleCheckRule = std::function<bool(const BaseBubble*, const BaseBubble*)>;
    struct MatchResult {
        RingMap& rings;                  // theMatchDic, valid until the next search
        std::vector<BaseBubble*> group;  // the landed bubble, then the others in the order found
    };
    // One kind of cover spreading after a turn without a match.
    struct SpreadStep {
        BubbleBaseType cover = BubbleBaseType::None;
        int32_t sound = 0;
        std::vector<BaseBubble*> targets;
    };

    // Layout element in the board container, anchored like the pieces (top-left); converts cells
    // to scene positions. Assigned by the game screen when a level opens; held weakly so a closed
    // screen leaves no dangling locator behind.
    static std::weak_ptr<engine::GameObject> obj_Location;
    static void SetLocation(engine::GameObject* locator);

private:
    static int memoDepth_;
    static std::unordered_map<int64_t, engine::Vector3> memo_;
    // A request answered from the memo still owes the locator its move.
    static std::optional<engine::Vector2> memoLocatorOwed_;

public:
    // Shared by every group search; cleared when the next search starts.
    static RingMap theMatchDic;

    // ---- Grid geometry ----
    // First layout integer of a cell's 2 x 2 block.
    static int32_t GetBubbleStartIndex(int32_t row, int32_t column) {
        return 44 * row + (row & 1) + 2 * column;
    }
    // Cell centre relative to the container's top-left corner, in board units, y up.
    static engine::Vector3 GetBubbleLocalPos(int32_t row, int32_t column);
    // Scene position of a cell centre, through the locator (board units without one).
    static engine::Vector3 GetBubbleWorldPos(int32_t row, int32_t column);
    // While one lives, each cell's scene position is worked out once: for searches that ask for
    // the same cells again and again while nothing on the board moves (the bot trying every
    // aim). The locator is left where the last request put it, as without the memo.
    class CellPositionMemo {
    public:
        CellPositionMemo() { ++memoDepth_; }
        ~CellPositionMemo();
        CellPositionMemo(const CellPositionMemo&) = delete;
        CellPositionMemo& operator=(const CellPositionMemo&) = delete;
    };
    static EmptyTileInfo GenerateEmptyTileInfo(int32_t row, int32_t column) { return {row, column}; }
    // Occupied neighbours, in neighbour order.
    static std::vector<BaseBubble*> GetNeighbourBubbles(const BaseBubble* targetBubble,
                                                        const BubbleLevelInfo& level);
    static std::vector<BaseBubble*> GetNeighbourBubbles(const BubbleLevelInfo& level, int32_t row,
                                                        int32_t column);
    static void GetTileAndAdd(std::vector<BaseBubble*>& list, const BubbleLevelInfo& level, int32_t checkRow,
                              int32_t checkColumn);
    // Free cells among the cell itself and its neighbours; rows outside the grid can be offered.
    static std::vector<EmptyTileInfo> GetEmptyNeighbours(int32_t row, int32_t column,
                                                         const BubbleLevelInfo& level);
    // Where a bubble that touched the bubble at (row, column) comes to rest, its centre being at
    // `calculatePos` (scene) at the touch. None when no free cell at or below row 0 is next to it.
    static std::optional<StayPosInfo> CalculateBubbleShouldStayPos(engine::Vector3 calculatePos, int32_t row,
                                                                   int32_t column, BubbleLevelInfo& level,
                                                                   bool isLog);
    // The two steps of that, for callers that touch the same bubble again and again while the
    // board stands still: the free cells around (row, column) with their scene positions, in the
    // order they are weighed (the grid grows to the row first), and the one nearest
    // `calculatePos` among them.
    static std::vector<StayPosInfo> StayCandidates(int32_t row, int32_t column, BubbleLevelInfo& level);
    static std::optional<StayPosInfo> NearestStayPos(engine::Vector3 calculatePos,
                                                     const std::vector<StayPosInfo>& candidates, int32_t row,
                                                     int32_t column, const BubbleLevelInfo& level);
    // Where a bubble that reached the top wall at `hitPointWorldPos` comes to rest in row 0.
    static StayPosInfo CalculateBubbleShouldStayPos(engine::Vector3 hitPointWorldPos,
                                                    const BubbleLevelInfo& level);

    // ---- Matching ----
    // Double-colour partner of a colour (Red -> D_Red ...); None for anything else.
    static BubbleBaseType GetDoubleColor(BubbleBaseType color);
    static bool IsColor(BubbleBaseType kind) {
        return kind >= BubbleBaseType::Red && kind <= BubbleBaseType::Cyan;
    }
    static bool CheckIsMatchBubble(const BaseBubble* shootBubble, const BaseBubble* checkBubble);
    static bool CheckMucusCanMatchBubble(const BaseBubble* shootBubble, const BaseBubble* checkBubble);
    // The group of a landed bubble, ring by ring.
    static MatchResult GetDisappearMatchers(const BubbleLevelInfo& level, BaseBubble* bubble,
                                            const BubbleCheckRule& rule);
    // Grows theMatchDic from ring `deep` (= checkList) outwards until a ring comes out empty,
    // appending every bubble it matches to matchAllBubble.
    static void NewCalculateOrder(int32_t deep, const std::vector<BaseBubble*>& checkList,
                                  const BubbleLevelInfo& level, std::vector<BaseBubble*>& matchAllBubble,
                                  BaseBubble* shootBubble, const BubbleCheckRule& rule);
    static std::vector<BaseBubble*>& GetDeepBubble(int32_t deep) { return theMatchDic[deep]; }

    // ---- Falling ----
    // Every bubble with no chain of occupied cells up to row 0, in row-major order.
    static std::vector<BaseBubble*> GetFallingBubbles(const BubbleLevelInfo& level);
    // The leftmost bubble of each run of adjacent bubbles in row 0.
    static std::vector<BaseBubble*> GetFirstLineBubble(const BubbleLevelInfo& level);
    // Every bubble reachable from the anchor through occupied cells, in depth-first order.
    static std::vector<BaseBubble*> GetConnectBubble(const BubbleLevelInfo& level, BaseBubble* anchorBubble);
    // Removes from arr every bubble in visited, keeping the order of the rest.
    static void Exclusive(std::vector<BaseBubble*>& arr, const std::vector<BaseBubble*>& visited);

    // ---- Board lists (row by row, each row from column 0) ----
    static std::vector<BaseBubble*> GetAllBubbles(const BubbleLevelInfo& level);
    // Rows 0 to GetNowRows() - 1.
    static std::vector<BaseBubble*> GetAllReduceBubble(const BubbleLevelInfo& level);
    // The lower board: the last 10 occupied rows.
    static std::vector<BaseBubble*> GetBottomBubble(const BubbleLevelInfo& level);
    // Leaves the board when popped, and is scored: a kind other than None or Diamond, no cover.
    static bool GetBubbleIsCanOnceDisappear(const BaseBubble* b);
    // A colour kind, 1 to 6.
    static bool IsCanReduceCountBubble(const BaseBubble* b);

    // ---- Tool areas ----
    // Occupied cells within two steps, in blast order, iced ones left out.
    static std::vector<BaseBubble*> PreGetBombMatches(const BubbleLevelInfo& level, int32_t row,
                                                      int32_t column);
    static std::vector<BaseBubble*> GetBombMatches(const BubbleLevelInfo& level, BaseBubble* bomb);
    static std::vector<BaseBubble*> PreGetThunderMatches(const BubbleLevelInfo& level, int32_t row,
                                                         int32_t column);
    // The row's bubbles that are not iced.
    static std::vector<BaseBubble*> GetLineBubble(const BubbleLevelInfo& level, int32_t row);
    static std::vector<BaseBubble*> GetThunderMatches(const BubbleLevelInfo& level, BaseBubble* thunder);
    // Lower-board bubbles sharing a colour with the cell's neighbours, iced ones left out.
    static std::vector<BaseBubble*> PreGetRainBowMatches(const BubbleLevelInfo& level, int32_t row,
                                                         int32_t column);
    // Adds b's colours (each with its double-colour partner) to the colour set.
    static void TryDecorateRainBowTypeList(std::vector<BubbleBaseType>& typ, const BaseBubble* b);
    static void TryDecorateMatchBubbles(std::vector<BaseBubble*>& matchBubbles, BaseBubble* judgeBubble,
                                        const std::vector<BubbleBaseType>& haveType);
    static std::vector<BaseBubble*> GetRainBowMatches(const BubbleLevelInfo& level, BaseBubble* rainbow);
    // Row distance plus column distance (cell numbers, not positions).
    static int32_t GetBubbleDistance(const BaseBubble* a, const BaseBubble* b);

    // ---- Water and ice ----
    // At most one target per source: its first colour neighbour (left, right, upper pair, lower
    // pair) that is among the candidates.
    static std::vector<BaseBubble*> GetSpreadBubble2(const std::vector<BaseBubble*>& allCanChooseBubble,
                                                     const std::vector<BaseBubble*>& setBubble,
                                                     const BubbleLevelInfo& level);
    static bool GetTileAndSpreadAdd(std::vector<BaseBubble*>& addList,
                                    const std::vector<BaseBubble*>& contains, const BubbleLevelInfo& level,
                                    int32_t checkRow, int32_t checkColumn);
    // The spreading after a turn without a match: water sources spread water, then ice sources
    // spread ice, both onto the same lower-board candidates. Applies the covers and returns the
    // steps taken, in order, so the caller can play each step's sound.
    static std::vector<SpreadStep> SpreadWaterAndIce(const BubbleLevelInfo& level);

    // ---- Progress ----
    // Keeps the best score and stars of a won level and opens the next one.
    static void FinishLevel(int32_t realLevelID, int32_t nowScore, int32_t starCount, PlayerDataAsset& player,
                            BubbleLevelDataAsset& levels);
};

}  // namespace ZemraGame::Games
