#pragma once
// The casual player model: how a person who has played a few bubble shooters picks a shot. The
// balance report measures the level table with it, next to the expert planner.
//
// Assumptions (from playing the early levels by hand in a window, not fitted to the table):
// - A person looks for targets, not angles. They aim at a cell they can reach straight or off one
//   wall; longer bank paths are too hard to judge and are left alone, even with the guide shown.
// - They aim at the middle of the target they chose, so a wide opening is easy and a narrow gap
//   between bubbles is often missed.
// - They judge a shot by what it pops now, and by a cluster they can see will drop; they plan no
//   turn ahead. Among the two or three shots that look best they do not always take the very best.
// - The guide shows the path, so the release is close to what they meant, but the cell a shot
//   settles in is judged by eye: the aim scatters by a degree or two, more for a shot off a wall.
// - They swap the launcher rarely, and only for a plainly better shot.
// - They keep boosters for the end, when the shots are running out.
#include <cstdint>
#include <random>

#include "src/bot/BotShotPlanner.h"

namespace ZemraGame::Bot {

class CasualShotPicker {
public:
    // Angle spread of the release, degrees (normal): straight shots and shots off a wall.
    static constexpr float kAimScatter = 1.5f;
    static constexpr float kBankScatter = 2.5f;
    // Boosters come out only with this many shots left or fewer.
    static constexpr int32_t kLateShots = 4;

    explicit CasualShotPicker(uint32_t seed) : random_(seed * 2246822519u + 7u) {}

    // The shot for the launcher as it stands (normal bubbles only; tools are aimed by the planner).
    // Leaves the aim's path on the chosen angle. The plan's angle is where the person means to aim;
    // Release() adds their hand's scatter.
    BotShotPlan Plan(Games::ShooterController& aim, Games::BubbleGame& game, bool mayLookAtNext);
    // The angle actually released for a planned one.
    float Release(float angle, bool bank);

    // Whether the last plan banks off a wall.
    bool lastWasBank() const { return lastBank_; }

private:
    std::mt19937 random_;
    bool lastBank_ = false;
};

}  // namespace ZemraGame::Bot
