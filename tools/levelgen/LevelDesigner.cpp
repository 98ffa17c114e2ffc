/*
 * Turns level plans into finished table entries, one level after another. For each level DesignAll
 * gets a plan and hands it to Build, which repeats Sketch until PlayTest accepts the board, the
 * board is a drawn one or the attempts run out. Sketch makes the grid and fills in estimated shots
 * and stars; PlayTest then replaces those figures with ones based on simulated runs. A play-test
 * table, if given, adjusts the built level last. A single random generator per level passes
 * through all these steps, so adding or reordering draws changes the boards.
 */
#include "tools/levelgen/LevelDesigner.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/levelcheck/KindCodes.h"
#include "tools/levelgen/BoardPlayer.h"
#include "tools/levelgen/LevelBalance.h"
#include "tools/levelgen/PlayTestTuner.h"
#include "tools/levelgen/SpecialPlacer.h"
#include "tools/levelgen/TutorialLayouts.h"

namespace ZemraGame::Content {

namespace {

// Grids tried within one Sketch to get the showcase kind placed; kPlayAttempts counts whole
// sketches, so a level may draw up to 36 grids.
constexpr int32_t kAttempts = 6;
constexpr int32_t kPlayAttempts = 6;
constexpr const char* kDrawn = "drawn";
constexpr uint64_t kPlaySalt = 0x706C6179;  // "play"
constexpr int32_t kPlayShotLimit = 400;
// Shots over the average board player's worst run: people aim less well than it does.
constexpr double kAverageMargin = 1.2;
constexpr double kMaxRaise = 1.6;  // at most this much over the estimate
constexpr int32_t kLauncherColours = 3;

// The colours most common in the two lowest rows: what the player meets first.
std::vector<int32_t> OpeningColours(const LevelGrid& grid) {
    std::map<int32_t, int32_t> seen;
    for (int32_t r = std::max(0, grid.Rows() - 2); r < grid.Rows(); ++r)
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
            if (IsColour(grid.At(r, c).kind)) ++seen[grid.At(r, c).kind];
    std::vector<std::pair<int32_t, int32_t>> byCount(seen.begin(), seen.end());
    // The map hands over colours in ascending order and the sort is stable, so ties go to the
    // lower colour number: counts of 4, 6, 4 and 2 for colours 1 to 4 give 2, 1, 3.
    std::stable_sort(byCount.begin(), byCount.end(), [](auto& a, auto& b) { return a.second > b.second; });
    std::vector<int32_t> out;
    for (const auto& [colour, count] : byCount) {
        out.push_back(colour);
        if (static_cast<int32_t>(out.size()) == kLauncherColours) break;
    }
    return out;
}

// Opens every pocket of bubbles that specials wall in: the wall cell next to the pocket becomes a
// plain bubble of the pocket's colour.
void OpenWalledPockets(LevelGrid& grid) {
    // Each pass opens one wall and starts over, because the reachability map is out of date once
    // the grid changes. The occupied count bounds the passes, so the loop ends even if some pocket
    // stays closed.
    for (int32_t guard = grid.CountOccupied(); guard > 0; --guard) {
        const auto reachable = grid.ReachableFromBelow();
        bool changed = false;
        for (int32_t r = 0; r < grid.Rows() && !changed; ++r) {
            for (int32_t c = 0; c < LevelGrid::Width(r) && !changed; ++c) {
                const LevelCell& cell = grid.At(r, c);
                if (cell.Empty() || LevelGrid::IsWall(cell) || reachable[r][c]) continue;
                // Open towards the bottom first: neighbours come upper ones first.
                const auto around = grid.Neighbours(r, c);
                for (auto it = around.rbegin(); it != around.rend(); ++it) {
                    if (!LevelGrid::IsWall(grid.At(it->first, it->second))) continue;
                    // Only the kind is handed over, so the opened cell does not take on the pocket
                    // bubble's other layers.
                    grid.SetMirrored(it->first, it->second, LevelCell{cell.kind});
                    changed = true;
                    break;
                }
            }
        }
        if (!changed) return;
    }
}

// Only showcase features are required; others may be missing from a crowded board, and a plan
// without a showcase passes.
bool ShowcasePlaced(const LevelGrid& grid, const LevelPlan& plan) {
    for (const FeaturePlan& f : plan.features)
        if (f.showcase && CountFeature(grid, f.feature) == 0) return false;
    return true;
}

}  // namespace

std::vector<DesignedLevel> LevelDesigner::DesignAll(int32_t levelCount) const {
    std::vector<DesignedLevel> out;
    LevelRandom master(seed_);
    LevelPlan previous;
    const std::vector<double> targets =
        options_.playTestTable ? PlayTestTuner::TargetWinRates(*options_.playTestTable, levelCount)
                               : std::vector<double>{};
    for (int32_t level = 1; level <= levelCount; ++level) {
        LevelRandom rng = master.Fork(static_cast<uint64_t>(level));
        LevelPlan plan = LevelPlanner::For(level, levelCount, level > 1 ? &previous : nullptr, rng);
        out.push_back(Build(plan, rng));
        if (options_.playTestTable)
            if (const PlayTestRow* row = options_.playTestTable->Find(level))
                PlayTestTuner::Tune(out.back(), *row, levelCount, targets[level - 1]);
        // The next plan reads this one to avoid repeating its shape and pattern, so it is stored
        // even for a level whose board was drawn by hand.
        previous = plan;
    }
    return out;
}

DesignedLevel LevelDesigner::Build(const LevelPlan& plan, LevelRandom& rng) const {
    DesignedLevel out;
    // A board that the players cannot win (ice that spread over everything, say) is drawn again.
    for (int32_t attempt = 0; attempt < kPlayAttempts; ++attempt) {
        out = Sketch(plan, rng);
        // The order matters: PlayTest also runs on a drawn board and may adjust its figures, but a
        // failure there does not lead to another sketch, which would give the same board. If the
        // last attempt fails too, that sketch is kept with its estimated shots and stars.
        if (!options_.playTest || PlayTest(out, rng) || out.design == kDrawn) break;
    }
    return out;
}

DesignedLevel LevelDesigner::Sketch(const LevelPlan& plan, LevelRandom& rng) const {
    LevelGrid grid;
    std::vector<int32_t> launcher;
    std::string design;
    // A drawn board ignores the plan's shape, palette and features; the level number, hard flag
    // and slack still apply below.
    if (auto drawn = TutorialLayouts::For(plan.level)) {
        grid = std::move(drawn->grid);
        launcher = std::move(drawn->launcher);
        design = kDrawn;
    } else {
        for (int32_t attempt = 0; attempt < kAttempts; ++attempt) {
            // A board too small for its showcase is drawn again, at the end as a full block.
            const ShapeKind shape = attempt + 1 < kAttempts ? plan.shape : ShapeKind::Full;
            grid = LevelShape::Make(shape, plan.rows, rng);
            ColourPattern::Paint(grid, plan.palette, plan.style, rng);
            design = std::string(ShapeName(shape)) + " / " + std::string(PatternName(plan.style.pattern));
            // Counted once before any special goes in, so each feature's share is taken from the
            // same total: a Lock showcase on 80 cells asks for 20.
            const int32_t cells = grid.CountOccupied();
            for (const FeaturePlan& f : plan.features) {
                const int32_t amount = LevelPlanner::Amount(f.feature, f.showcase, cells, plan.difficulty);
                if (SpecialPlacer::Place(grid, f.feature, amount, f.showcase, plan.palette, rng) > 0)
                    for (const KindIntroduction& intro : kKindIntroductions)
                        if (intro.feature == f.feature) design += ", " + std::string(intro.name);
            }
            // Runs before the showcase check because opening a pocket overwrites wall cells, which
            // could remove the very kind the level is meant to show.
            OpenWalledPockets(grid);
            if (ShowcasePlaced(grid, plan) && grid.CountCounting() > 0) break;
        }
        if (plan.setLauncher) launcher = OpeningColours(grid);
    }

    const LevelEstimate estimate = LevelBalance::Estimate(grid, plan.slack);
    DesignedLevel out;
    out.design = design;
    Games::BubbleLevelCFG& cfg = out.cfg;
    cfg.levelID = plan.level;
    cfg.isHard = plan.hard;
    cfg.bubbleData = grid.ToBubbleData();
    cfg.targetScore.assign(estimate.targets.begin(), estimate.targets.end());
    cfg.setlevelShootCount = estimate.shots;
    cfg.setShootBubbleTypeID = launcher;
    return out;
}

bool LevelDesigner::PlayTest(DesignedLevel& level, LevelRandom& rng) const {
    // Rebuilt from the stored raster, so the runs play the board as it will be written out.
    const LevelGrid grid = LevelGrid::FromBubbleData(level.cfg.bubbleData);
    LevelRandom play = rng.Fork(kPlaySalt);
    // The factor of six takes over from 67 counting bubbles upwards; 100 bubbles allow 600 shots.
    const int32_t limit = std::max(kPlayShotLimit, 6 * grid.CountCounting());
    std::vector<PlayResult> average;
    std::vector<PlayResult> good;
    for (int32_t i = 0; i < options_.averageRuns; ++i)
        average.push_back(BoardPlayer::Play(grid, BoardPlayer::Skill::Average, limit, play));
    for (int32_t i = 0; i < options_.goodRuns; ++i)
        good.push_back(BoardPlayer::Play(grid, BoardPlayer::Skill::Good, limit, play));
    auto won = [](const PlayResult& r) { return r.won; };
    // Nothing in the level has been written yet, so a failed test leaves the estimates whole. Run
    // counts of zero also fail here, which keeps the median below from indexing an empty list.
    if (average.empty() || good.empty() || !std::all_of(average.begin(), average.end(), won) ||
        !std::all_of(good.begin(), good.end(), won))
        return false;

    // Takes its list by value because it sorts it; for an even count it returns the upper of the
    // two middle values.
    auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    std::vector<double> averageShots;
    for (const PlayResult& r : average)
        averageShots.push_back(r.shots);
    const auto averageNeed = static_cast<int32_t>(median(averageShots));
    int32_t goodNeed = limit;
    for (const PlayResult& r : good)
        goodNeed = std::min(goodNeed, r.shots);
    level.averageShots = averageNeed;
    level.goodShots = goodNeed;

    // The play-test only ever makes a level easier than the estimate, and within bounds: the
    // board player aims perfectly, so its figures are a floor for people, not a measure.
    Games::BubbleLevelCFG& cfg = level.cfg;
    const int32_t estimated = cfg.setlevelShootCount;
    const auto wanted = static_cast<int32_t>(std::ceil(averageNeed * kAverageMargin));
    // With an estimate of 32 the result stays within 32 to 52: a need of 36 wants 44 and gets it,
    // a need of 20 stays at 32, and a need of 50 is cut to 52.
    cfg.setlevelShootCount =
        std::clamp(wanted, estimated, static_cast<int32_t>(std::ceil(estimated * kMaxRaise)));
    // Reads the allowance through the reference, so it must be called after the shots are raised.
    // A run that used more shots than allowed gets no bonus; two shots left add 200 + 250 = 450.
    auto finalScore = [&cfg](const PlayResult& r) {
        return static_cast<double>(r.playScore) +
               LevelBalance::LeftOverBonus(std::max(0, cfg.setlevelShootCount - r.shots));
    };
    std::vector<double> averageScores;
    for (const PlayResult& r : average)
        averageScores.push_back(finalScore(r));
    double goodScore = 0.0;
    for (const PlayResult& r : good)
        goodScore += finalScore(r) / static_cast<double>(good.size());
    // Stars only come down to what the runs scored, except where spacing needs room. Targets of
    // 5000, 7000 and 9000 with an average score of 6010 and a good score of 8010 become 4800, 7000
    // and 7600.
    const auto targets = LevelBalance::CapTargets(
        {cfg.targetScore[0], cfg.targetScore[1], cfg.targetScore[2]}, median(averageScores), goodScore);
    cfg.targetScore.assign(targets.begin(), targets.end());
    return true;
}

}  // namespace ZemraGame::Content
