// Matching: the colour predicates and the ring-by-ring group search of a landed bubble.
#include "src/board/BaseBubble.h"
#include "src/board/BoardCell.h"
#include "src/board/BubbleUtils.h"

namespace ZemraGame::Games {

BubbleBaseType BubbleUtils::GetDoubleColor(BubbleBaseType color) {
    switch (color) {
        case BubbleBaseType::Red:
            return BubbleBaseType::D_Red;
        case BubbleBaseType::Yellow:
            return BubbleBaseType::D_Yellow;
        case BubbleBaseType::Blue:
            return BubbleBaseType::D_Blue;
        case BubbleBaseType::Green:
            return BubbleBaseType::D_Green;
        case BubbleBaseType::Purple:
            return BubbleBaseType::D_Purple;
        case BubbleBaseType::Cyan:
            return BubbleBaseType::D_Cyan;
        default:
            return BubbleBaseType::None;
    }
}

bool BubbleUtils::CheckIsMatchBubble(const BaseBubble* shootBubble, const BaseBubble* checkBubble) {
    if (shootBubble == nullptr || checkBubble == nullptr) return false;
    const BubbleBaseType c = shootBubble->bubbleBaseType1;
    if (checkBubble->bubbleBaseType1 == c) return true;
    return IsColor(c) && checkBubble->bubbleBaseType2 == GetDoubleColor(c);
}

bool BubbleUtils::CheckMucusCanMatchBubble(const BaseBubble* shootBubble, const BaseBubble* checkBubble) {
    if (checkBubble == nullptr || checkBubble->bubbleBaseType4 == BubbleBaseType::Mucus) return false;
    return CheckIsMatchBubble(shootBubble, checkBubble);
}

namespace {

// Empties the shared ring map into the spare rings, so the next rings need no new storage.
void RecycleRings(BubbleUtils::RingMap& rings, BoardScratch& scratch) {
    while (!rings.empty()) {
        auto node = rings.extract(rings.begin());
        node.mapped().clear();
        scratch.spareRings.push_back(std::move(node));
    }
}

// The (empty) list of ring `deep`, entered in the map from a spare ring when one is left.
std::vector<BaseBubble*>& NewRing(BubbleUtils::RingMap& rings, BoardScratch& scratch, int32_t deep) {
    if (scratch.spareRings.empty() || rings.contains(deep)) {
        std::vector<BaseBubble*>& ring = rings[deep];
        ring.clear();
        return ring;
    }
    auto node = std::move(scratch.spareRings.back());
    scratch.spareRings.pop_back();
    node.key() = deep;
    return rings.insert(std::move(node)).position->second;
}

}  // namespace

BubbleUtils::MatchResult BubbleUtils::GetDisappearMatchers(const BubbleLevelInfo& level, BaseBubble* bubble,
                                                           const BubbleCheckRule& rule) {
    BoardScratch& scratch = level.Scratch();
    RecycleRings(theMatchDic, scratch);
    if (bubble == nullptr) return {theMatchDic, {}};
    std::vector<BaseBubble*> group{bubble};
    std::vector<BaseBubble*>& ring0 = NewRing(theMatchDic, scratch, 0);
    ring0.push_back(bubble);

    // Touching mucus pops nothing unless an uncovered neighbour also matches.
    bool touchesMucus = false;
    bool touchesUncoveredMatch = false;
    for (const BoardCell& cell : NeighbourCells(bubble->row, bubble->column)) {
        const BaseBubble* n = level.GetTileBubble(cell.row, cell.column);
        if (n == nullptr) continue;
        touchesMucus = touchesMucus || n->bubbleBaseType4 == BubbleBaseType::Mucus;
        touchesUncoveredMatch = touchesUncoveredMatch || CheckMucusCanMatchBubble(bubble, n);
    }
    if (touchesMucus && !touchesUncoveredMatch) return {theMatchDic, std::move(group)};

    NewCalculateOrder(0, ring0, level, group, bubble, rule);
    return {theMatchDic, std::move(group)};
}

void BubbleUtils::NewCalculateOrder(int32_t deep, const std::vector<BaseBubble*>& checkList,
                                    const BubbleLevelInfo& level, std::vector<BaseBubble*>& matchAllBubble,
                                    BaseBubble* shootBubble, const BubbleCheckRule& rule) {
    // Membership by cell marks instead of list scans keeps the search linear in the group size.
    BoardScratch& scratch = level.Scratch();
    const size_t cells = level.CellCount();
    scratch.groupMarks.Begin(cells);
    for (const BaseBubble* b : matchAllBubble) {
        if (b != nullptr && level.GetTileBubble(b->row, b->column) == b)
            scratch.groupMarks.Mark(BubbleLevelInfo::CellIndex(b->row, b->column));
    }

    const std::vector<BaseBubble*>* ring = &checkList;
    for (int32_t d = deep;; ++d) {
        // Each cell is offered once per ring, as when the ring's candidates are listed without repeats.
        scratch.ringMarks.Begin(cells);
        std::vector<BaseBubble*>& next = NewRing(theMatchDic, scratch, d + 1);
        for (const BaseBubble* b : *ring) {
            for (const BoardCell& cell : NeighbourCells(b->row, b->column)) {
                BaseBubble* candidate = level.GetTileBubble(cell.row, cell.column);
                if (candidate == nullptr) continue;
                const size_t index = BubbleLevelInfo::CellIndex(cell.row, cell.column);
                if (!scratch.ringMarks.TryMark(index) || scratch.groupMarks.IsMarked(index)) continue;
                // A missing rule falls back to the colour rule rather than throwing mid-turn.
                if (!(rule ? rule(shootBubble, candidate) : CheckIsMatchBubble(shootBubble, candidate)))
                    continue;
                scratch.groupMarks.Mark(index);
                next.push_back(candidate);
                matchAllBubble.push_back(candidate);
            }
        }
        if (next.empty()) return;
        ring = &next;
    }
}

}  // namespace ZemraGame::Games
