#include "src/bot/BotShotPlanner.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/physics/QuerySnapshot.h"
#include "src/board/BaseBubble.h"
#include "src/board/BoardCell.h"
#include "src/board/BubbleLevelInfo.h"
#include "src/board/BubbleUtils.h"
#include "src/board/ShootType.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/BubbleGame.h"
#include "src/shooting/ShooterController.h"

namespace ZemraGame::Bot {

using Games::BaseBubble;
using Games::BubbleUtils;

namespace {

constexpr float kPopWeight = 10.f;
constexpr float kDropWeight = 14.f;
constexpr float kNeighbourWeight = 3.f;
constexpr float kCoverWeight = 5.f;     // a cover stripped: that bubble's next pop is a plain one
constexpr float kDepthPenalty = 0.05f;  // per row: lower landings build the board downwards
constexpr float kJitter = 0.5f;         // breaks ties differently per seed
constexpr float kSwallowed = -10.f;     // a shot that is lost without landing

// Board pieces by identity, for the searches below, which try thousands of landings per turn: a
// flat table indexed by the cell a piece says it sits in, and a hash set for anything the table
// cannot hold (a piece off the grid, or one whose cell another piece already took).
class PieceSet {
public:
    explicit PieceSet(const Games::BubbleLevelInfo& level)
        : rows_(static_cast<int32_t>(level.Tiles.size())),
          slots_(static_cast<size_t>(rows_) * kColumns, nullptr) {}
    // True when `b` was not in yet.
    bool Insert(const BaseBubble* b) {
        if (const BaseBubble** slot = Slot(b)) {
            if (*slot == b) return false;
            if (*slot == nullptr && overflow_.count(b) == 0) {
                *slot = b;
                ++size_;
                return true;
            }
        }
        const bool fresh = overflow_.insert(b).second;
        if (fresh) ++size_;
        return fresh;
    }
    bool Contains(const BaseBubble* b) const {
        const BaseBubble* const* slot = const_cast<PieceSet*>(this)->Slot(b);
        return (slot != nullptr && *slot == b) || (!overflow_.empty() && overflow_.count(b) != 0);
    }
    bool Empty() const { return size_ == 0; }
    size_t Size() const { return size_; }

private:
    static constexpr int32_t kColumns = BubbleUtils::columns;
    const BaseBubble** Slot(const BaseBubble* b) {
        if (b->row < 0 || b->row >= rows_ || b->column < 0 || b->column >= kColumns) return nullptr;
        return &slots_[static_cast<size_t>(b->row) * kColumns + static_cast<size_t>(b->column)];
    }
    int32_t rows_;
    std::vector<const BaseBubble*> slots_;
    std::unordered_set<const BaseBubble*> overflow_;
    size_t size_ = 0;
};

// Calls `f` with each occupied neighbour of the cell, in neighbour order (as GetNeighbourBubbles
// lists them).
template <class F>
void ForEachNeighbour(const Games::BubbleLevelInfo& level, int32_t row, int32_t column, F&& f) {
    for (const Games::BoardCell& cell : Games::NeighbourCells(row, column))
        if (BaseBubble* b = level.GetTileBubble(cell.row, cell.column)) f(b);
}

// Bubbles matching `shot` reachable from the free cell (row, column), in search order.
std::vector<BaseBubble*> GroupFrom(const Games::BubbleLevelInfo& level, int32_t row, int32_t column,
                                   const BaseBubble& shot) {
    std::vector<BaseBubble*> group;
    PieceSet seen(level);
    size_t open = 0;  // group[open..] are still to expand, breadth first
    auto visit = [&](BaseBubble* b) {
        if (!seen.Insert(b)) return;
        if (!BubbleUtils::CheckIsMatchBubble(&shot, b)) return;
        group.push_back(b);
    };
    ForEachNeighbour(level, row, column, visit);
    while (open < group.size()) {
        BaseBubble* b = group[open++];
        ForEachNeighbour(level, b->row, b->column, visit);
    }
    return group;
}

// One key per cell and launcher bubble (0 current, 1 next, 2 tool); cells may lie off the board.
int64_t LandingKey(int32_t row, int32_t column, int32_t which) {
    // The offset keeps slightly negative cells non-negative: column -1 is stored as 1048575. The
    // column must fit in 24 bits and which in the lowest 2, or keys would run into each other.
    return ((static_cast<int64_t>(row) + (1 << 20)) << 24 | (static_cast<int64_t>(column) + (1 << 20))) << 2 |
           which;
}

// Pieces no longer joined to row 0 once `removed` are gone.
int32_t CountDrops(const Games::BubbleLevelInfo& level, const PieceSet& removed) {
    PieceSet reached(level);
    std::vector<BaseBubble*> open;
    for (int32_t c = 0; c < BubbleUtils::columns; ++c) {
        BaseBubble* b = level.GetTileBubble(0, c);
        if (b != nullptr && !removed.Contains(b) && reached.Insert(b)) open.push_back(b);
    }
    for (size_t next = 0; next < open.size(); ++next) {
        BaseBubble* b = open[next];
        ForEachNeighbour(level, b->row, b->column, [&](BaseBubble* n) {
            if (!removed.Contains(n) && reached.Insert(n)) open.push_back(n);
        });
    }
    int32_t total = 0;
    for (BaseBubble* b : BubbleUtils::GetAllBubbles(level))
        if (b != nullptr && !removed.Contains(b)) ++total;
    return total - static_cast<int32_t>(reached.Size());
}

}  // namespace

engine::Vector3 BotShotPlanner::Direction(float angleDegrees) {
    const float r = angleDegrees * engine::mathf::kDeg2Rad;
    return {std::cos(r), std::sin(r), 0.f};
}

float BotShotPlanner::ScoreLanding(const Games::BubbleLevelInfo& level, int32_t row, int32_t column,
                                   const BaseBubble& shot, bool* clears) {
    return ScoreLanding(level, row, column, shot, clears, nullptr);
}

float BotShotPlanner::ScoreLanding(const Games::BubbleLevelInfo& level, int32_t row, int32_t column,
                                   const BaseBubble& shot, bool* clears, DropMemo* drops) {
    if (clears != nullptr) *clears = false;
    if (level.GetTileBubble(row, column) != nullptr) return 0.f;
    // A black hole swallows the shot that touches it, and a snipe the colour it hunts.
    for (const BaseBubble* n : BubbleUtils::GetNeighbourBubbles(level, row, column)) {
        if (n == nullptr) continue;
        if (n->bubbleBaseType1 == Games::BubbleBaseType::BlackHole) return kSwallowed;
        if (n->bubbleBaseType1 == Games::BubbleBaseType::Snipe && n->bubbleBaseType2 == shot.bubbleBaseType1)
            return kSwallowed;
    }
    const std::vector<BaseBubble*> group = GroupFrom(level, row, column, shot);
    const float depth = kDepthPenalty * static_cast<float>(row);
    if (group.size() + 1 < 3) return kNeighbourWeight * static_cast<float>(group.size()) + 1.f - depth;
    // A covered bubble of the group only loses a cover step and stays; ice never goes. Only the
    // bare ones leave, and only they can let anything fall.
    PieceSet removed(level);
    std::vector<const BaseBubble*> bare;
    int32_t stripped = 0;
    for (const BaseBubble* b : group) {
        if (b->bubbleBaseType4 == Games::BubbleBaseType::None) {
            if (removed.Insert(b)) bare.push_back(b);
        } else if (b->bubbleBaseType4 != Games::BubbleBaseType::Ice) {
            ++stripped;
        }
    }
    // A group that is all ice takes the shot and gives nothing back.
    if (removed.Empty() && stripped == 0) return 1.f - depth;
    int32_t dropped = 0;
    if (drops == nullptr) {
        dropped = CountDrops(level, removed);
    } else {
        // Landings next to the same group pop the same pieces, and those drop the same ones.
        std::sort(bare.begin(), bare.end());
        auto it = drops->find(bare);
        if (it == drops->end()) it = drops->emplace(std::move(bare), CountDrops(level, removed)).first;
        dropped = it->second;
    }
    if (clears != nullptr) *clears = true;
    return kPopWeight * static_cast<float>(removed.Size() + 1) + kCoverWeight * static_cast<float>(stripped) +
           kDropWeight * static_cast<float>(dropped) + 1.f - depth;
}

// The value is a plain count of bubbles, comparable only between angles of the same tool. Rockets
// do not come through here; Plan scores them with RocketReach.
float BotShotPlanner::ScoreToolLanding(const Games::BubbleLevelInfo& level, Games::ShootType type,
                                       int32_t row, int32_t column) {
    switch (type) {
        case Games::ShootType::Bomb:
            return static_cast<float>(BubbleUtils::PreGetBombMatches(level, row, column).size());
        case Games::ShootType::Thunder:
            return static_cast<float>(BubbleUtils::PreGetThunderMatches(level, row, column).size());
        case Games::ShootType::RainBow:
            return static_cast<float>(BubbleUtils::PreGetRainBowMatches(level, row, column).size());
        default:
            return 0.f;
    }
}

namespace {

// What a rocket along the aim would take: the corridor from the launcher to the aim's end point.
float RocketReach(Games::ShooterController& aim, Games::BubbleGame& game, engine::Vector3 origin) {
    return static_cast<float>(
        Games::ShooterController::RocketCorridor(game.level, game.WorldPosToBubblePos(origin.xy()),
                                                 game.WorldPosToBubblePos(aim.correctPos.xy()))
            .size());
}

}  // namespace

BotShotPlan BotShotPlanner::Plan(Games::ShooterController& aim, Games::BubbleGame& game, bool withNext) {
    BotShotPlan best;
    if (aim.currentToNextPos.empty() || aim.currentToNextPos.front() == nullptr) return best;
    engine::Vector3 origin = aim.currentToNextPos.front()->position();
    origin.z = 0.f;
    const bool tool = aim.shootType != Games::ShootType::Normal;
    const Games::BaseBubble* current = aim.currentBubble;
    const Games::BaseBubble* next = withNext && !tool ? aim.nextBubble : nullptr;
    if (!tool && current == nullptr) return best;

    // Nothing moves while the planner looks: every aim casts on one view of the colliders.
    engine::QuerySnapshot snapshot;
    // The board holds still while we look, so cell positions, the bubbles' centres and the drops
    // of a popped group are worked out once.
    const bool memo = sweep_ != Sweep::CoarseToFineFresh;
    std::optional<Games::ShooterController::SteadyBoard> steady;
    if (memo) steady.emplace(aim);
    // Many angles come to rest in the same cell, and the board holds still while we look.
    struct Landing {
        float value = 0.f;
        bool clears = true;
    };
    std::unordered_map<int64_t, Landing> landings;
    DropMemo drops;
    auto landing = [&](int32_t row, int32_t column, const Games::BaseBubble* shot, int32_t which) {
        auto [it, fresh] = landings.try_emplace(LandingKey(row, column, which));
        if (fresh)
            it->second.value = shot != nullptr ? ScoreLanding(game.level, row, column, *shot,
                                                              &it->second.clears, memo ? &drops : nullptr)
                                               : ScoreToolLanding(game.level, aim.shootType, row, column);
        return it->second;
    };
    // Where each angle comes to rest.
    struct Cast {
        bool cast = false;
        bool hit = false;
        int32_t row = -1, column = -1;
        float rocket = 0.f;
    };
    const int count = static_cast<int>(std::lround((kMaxAngle - kMinAngle) / kAngleStep)) + 1;
    auto angleAt = [](int i) { return kMinAngle + static_cast<float>(i) * kAngleStep; };
    std::vector<Cast> casts(static_cast<size_t>(count));
    auto cast = [&](int i) {
        Cast& c = casts[static_cast<size_t>(i)];
        aim.ColliderCheck(origin, Direction(angleAt(i)));
        c = {true, aim.hitDetected, aim.nowCorrectRow, aim.nowCorrectColumn, 0.f};
        if (c.hit && aim.shootType == Games::ShootType::Rocket) c.rocket = RocketReach(aim, game, origin);
    };
    // A rocket's reach depends on the exact path, not only on the cell.
    if (sweep_ == Sweep::EveryAngle || aim.shootType == Games::ShootType::Rocket) {
        for (int i = 0; i < count; ++i)
            cast(i);
    } else {
        constexpr int kStride = 4;
        for (int i = 0; i < count; i += kStride)
            cast(i);
        if ((count - 1) % kStride != 0) cast(count - 1);
        for (int lo = 0; lo < count - 1;) {
            const int hi = std::min(lo + kStride, count - 1);
            const Cast& a = casts[static_cast<size_t>(lo)];
            const Cast& b = casts[static_cast<size_t>(hi)];
            const bool same = a.hit && b.hit && a.row == b.row && a.column == b.column;
            for (int i = lo + 1; i < hi; ++i)
                if (same)
                    casts[static_cast<size_t>(i)] = a;
                else
                    cast(i);
            lo = hi;
        }
    }

    std::uniform_real_distribution<float> jitter(0.f, kJitter);
    for (int i = 0; i < count; ++i) {
        const Cast& c = casts[static_cast<size_t>(i)];
        if (!c.hit) continue;
        const float a = angleAt(i);
        const int32_t row = c.row, column = c.column;
        const float noise = jitter(random_);
        auto consider = [&](float value, bool swap, bool clears) {
            value += noise;
            if (best.found && value <= best.value) return;
            best = {true, a, swap, value, row, column, clears};
        };
        if (tool) {
            const float reach =
                aim.shootType == Games::ShootType::Rocket ? c.rocket : landing(row, column, nullptr, 2).value;
            consider(reach, false, true);
            continue;
        }
        const Landing now = landing(row, column, current, 0);
        consider(now.value, false, now.clears);
        if (next != nullptr) {
            // A swap costs a little time, so it has to be worth it.
            const Landing later = landing(row, column, next, 1);
            consider(later.value - 2.f, true, later.clears);
        }
    }
    // The aim keeps the path of the angle about to be pressed, as after a person's own drag.
    if (best.found) aim.ColliderCheck(origin, Direction(best.angle));
    return best;
}

}  // namespace ZemraGame::Bot
