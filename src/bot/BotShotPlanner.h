#pragma once
// Chooses the bot's next shot: every reachable aim angle is cast through the game's own aiming
// (rays, bounces, cell correction), and the cell it lands in is scored with the board rules
// (matching group, bubbles left hanging) for the current and the next launcher bubble.
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "src/board/BoardGeometry.h"
#include "src/board/ShootType.h"

namespace ZemraGame::Games {
class BaseBubble;
class BubbleGame;
class BubbleLevelInfo;
class ShooterController;
}  // namespace ZemraGame::Games

namespace ZemraGame::Bot {

struct BotShotPlan {
    bool found = false;
    float angle = 90.f;  // degrees from the positive x axis, as the aim measures it
    bool swap = false;   // the next bubble scores better: swap first
    float value = 0.f;
    int32_t row = -1;
    int32_t column = -1;
    // Whether the shot is expected to pop or drop anything.
    bool clears = false;
};

class BotShotPlanner {
public:
    // Angles a pointer inside the design canvas can reach (the aim refuses flatter ones anyway).
    static constexpr float kMinAngle = Games::BoardGeometry::kMinAimAngle;
    static constexpr float kMaxAngle = Games::BoardGeometry::kMaxAimAngle;
    static constexpr float kAngleStep = 1.f;

    // How the angles are cast. Neighbouring angles mostly come to rest in the same cell, so the
    // coarse sweep casts every fourth angle and the ones between only where the two ends land
    // apart; it makes the choice the full sweep makes on most boards, though not on all. The
    // board holds still while the planner looks, so cell positions, the centres of the bubbles hit,
    // the free cells around them and the drops of a popped group are worked out once; the fresh
    // coarse sweep casts the same angles with nothing carried over from one to the next, as a
    // person's drag would, and is the reference for that.
    enum class Sweep { CoarseToFine, CoarseToFineFresh, EveryAngle };

    explicit BotShotPlanner(uint32_t seed, Sweep sweep = Sweep::CoarseToFine)
        : random_(seed), sweep_(sweep) {}

    // The best shot for the launcher as it stands; leaves the aim's path on the chosen angle.
    // `withNext` also scores the next bubble (a swap).
    BotShotPlan Plan(Games::ShooterController& aim, Games::BubbleGame& game, bool withNext);

    // Value of `shot` coming to rest in the free cell (row, column): the bare bubbles it pops and
    // what they drop dominate, then the covers it strips (ice stays), then same-colour neighbours;
    // a taken cell is worth nothing.
    static float ScoreLanding(const Games::BubbleLevelInfo& level, int32_t row, int32_t column,
                              const Games::BaseBubble& shot, bool* clears = nullptr);
    // Value of a bomb, thunder or rainbow landing there: the pieces its highlight would take.
    static float ScoreToolLanding(const Games::BubbleLevelInfo& level, Games::ShootType type, int32_t row,
                                  int32_t column);

    // World direction of an aim angle.
    static engine::Vector3 Direction(float angleDegrees);

private:
    // Pieces left hanging by popping a set of pieces (sorted by address), counted once per plan
    // while the board holds still.
    using DropMemo = std::map<std::vector<const Games::BaseBubble*>, int32_t>;
    static float ScoreLanding(const Games::BubbleLevelInfo& level, int32_t row, int32_t column,
                              const Games::BaseBubble& shot, bool* clears, DropMemo* drops);

    std::mt19937 random_;
    Sweep sweep_;
};

}  // namespace ZemraGame::Bot
