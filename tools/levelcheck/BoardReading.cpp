/*
 * Traces aim rays over a decoded grid and flood-fills its colour groups, then combines the two.
 * Reach sweeps the aim range and hands each angle to Follow, which walks at most two straight
 * legs, takes the nearest of bubble, wall and ceiling on each, and picks the cell through
 * RestNextTo or RestAtCeiling. LargestDrop removes groups from a copy of the grid and counts what
 * no longer hangs, while NeedsBankShot matches the empty cells around each group against the two
 * sets from Reach. Nothing is kept between calls, and the caller's grid is only read.
 */
#include "tools/levelcheck/BoardReading.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "src/board/BoardGeometry.h"
#include "tools/levelcheck/KindCodes.h"

namespace ZemraGame::Content {

namespace {

namespace Geometry = Games::BoardGeometry;

// The game screen's geometry in board units (y up, row 0 at the top).
constexpr double kLauncherX = Geometry::kLauncherX;
constexpr double kLauncherDepth = Geometry::kLauncherDepth;
constexpr double kRowHeight = Geometry::kTileHeight;
constexpr double kLeftWall = Geometry::kLeftWall;
constexpr double kRightWall = Geometry::kRightWall;
constexpr double kCeiling = Geometry::kCeiling;
constexpr double kBubbleRadius = Geometry::kBubbleRadius;
constexpr double kAngleStep = 0.25;  // degrees
constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x = 0.0, y = 0.0;
};

Point Centre(int32_t r, int32_t c) {
    const Geometry::CellPoint p = Geometry::CellCentre(r, c);
    return {p.x, p.y};
}

// Rows past the last stored one count as free, so a shot can rest just below the layout. That test
// has to come before At, which indexes the cells without a bounds check. Because bad rows and
// columns are refused here, RestNextTo can offer all six positions unfiltered.
bool Free(const LevelGrid& grid, int32_t r, int32_t c) {
    if (r < 0 || c < 0 || c >= LevelGrid::Width(r)) return false;
    return r >= grid.Rows() || grid.At(r, c).Empty();
}

// The free cell a shot touching the bubble at (r, c) with its centre at `at` comes to rest in.
std::optional<CellPos> RestNextTo(const LevelGrid& grid, int32_t r, int32_t c, Point at) {
    // Odd rows sit half a cell to the right, which shifts the cells above and below by one column:
    // for column 3 they are 2 and 3 from an even row, but 3 and 4 from an odd one.
    const int32_t cc = c + (r & 1);
    const CellPos around[] = {{r - 1, cc - 1}, {r - 1, cc},     {r, c - 1},
                              {r, c + 1},      {r + 1, cc - 1}, {r + 1, cc}};
    std::optional<CellPos> best;
    double bestDistance = std::numeric_limits<double>::max();
    for (const CellPos& p : around) {
        if (!Free(grid, p.first, p.second)) continue;
        const Point q = Centre(p.first, p.second);
        const double d = std::hypot(q.x - at.x, q.y - at.y);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

// Empty when row 0 is full. On an exact tie the later column wins: a shot meeting the ceiling
// midway between free columns 3 and 4 rests in 4.
std::optional<CellPos> RestAtCeiling(const LevelGrid& grid, Point at) {
    std::optional<CellPos> best;
    double bestDistance = std::numeric_limits<double>::max();
    for (int32_t c = 0; c < LevelGrid::Width(0); ++c) {
        if (!Free(grid, 0, c)) continue;
        const double d = std::abs(Centre(0, c).x - at.x);
        if (d <= bestDistance) {
            bestDistance = d;
            best = CellPos{0, c};
        }
    }
    return best;
}

// One leg of a shot from `p` along `d`: the first bubble it meets, if any, before `limit`.
struct BubbleHit {
    double t = std::numeric_limits<double>::max();
    int32_t r = -1, c = -1;
};

BubbleHit FirstBubble(const LevelGrid& grid, Point p, Point d) {
    BubbleHit hit;
    for (int32_t r = 0; r < grid.Rows(); ++r)
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c) {
            if (grid.At(r, c).Empty()) continue;
            const Point q = Centre(r, c);
            const double fx = p.x - q.x, fy = p.y - q.y;
            // The formula needs `d` to be of unit length; `t` is then a distance. For a bubble 5
            // units straight ahead with radius 1, b is -5, disc is 25 - 24 = 1 and t is 5 - 1 = 4.
            // A negative disc means the line misses the circle.
            const double b = fx * d.x + fy * d.y;
            const double disc = b * b - (fx * fx + fy * fy - kBubbleRadius * kBubbleRadius);
            if (disc < 0.0) continue;
            const double t = -b - std::sqrt(disc);
            // Bubbles behind the start give a negative t and drop out; the small margin also
            // ignores a contact at the start point itself.
            if (t > 1e-6 && t < hit.t) hit = {t, r, c};
        }
    return hit;
}

// Where a shot at `degrees` comes to rest, and whether it banked; none for a path of two bounces.
std::optional<std::pair<CellPos, bool>> Follow(const LevelGrid& grid, Point from, double degrees) {
    Point p = from;
    Point d{std::cos(degrees * kPi / 180.0), std::sin(degrees * kPi / 180.0)};
    // The first pass is the straight leg and the second the leg after one wall, so `bounces == 1`
    // doubles as the bank flag.
    for (int32_t bounces = 0; bounces <= 1; ++bounces) {
        const BubbleHit hit = FirstBubble(grid, p, d);
        // These are distances along the leg, comparable with hit.t. A direction almost parallel to
        // a boundary gets the maximum instead of a division by nearly zero.
        const double toWall = d.x > 1e-9    ? (kRightWall - p.x) / d.x
                              : d.x < -1e-9 ? (kLeftWall - p.x) / d.x
                                            : std::numeric_limits<double>::max();
        const double toCeiling = d.y > 1e-9 ? (kCeiling - p.y) / d.y : std::numeric_limits<double>::max();
        if (hit.t < toWall && hit.t < toCeiling) {
            const Point at{p.x + d.x * hit.t, p.y + d.y * hit.t};
            const Point q = Centre(hit.r, hit.c);
            // `at` lies on the rim of the bubble that was hit. Mirroring that bubble's centre
            // through it gives the centre of an equal bubble touching there: centre (0, 0) and
            // contact (0, -1) give (0, -2).
            const auto cell = RestNextTo(grid, hit.r, hit.c, {2.0 * at.x - q.x, 2.0 * at.y - q.y});
            if (!cell) return std::nullopt;
            return std::pair{*cell, bounces == 1};
        }
        if (toCeiling <= toWall) {
            const auto cell = RestAtCeiling(grid, {p.x + d.x * toCeiling, kCeiling});
            if (!cell) return std::nullopt;
            return std::pair{*cell, bounces == 1};
        }
        // The next leg starts on the wall with its sideways direction reversed. The length of `d`
        // stays 1, as FirstBubble requires.
        p = {p.x + d.x * toWall, p.y + d.y * toWall};
        d.x = -d.x;
    }
    return std::nullopt;
}

}  // namespace

int32_t BoardReading::Colours(const LevelGrid& grid) {
    std::set<int32_t> seen;
    for (int32_t r = 0; r < grid.Rows(); ++r)
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
            if (IsColour(grid.At(r, c).kind)) seen.insert(grid.At(r, c).kind);
    return static_cast<int32_t>(seen.size());
}

std::vector<std::vector<CellPos>> BoardReading::Groups(const LevelGrid& grid) {
    std::vector<std::vector<CellPos>> out;
    std::set<CellPos> seen;
    for (int32_t r = 0; r < grid.Rows(); ++r)
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c) {
            const int32_t colour = grid.At(r, c).kind;
            if (!IsColour(colour) || !seen.insert({r, c}).second) continue;
            // The group is also the queue of the flood fill: appended cells are visited later by
            // index, which stays valid when push_back moves the storage. A cell enters `seen` only
            // once its colour matches, so other colours stay available for their own groups. Lone
            // bubbles come out as groups of one.
            std::vector<CellPos> group{{r, c}};
            for (std::size_t i = 0; i < group.size(); ++i)
                for (const CellPos& n : grid.Neighbours(group[i].first, group[i].second))
                    if (grid.At(n.first, n.second).kind == colour && seen.insert(n).second)
                        group.push_back(n);
            out.push_back(std::move(group));
        }
    return out;
}

