#include "tools/levelgen/LevelPlan.h"

#include <algorithm>
#include <cmath>

namespace ZemraGame::Content {

namespace {

// Hand-set plans of the first twenty levels: one new idea at a time, colours rising from three to
// five, shapes whose thin stems, legs and necks reward a drop, blobs small enough that a level
// takes aim rather than one lucky shot.
struct EarlyPlan {
    int32_t rows;
    int32_t colours;
    ShapeKind shape;
    PatternKind pattern;
    int32_t clusterSize;
    double scatter;
    bool necks = true;  // thin parts painted a colour of their own
};

constexpr EarlyPlan kEarly[] = {
    {9, 3, ShapeKind::Gate, PatternKind::Bands, 7, 0.0},              // 1 (drawn by hand)
    {8, 3, ShapeKind::Full, PatternKind::Clusters, 7, 0.0},           // 2 bomb (drawn)
    {8, 3, ShapeKind::Full, PatternKind::Clusters, 7, 0.0},           // 3 swap guide (drawn)
    {8, 4, ShapeKind::Gate, PatternKind::Clusters, 7, 0.0},           // 4 bank-shot guide (drawn)
    {9, 3, ShapeKind::Fringe, PatternKind::Clusters, 5, 0.05},        // 5 rocket
    {9, 3, ShapeKind::Chandelier, PatternKind::Clusters, 4, 0.0},     // 6 hanging clusters
    {10, 4, ShapeKind::Heart, PatternKind::Clusters, 4, 0.05},        // 7
    {8, 4, ShapeKind::Full, PatternKind::Clusters, 4, 0.06},          // 8 thunder: whole rows to clear
    {10, 4, ShapeKind::Bridge, PatternKind::Stripes, 5, 0.04},        // 9 a bridge on two legs
    {10, 4, ShapeKind::Hourglass, PatternKind::Clusters, 4, 0.06},    // 10 a narrow neck
    {10, 4, ShapeKind::Chandelier, PatternKind::Blocks, 4, 0.05},     // 11
    {9, 4, ShapeKind::Full, PatternKind::Clusters, 4, 0.08},          // 12 rainbow: colours everywhere
    {10, 4, ShapeKind::Waves, PatternKind::Chevrons, 6, 0.0, false},  // 13 waves hanging from three reds
    {11, 4, ShapeKind::Gate, PatternKind::Clusters, 4, 0.06},         // 14
    {11, 5, ShapeKind::Honeycomb, PatternKind::Clusters, 4, 0.08},    // 15 first hard level
    {10, 5, ShapeKind::Pyramid, PatternKind::Chevrons, 4, 0.05},      // 16
    {11, 5, ShapeKind::Chandelier, PatternKind::Clusters, 4, 0.06},   // 17
    {10, 4, ShapeKind::Funnel, PatternKind::Clusters, 5, 0.0},        // 18 double colour
    {11, 5, ShapeKind::Hourglass, PatternKind::Clusters, 4, 0.06},    // 19
    {10, 5, ShapeKind::Full, PatternKind::Clusters, 4, 0.05},         // 20 metal
};
constexpr int32_t kEarlyCount = static_cast<int32_t>(std::size(kEarly));
constexpr int32_t kDrawnLevels = 4;
// Levels whose launcher starts with chosen colours.
constexpr int32_t kLauncherLevels = 12;

std::vector<int32_t> PickPalette(int32_t colours, int32_t level, LevelRandom& rng) {
    // Cyan joins the draw only once players know the other five well.
    std::vector<int32_t> all =
        level < 60 ? std::vector<int32_t>{1, 2, 3, 4, 5} : std::vector<int32_t>{1, 2, 3, 4, 5, 6};
    if (level <= kEarlyCount) {
        all.resize(static_cast<std::size_t>(colours));
        return all;
    }
    rng.Shuffle(all);
    all.resize(static_cast<std::size_t>(std::min<int32_t>(colours, static_cast<int32_t>(all.size()))));
    std::sort(all.begin(), all.end());
    return all;
}

template <class E>
E PickOther(E previous, int32_t count, LevelRandom& rng) {
    auto e = static_cast<E>(rng.Range(0, count - 1));
    if (e == previous) e = static_cast<E>((static_cast<int32_t>(e) + 1 + rng.Range(0, count - 2)) % count);
    return e;
}

}  // namespace

double LevelPlanner::Difficulty(int32_t level, int32_t levelCount) {
    constexpr double saw[] = {-0.06, -0.03, 0.0, 0.02, 0.05, 0.10, -0.02, 0.01, 0.03, 0.05};
    const double road = levelCount > 1 ? static_cast<double>(level - 1) / (levelCount - 1) : 0.0;
    double d = 0.1 + 0.72 * std::pow(road, 0.85) + saw[(level - 1) % 10];
    if (IsHard(level)) d += 0.08;
    if (IntroductionAt(level) != nullptr) d -= 0.12;  // a new kind is the level's challenge
    return std::clamp(d, 0.0, 1.0);
}

bool LevelPlanner::IsHard(int32_t level) {
    return level >= 15 && level % 10 == 5;
}

int32_t LevelPlanner::Amount(Feature feature, bool showcase, int32_t cells, double d) {
    auto share = [cells](double s) { return std::max(2, static_cast<int32_t>(std::lround(cells * s))); };
    switch (feature) {
        case Feature::DoubleColour:
            return showcase ? share(0.25) : share(0.05 + 0.07 * d);
        case Feature::Metal:
            return showcase ? share(0.12) : share(0.04 + 0.03 * d);
        case Feature::Diamond:
            return showcase ? 8 : 2 + static_cast<int32_t>(std::lround(2 * d));
        case Feature::Lock:
            return showcase ? share(0.25) : share(0.06 + 0.08 * d);
        case Feature::BlackHole:
            return showcase ? 4 : 2;
        case Feature::DoubleLock:
            return showcase ? share(0.15) : share(0.04 + 0.05 * d);
        case Feature::Mucus:
            return showcase ? share(0.2) : share(0.06 + 0.06 * d);
        case Feature::Water:
            return showcase ? 6 : 2 + static_cast<int32_t>(std::lround(2 * d));
        case Feature::Ice:
            return showcase ? 3 : 2;
        case Feature::Snipe:
            return showcase ? 3 : (d > 0.7 ? 2 : 1);
    }
    return 0;
}

LevelPlan LevelPlanner::For(int32_t level, int32_t levelCount, const LevelPlan* previous, LevelRandom& rng) {
    LevelPlan plan;
    plan.level = level;
    plan.hard = IsHard(level);
    plan.difficulty = Difficulty(level, levelCount);
    const double d = plan.difficulty;
    plan.setLauncher = level <= kLauncherLevels;

    int32_t colours = 0;
    if (level <= kEarlyCount) {
        const EarlyPlan& early = kEarly[level - 1];
        plan.rows = early.rows;
        colours = early.colours;
        plan.shape = early.shape;
        plan.style.pattern = early.pattern;
        plan.style.clusterSize = early.clusterSize;
        plan.style.scatter = early.scatter;
        plan.style.necks = level > kDrawnLevels && early.necks;
        plan.slack = level <= 5 ? 2.1 : 1.7 - 0.015 * level;
        if (plan.hard) plan.slack -= 0.12;
    } else {
        plan.rows = std::clamp(
            8 + static_cast<int32_t>(std::lround(d * 9)) + rng.Range(-1, 1) + (plan.hard ? 1 : 0), 7, 18);
        colours = d < 0.3 ? 4 : d < 0.65 ? (rng.Chance((d - 0.3) / 0.35) ? 5 : 4) : 5;
        if (plan.hard && level >= 100 && rng.Chance(0.5)) colours = 6;
        plan.shape = PickOther(previous ? previous->shape : ShapeKind::Count, kRandomShapes, rng);
        plan.style.pattern = PickOther(previous ? previous->style.pattern : PatternKind::Count,
                                       static_cast<int32_t>(PatternKind::Count), rng);
        plan.style.clusterSize = std::clamp(static_cast<int32_t>(std::lround(7 - 4 * d)), 3, 7);
        plan.style.scatter = 0.12 * d;
        plan.style.mergeSingles = d < 0.6;
        plan.slack = std::max(1.05, 1.45 - 0.38 * d - (plan.hard ? 0.08 : 0.0));
    }
    plan.palette = PickPalette(colours, level, rng);

    // The introduced kind alone on its own level; afterwards up to three known kinds mix in.
    if (const KindIntroduction* intro = IntroductionAt(level)) {
        plan.features.push_back({intro->feature, true});
        plan.slack += 0.1;
        // Ice leaves only by falling: show it at the tip of a funnel, where one good pop above
        // drops it.
        if (intro->feature == Feature::Ice) plan.shape = ShapeKind::Funnel;
        return plan;
    }
    std::vector<Feature> known;
    for (const KindIntroduction& intro : kKindIntroductions) {
        if (intro.level >= level) continue;
        const bool recent = level - intro.level <= 15;
        if (rng.Chance(recent ? 0.6 : 0.3 + 0.1 * d)) known.push_back(intro.feature);
    }
    rng.Shuffle(known);
    // Ice spreads every turn it is left alone and leaves only by falling: next to kinds that hold
    // pops back (covers, black holes) it freezes the whole board before the player can answer.
    auto holdsPopsBack = [](Feature f) {
        return f == Feature::Mucus || f == Feature::Lock || f == Feature::DoubleLock ||
               f == Feature::BlackHole;
    };
    // Nor on a shape whose lowest rows span the board with nothing above them to cut them loose:
    // the ice starts in those rows, and a few misses freeze the whole front.
    const bool wideFront = plan.shape == ShapeKind::Full || plan.shape == ShapeKind::Pyramid ||
                           plan.shape == ShapeKind::Chevrons || plan.shape == ShapeKind::Honeycomb;
    bool water = false, ice = false, slow = false;
    for (Feature f : known) {
        if (plan.features.size() >= 3) break;
        if ((f == Feature::Water || f == Feature::Ice) && water) continue;  // the two never share a board
        if ((f == Feature::Ice && (slow || wideFront)) || (ice && holdsPopsBack(f))) continue;
        water = water || f == Feature::Water || f == Feature::Ice;
        ice = ice || f == Feature::Ice;
        slow = slow || holdsPopsBack(f);
        plan.features.push_back({f, false});
    }
    return plan;
}

}  // namespace ZemraGame::Content
