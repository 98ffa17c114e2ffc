// Grid geometry: cell positions, neighbours, free cells and where a shot comes to rest.
#include "src/board/BubbleUtils.h"

#include <limits>
#include <string>

#include "engine/platform/Log.h"
#include "src/board/BaseBubble.h"
#include "src/board/BoardCell.h"

namespace ZemraGame::Games {

// A weak reference, so this static does not keep the locator alive after its screen is gone.
std::weak_ptr<engine::GameObject> BubbleUtils::obj_Location;
BubbleUtils::RingMap BubbleUtils::theMatchDic;

void BubbleUtils::SetLocation(engine::GameObject* locator) {
    obj_Location = locator != nullptr ? locator->weak_from_this() : std::weak_ptr<engine::GameObject>{};
}

// Gives the same point as BubbleLevelInfo::GetTileAnchorPos with its default sizes, but needs no
// level and leaves no rowOffset behind.
engine::Vector3 BubbleUtils::GetBubbleLocalPos(int32_t row, int32_t column) {
    const BoardGeometry::CellPoint p = BoardGeometry::CellCentre(row, column);
    return {p.x, p.y, 0.f};
}

// State shared by the CellPositionMemo scopes. While the depth is above zero, each cell's world
// position is worked out once and then repeated, so the board must not move or scroll inside a
// scope, or the remembered positions go stale.
int BubbleUtils::memoDepth_ = 0;
std::unordered_map<int64_t, engine::Vector3> BubbleUtils::memo_;
// Where the locator would stand had the latest remembered answer been computed afresh; empty when
// it already stands there.
std::optional<engine::Vector2> BubbleUtils::memoLocatorOwed_;

engine::Vector3 BubbleUtils::GetBubbleWorldPos(int32_t row, int32_t column) {
    const engine::Vector3 local = GetBubbleLocalPos(row, column);
    // Row in the upper 32 bits, column in the lower. The unsigned cast stops a negative column
    // from spreading its sign bits over the row; without it (0, -1) and (-1, -1) would share a
    // key.
    const int64_t key = static_cast<int64_t>(row) << 32 | static_cast<uint32_t>(column);
    if (memoDepth_ > 0) {
        if (auto it = memo_.find(key); it != memo_.end()) {
            memoLocatorOwed_ = local.xy();
            return it->second;
        }
    }
    auto locator = obj_Location.lock();
    // Without a board on screen (tools, tests) board units are the best answer there is.
    if (locator == nullptr || locator->destroyed()) return local;
    // The locator is moved to the cell and its world position read back, so the transforms above
    // it do the conversion.
    locator->transform().SetAnchoredPosition(local.xy());
    // The locator has really moved now, so an older owed position must not be applied later.
    memoLocatorOwed_.reset();
    const engine::Vector3 world = locator->transform().position();
    if (memoDepth_ > 0) memo_.emplace(key, world);
    return world;
}

BubbleUtils::CellPositionMemo::~CellPositionMemo() {
    // Inner scopes only lower the count; the outermost one clears the memo and settles the
    // locator's position.
    if (--memoDepth_ > 0) return;
    memo_.clear();
    if (!memoLocatorOwed_) return;
    if (auto locator = obj_Location.lock(); locator != nullptr && !locator->destroyed())
        locator->transform().SetAnchoredPosition(*memoLocatorOwed_);
    memoLocatorOwed_.reset();
}

std::vector<BaseBubble*> BubbleUtils::GetNeighbourBubbles(const BaseBubble* targetBubble,
                                                          const BubbleLevelInfo& level) {
    if (targetBubble == nullptr) return {};
    return GetNeighbourBubbles(level, targetBubble->row, targetBubble->column);
}

// The list keeps the order of NeighbourCells and leaves out empty cells and those outside the
// grid. For row 1, column 0 the left neighbour (1, -1) drops out and up to five bubbles remain.
std::vector<BaseBubble*> BubbleUtils::GetNeighbourBubbles(const BubbleLevelInfo& level, int32_t row,
                                                          int32_t column) {
    std::vector<BaseBubble*> list;
    for (const BoardCell& cell : NeighbourCells(row, column))
        GetTileAndAdd(list, level, cell.row, cell.column);
    return list;
}

void BubbleUtils::GetTileAndAdd(std::vector<BaseBubble*>& list, const BubbleLevelInfo& level,
                                int32_t checkRow, int32_t checkColumn) {
    if (BaseBubble* b = level.GetTileBubble(checkRow, checkColumn)) list.push_back(b);
}

std::vector<BubbleUtils::EmptyTileInfo> BubbleUtils::GetEmptyNeighbours(int32_t row, int32_t column,
                                                                        const BubbleLevelInfo& level) {
    std::vector<EmptyTileInfo> list;
    auto tryAdd = [&](int32_t r, int32_t c) {
        // GetTileBubble also returns null outside the grid, so the column is checked separately.
        // The row is not: row -1 gets through and is refused in NearestStayPos, and a row below
        // the grid gets through as a place for it to grow.
        if (level.GetTileBubble(r, c) == nullptr && BubbleLevelInfo::IsValidTile(r, c))
            list.push_back(GenerateEmptyTileInfo(r, c));
    };
    // The cell itself goes first, so if it is free it wins a tie against its neighbours.
    tryAdd(row, column);
    for (const BoardCell& cell : NeighbourCells(row, column))
        tryAdd(cell.row, cell.column);
    return list;
}

std::optional<BubbleUtils::StayPosInfo> BubbleUtils::CalculateBubbleShouldStayPos(
    engine::Vector3 calculatePos, int32_t row, int32_t column, BubbleLevelInfo& level, bool isLog) {
    const std::vector<StayPosInfo> candidates = StayCandidates(row, column, level);
    if (isLog) engine::Log::Debug("找到" + std::to_string(candidates.size()) + "个空邻居");
    return NearestStayPos(calculatePos, candidates, row, column, level);
}

// The candidates do not depend on where the shot is, so one list serves several positions as long
// as the grid and the board's place on screen stay the same.
std::vector<BubbleUtils::StayPosInfo> BubbleUtils::StayCandidates(int32_t row, int32_t column,
                                                                  BubbleLevelInfo& level) {
    level.CheckAutoAddRow(row);
    std::vector<StayPosInfo> candidates;
    for (const EmptyTileInfo& cell : GetEmptyNeighbours(row, column, level))
        candidates.push_back({cell.row, cell.column, GetBubbleWorldPos(cell.row, cell.column)});
    return candidates;
}

std::optional<BubbleUtils::StayPosInfo> BubbleUtils::NearestStayPos(
    engine::Vector3 calculatePos, const std::vector<StayPosInfo>& candidates, int32_t row, int32_t column,
    const BubbleLevelInfo& level) {
    float best = std::numeric_limits<float>::max();
    std::optional<StayPosInfo> choice;
    for (const StayPosInfo& candidate : candidates) {
        // Both points must be in the same space: candidates carry what GetBubbleWorldPos returned,
        // so calculatePos has to be a world position too. Depth is ignored.
        const float distance = engine::Vector2::Distance(calculatePos.xy(), candidate.pos.xy());
        // Strictly nearer, so the earlier candidate wins a tie; cells above the top wall never do.
        if (distance < best && candidate.row >= 0) {
            best = distance;
            choice = candidate;
        }
    }
    if (!choice) {
        // No cell to offer: reported, and the caller gets no cell rather than a made-up one.
        const BaseBubble* hit = level.GetTileBubble(row, column);
        engine::Log::Error("查找邻居失败！BubbleID" + std::to_string(hit != nullptr ? hit->BubbleID : -1) +
                           ".空邻居个数：" + std::to_string(candidates.size()) +
                           "Row:" + std::to_string(row) + "Cloumn:" + std::to_string(column));
    }
    return choice;
}

// Looks at row 0 alone, so it suits a shot that reached the top without a bubble to settle
// against. Unlike the other overload it neither grows the grid nor returns an empty result.
BubbleUtils::StayPosInfo BubbleUtils::CalculateBubbleShouldStayPos(engine::Vector3 hitPointWorldPos,
                                                                   const BubbleLevelInfo& level) {
    // Starting from infinity lets the first free cell be accepted whatever its distance. A point
    // exactly midway between free columns 4 and 5 then ends in column 5.
    float best = std::numeric_limits<float>::infinity();
    int32_t chosen = -1;
    engine::Vector3 chosenPos;
    for (int32_t c = 0; c < columns; ++c) {
        const engine::Vector3 pos = GetBubbleWorldPos(0, c);
        const float distance = engine::Vector2::Distance(hitPointWorldPos.xy(), pos.xy());
        // Not strict: on a tie the later column wins.
        if (level.GetTileBubble(0, c) == nullptr && distance <= best) {
            best = distance;
            chosen = c;
            chosenPos = pos;
        }
    }
    if (chosen < 0) return {0, 0, GetBubbleWorldPos(0, 0)};
    return {0, chosen, chosenPos};
}

}  // namespace ZemraGame::Games
