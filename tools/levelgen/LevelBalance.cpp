#include "tools/levelgen/LevelBalance.h"

#include <algorithm>
#include <cmath>

#include "tools/levelcheck/KindCodes.h"
#include "tools/levelcheck/KindIntroduction.h"
#include "tools/levelgen/ColourPattern.h"

namespace ZemraGame::Content {

namespace {

int32_t RoundTo(double value, int32_t step) {
    return std::max(step, static_cast<int32_t>(std::lround(value / step)) * step);
}

// Bubbles of the top two rows cannot fall; below them a share falls with what it hangs from.
double DirectShare(const LevelGrid& grid) {
    int32_t top = 0;
    int32_t all = 0;
    for (int32_t r = 0; r < grid.Rows(); ++r)
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
            if (Counts(grid.At(r, c).kind)) {
                ++all;
                if (r < 2) ++top;
            }
    if (all == 0) return 1.0;
    return (top + 0.4 * (all - top)) / all;
}

}  // namespace

std::array<int32_t, 3> LevelBalance::CapTargets(std::array<int32_t, 3> t, double averageScore,
                                                double goodScore) {
    const auto floor50 = [](double v) { return std::max(50, static_cast<int32_t>(v / 50.0) * 50); };
    t[2] = std::min(t[2], floor50(0.95 * goodScore));
    t[0] = std::min({t[0], floor50(0.8 * averageScore), std::max(50, t[2] - 200)});
    t[1] = std::clamp(t[1], t[0] + 50, std::max(t[0] + 50, t[2] - 50));
    if (t[2] <= t[1]) t[2] = t[1] + 50;
    return t;
}

double LevelBalance::LeftOverBonus(int32_t left) {
    double sum = 0.0;
    for (int32_t k = 1; k <= left; ++k)
        sum += 100.0 + 50.0 * k + 50.0;
    return sum;
}

LevelEstimate LevelBalance::Estimate(const LevelGrid& grid, double slack) {
    LevelEstimate e;
    e.counting = grid.CountCounting();
    e.colours = static_cast<int32_t>(ColourPattern::ColoursOf(grid).size());
    const int32_t groups = std::max(1, ColourPattern::CountGroups(grid));
    const double groupSize = std::clamp(static_cast<double>(e.counting) / groups, 1.5, 8.0);

    // Extra matches that covers ask for: one pop strips the locks of a whole group, so a lock
    // costs a fraction of a shot; ice leaves only by falling and water spreads.
    const double coverPops =
        0.3 * CountFeature(grid, Feature::Lock) + 0.6 * CountFeature(grid, Feature::DoubleLock) +
        0.25 * CountFeature(grid, Feature::Mucus) + 0.8 * CountFeature(grid, Feature::Water) +
        1.2 * CountFeature(grid, Feature::Ice);
    // Shots lost to black holes and snipes, and to diamonds and metal in the way.
    const double hazards =
        1.5 * CountFeature(grid, Feature::BlackHole) + 1.5 * CountFeature(grid, Feature::Snipe) +
        0.3 * CountFeature(grid, Feature::Metal) + 0.2 * CountFeature(grid, Feature::Diamond);

    const double direct = e.counting * DirectShare(grid);
    // Bubbles that fall with their support cost a little aiming, not a shot of their own.
    const double effort = direct + 0.3 * (e.counting - direct);
    // Bubbles cleared per shot by an average player: fewer colours mean more matching draws.
    const double perShot = std::max(1.8, 4.1 - 0.33 * e.colours);
    // Big single-colour groups go with one shot, fragmented boards need more.
    const double grouping = std::clamp(3.5 / groupSize, 0.8, 1.25);
    const double extra = coverPops + hazards;
    e.averageShots = effort / perShot * grouping + extra;
    e.goodShots = effort / (perShot * 1.35) * grouping + 0.8 * extra;
    e.shots = std::max(10, static_cast<int32_t>(std::ceil(e.averageShots * slack)));

    // Popped bubbles score 5 (n - 1) each in a group of n, fallen ones 100 each.
    const double popValue = 5.0 * std::min(groupSize, 5.0);
    const double fallen = e.counting - direct;
    const double averageFall = 0.8 * fallen;
    const double goodFall = std::min(1.2 * fallen, 0.85 * e.counting);
    const double averagePlay = averageFall * 100.0 + (e.counting - averageFall) * popValue;
    const double goodPlay = goodFall * 100.0 + (e.counting - goodFall) * popValue;
    const auto averageLeft = std::max(0, static_cast<int32_t>(e.shots - std::ceil(e.averageShots)));
    const auto goodLeft = std::max(0, static_cast<int32_t>(e.shots - std::ceil(e.goodShots)));
    e.averageScore = averagePlay + LeftOverBonus(averageLeft);
    e.goodScore = goodPlay + LeftOverBonus(goodLeft);

    // One star for an average win even when it spent more shots than expected; three for a good
    // player's play with the shots it saved.
    const int32_t one = RoundTo(0.75 * averagePlay + 0.3 * LeftOverBonus(averageLeft), 50);
    const int32_t three = std::max(one + 200, RoundTo(0.9 * e.goodScore, 50));
    const int32_t two = std::clamp(RoundTo((one + three) / 2.0, 50), one + 100, three - 100);
    e.targets = {one, two, three};
    return e;
}

}  // namespace ZemraGame::Content