int32_t BoardReading::LargestDrop(const LevelGrid& grid) {
    int32_t best = 0;
    for (const std::vector<CellPos>& group : Groups(grid)) {
        if (group.size() < 2 || group.size() > kSmallPop) continue;
        // A fresh copy for each group keeps one pop's removals from affecting the next.
        LevelGrid after = grid;
        for (const CellPos& p : group)
            after.Set(p.first, p.second, LevelCell{});
        // The popped cells are already empty here, so only what they held up is counted: a pair
        // that carried twelve bubbles gives 12, not 14.
        const auto hanging = after.HangingFromTop();
        int32_t dropped = 0;
        for (int32_t r = 0; r < after.Rows(); ++r)
            for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
                if (!after.At(r, c).Empty() && !hanging[r][c]) ++dropped;
        best = std::max(best, dropped);
    }
    return best;
}

ShotReach BoardReading::Reach(const LevelGrid& grid) {
    ShotReach out;
    // Each used row beyond kRowsInView moves the launcher one row height further down; shorter
    // layouts leave it at its base depth.
    const double depth = kLauncherDepth + std::max(0, grid.UsedRows() - Geometry::kRowsInView) * kRowHeight;
    const Point launcher{kLauncherX, -depth};
    // The small tolerance keeps rounding in the sum from losing the last angle.
    for (double a = Geometry::kMinAimAngle; a <= Geometry::kMaxAimAngle + 1e-9; a += kAngleStep) {
        const auto rest = Follow(grid, launcher, a);
        if (!rest) continue;
        (rest->second ? out.bank : out.direct).insert(rest->first);
    }
    return out;
}

bool BoardReading::NeedsBankShot(const LevelGrid& grid) {
    const ShotReach reach = Reach(grid);
    for (const std::vector<CellPos>& group : Groups(grid)) {
        // The verdict is per group: one empty neighbour reached directly rules the group out, even
        // if its others need the wall. A group that no shot reaches does not qualify either.
        if (group.size() < 2) continue;
        bool direct = false, bank = false;
        for (const CellPos& p : group)
            for (const CellPos& n : grid.Neighbours(p.first, p.second)) {
                if (!grid.At(n.first, n.second).Empty()) continue;
                direct = direct || reach.direct.count(n) > 0;
                bank = bank || reach.bank.count(n) > 0;
            }
        if (bank && !direct) return true;
    }
    return false;
}

}  // namespace ZemraGame::Content
