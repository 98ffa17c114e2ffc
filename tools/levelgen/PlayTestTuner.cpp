#include "tools/levelgen/PlayTestTuner.h"

#include <algorithm>
#include <cmath>

#include "tools/levelcheck/KindIntroduction.h"
#include "tools/levelgen/LevelBalance.h"
#include "tools/levelgen/LevelPlan.h"

namespace ZemraGame::Content {

namespace {

// Spread of the shots the bot needs on one board, as a share of the mean: its aim has a little
// scatter and the launcher's colours are drawn at random. The casual player's play-tests show about
// an eighth: it wins 97 runs in 100 with a fifth over its mean need.
constexpr double kNeedSpread = 0.12;
// A level never won in the play-test gets this much more; its runs say nothing about the need.
constexpr double kUnwonRaise = 1.35;
// A level far easier than its place comes down gently: noise in a few runs should not swing it.
constexpr double kLowerGain = 0.9;
constexpr double kMaxLower = 0.6;  // at most two fifths fewer shots per pass
// Only a level whose allowance is this far over the wanted one is lowered at all.
constexpr double kLowerBelow = 0.95;
constexpr double kMaxRaise = 2.0;
// A level won this much less often than its target, with shots to spare, is a wall.
constexpr double kLostMargin = 0.15;
// Shots added per point of win rate short of the target when the won runs had some left.
constexpr double kShortRaise = 1.0;
// More than this many times the bot's mean need is only wasted shots.
constexpr double kStuckCap = 2.0;
// Won runs with this share of the allowance left say the losses were not for want of shots.
constexpr double kStuckLeft = 0.25;
// A level that falls short makes the levels this far on either side a little easier.
constexpr int32_t kReliefReach = 5;
constexpr double kMaxTarget = 0.99;
// The play-test is the casual player's, a model of a person: the allowance may come well below the
// designed estimate, but not below this share of it, and a level that shows a new kind keeps most
// of it, since the new kind is its challenge.
constexpr double kMinShareOfDesigned = 0.35;
constexpr double kMinShareOnIntroduction = 0.8;
constexpr double kMaxShareOfDesigned = 2.0;
// A small board is cleared in four or five shots; ten left half of them unused.
constexpr int32_t kMinShots = 8;
constexpr double kExpertLostRaise = 1.15;
// The expert's need on one board spreads widely (the launcher's colours are drawn at random), by
// about this share of its mean. The allowance keeps room for all but its worst runs: nearly all
// at the start of the road, most at the end, where the casual player's target is lower too.
constexpr double kExpertSpread = 0.25;
constexpr double kExpertWinsFirst = 0.98;
constexpr double kExpertWinsLast = 0.85;

constexpr double kPi = 3.14159265358979323846;

double NormalDensity(double x) {
    return std::exp(-0.5 * x * x) / std::sqrt(2.0 * kPi);
}

// Inverse of the standard normal distribution by bisection: plenty for a handful of levels.
double NormalQuantile(double p) {
    double lo = -6.0, hi = 6.0;
    for (int i = 0; i < 80; ++i) {
        const double mid = 0.5 * (lo + hi);
        (0.5 * std::erfc(-mid / std::sqrt(2.0)) < p ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

int32_t RoundTo50(double value) {
    return std::max(50, static_cast<int32_t>(std::lround(value / 50.0)) * 50);
}

double Road(int32_t level, int32_t levelCount) {
    return levelCount > 1 ? std::clamp(static_cast<double>(level - 1) / (levelCount - 1), 0.0, 1.0) : 0.0;
}

}  // namespace

double PlayTestTuner::TargetWinRate(int32_t level, int32_t levelCount) {
    double t = 0.96 - 0.26 * Road(level, levelCount);
    if (LevelPlanner::IsHard(level)) t -= 0.1;
    return t;
}

int32_t PlayTestTuner::TunedShots(const PlayTestRow& row, int32_t playedShots, double targetWinRate) {
    const double played = playedShots;
    if (row.runs <= 0) return playedShots;
    if (row.wins == 0) return static_cast<int32_t>(std::ceil(played * kUnwonRaise));
    const double need = MeanNeed(row, playedShots);
    const double wanted = need * (1.0 + NormalQuantile(targetWinRate) * kNeedSpread);
    const double winRate = row.WinRate();
    double shots = played;
    if (wanted > played) {
        shots = std::min(wanted, played * kMaxRaise);
    } else if (winRate < targetWinRate) {
        // Lost runs although the won ones had shots to spare: the bot's need has a long tail (a
        // run that gets stuck), so more shots help in proportion to the shortfall.
        if (played < kStuckCap * need)
            shots = std::min(played * (1.0 + kShortRaise * (targetWinRate - winRate)), kStuckCap * need);
    } else if (wanted < kLowerBelow * played) {
        shots = std::max(played + kLowerGain * (wanted - played), played * kMaxLower);
    }
    return std::max(kMinShots, static_cast<int32_t>(std::ceil(shots)));
}

double PlayTestTuner::MeanNeed(const PlayTestRow& row, int32_t playedShots) {
    // Won runs show the need only below the allowance: undo that cut with a smoothed win rate.
    const double won = (row.wins + 0.5) / (row.runs + 1.0);
    const double cut = kNeedSpread * NormalDensity(NormalQuantile(won)) / won;
    const double used = std::max(1.0, playedShots - row.averageShotsLeft);
    return used / std::max(0.5, 1.0 - cut);
}

double PlayTestTuner::ShotsLeftOnWin(double need, int32_t shots) {
    // Runs that win with fewer shots than the mean need keep more of them.
    const double z = (shots - need) / std::max(1.0, kNeedSpread * need);
    const double share = std::max(1e-3, 0.5 * std::erfc(-z / std::sqrt(2.0)));
    const double meanWinningNeed = need - kNeedSpread * need * NormalDensity(z) / share;
    return std::max(0.0, shots - meanWinningNeed);
}

std::array<int32_t, 3> PlayTestTuner::TunedTargets(double expectedWonScore, int32_t level,
                                                   int32_t levelCount) {
    const double r = Road(level, levelCount);
    const double e = std::max(expectedWonScore, 300.0);
    // A won run earns two stars a little below the mean won score and three a tenth above it, so
    // the third star takes a better run than most.
    std::array<int32_t, 3> t{RoundTo50(e * (0.45 + 0.1 * r)), RoundTo50(e * (0.85 + 0.1 * r)),
                             RoundTo50(e * (1.1 + 0.1 * r))};
    t[1] = std::max(t[1], t[0] + 50);
    t[2] = std::max(t[2], t[1] + 50);
    return t;
}

double PlayTestTuner::Shortfall(const PlayTestRow& row, double targetWinRate) {
    if (row.runs <= 0 || row.wins == 0 || row.shots <= 0) return 0.0;
    const double winRate = row.WinRate();
    if (winRate >= targetWinRate - kLostMargin || row.averageShotsLeft < kStuckLeft * row.shots) return 0.0;
    return targetWinRate - winRate;
}

std::vector<double> PlayTestTuner::TargetWinRates(const PlayTestTable& table, int32_t levelCount) {
    std::vector<double> base(static_cast<std::size_t>(std::max(0, levelCount)));
    std::vector<double> shortfall(base.size(), 0.0);
    for (int32_t level = 1; level <= levelCount; ++level) {
        base[level - 1] = TargetWinRate(level, levelCount);
        if (const PlayTestRow* row = table.Find(level))
            shortfall[level - 1] = Shortfall(*row, base[level - 1]);
    }
    std::vector<double> out = base;
    for (int32_t i = 0; i < levelCount; ++i) {
        double relief = 0.0;
        for (int32_t j = std::max(0, i - kReliefReach); j <= std::min(levelCount - 1, i + kReliefReach); ++j)
            if (j != i) relief += shortfall[j] / (2.0 * kReliefReach);
        out[i] = std::min(kMaxTarget, base[i] + relief);
    }
    return out;
}

int32_t PlayTestTuner::HighestShots(int32_t designed) {
    return static_cast<int32_t>(std::ceil(designed * kMaxShareOfDesigned));
}

int32_t PlayTestTuner::LowestShots(int32_t level, int32_t designed) {
    const double share = IntroductionAt(level) != nullptr ? kMinShareOnIntroduction : kMinShareOfDesigned;
    return std::max(std::min(kMinShots, designed), static_cast<int32_t>(std::ceil(designed * share)));
}

void PlayTestTuner::Tune(DesignedLevel& level, const PlayTestRow& row, int32_t levelCount,
                         double targetWinRate) {
    if (row.runs <= 0) return;
    Games::BubbleLevelCFG& cfg = level.cfg;
    const int32_t played = row.shots > 0 ? row.shots : cfg.setlevelShootCount;
    const int32_t designed = cfg.setlevelShootCount;
    const std::vector<int32_t> designedTargets = cfg.targetScore;
    int32_t shots = TunedShots(row, played, targetWinRate);
    // The expert must win every level: a level it never won, or lost more often than its place on
    // the road allows, gets more, whatever the casual player did.
    const double r = Road(cfg.levelID, levelCount);
    const double expertTarget = kExpertWinsFirst + (kExpertWinsLast - kExpertWinsFirst) * r;
    if (row.expertRuns > 0 && row.expertWins < expertTarget * row.expertRuns)
        shots = std::max(shots, static_cast<int32_t>(std::ceil(played * kExpertLostRaise)));
    if (row.expertWins > 0) {
        const double expertNeed = std::max(1.0, played - row.expertShotsLeft);
        const double margin = 1.0 + NormalQuantile(expertTarget) * kExpertSpread;
        shots = std::max(shots, static_cast<int32_t>(std::ceil(expertNeed * margin)));
    }
    // A board the bot only wins by luck asks for ever more shots, pass after pass (each pass's
    // need is measured with the last pass's extra shots): the designed allowance bounds it.
    shots = std::min(shots, HighestShots(designed));
    // Never below what the board player needs, nor below the floor of the designed allowance.
    shots = std::max({shots, level.averageShots, LowestShots(cfg.levelID, designed)});
    cfg.setlevelShootCount = shots;

    // The stars follow the won runs' score, less the bonus for the shots they had left and plus
    // the bonus for the shots they will have left. Without the won runs' own score (older tables)
    // only a table won in every run tells it.
    if (row.wins == 0) return;
    const double wonScore = row.wonScore > 0.0 ? row.wonScore : row.wins == row.runs ? row.averageScore : 0.0;
    if (wonScore <= 0.0) return;
    const double need = MeanNeed(row, played);
    const auto bonus = [](double left) {
        return LevelBalance::LeftOverBonus(static_cast<int32_t>(std::lround(left)));
    };
    const double expected =
        std::max(0.0, wonScore - bonus(row.averageShotsLeft)) + bonus(ShotsLeftOnWin(need, shots));
    auto targets = TunedTargets(expected, cfg.levelID, levelCount);
    // The won runs' mean is lifted by lucky wins with many shots left (the left-over bonus grows
    // with the square of them); a hard-fought win should still earn the first star.
    if (!designedTargets.empty() && designedTargets[0] > 0 && targets[0] > designedTargets[0]) {
        targets[0] = designedTargets[0];
        targets[1] = std::max(targets[1], targets[0] + 50);
        targets[2] = std::max(targets[2], targets[1] + 50);
    }
    cfg.targetScore.assign(targets.begin(), targets.end());
}

}  // namespace ZemraGame::Content
