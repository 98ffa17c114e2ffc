/*
 * Colours an already outlined board in mirror symmetry and analyses the result. Paint lays a base
 * pattern over the occupied cells, then optionally scatters random colours, merges lone bubbles,
 * repaints thin supports and puts back colours that were lost. Each step works on the grid the one
 * before it left, so their order matters, and the random draws come from the caller's generator in
 * a fixed sequence. Positions use HalfX units, with the middle at 10 and the mirror of x at 20 -
 * x. Necks, ColoursOf and CountGroups only read the grid and serve both the painting steps and
 * callers such as the level estimate.
 */
#include "tools/levelgen/ColourPattern.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

#include "tools/levelcheck/KindCodes.h"

namespace ZemraGame::Content {

namespace {

// Distance between rows in HalfX units, so that across and down can be mixed in one distance.
constexpr double kRowHeight = 1.75;

struct Seed {
    double x;
    double y;
    int32_t colour;
};

// Maps an index onto 0..n-1, negatives too: with n = 4, 7 gives 3 and -1 gives 3. n must not be 0,
// so the palette may not be empty.
int32_t Wrap(int32_t i, std::size_t n) {
    const auto m = static_cast<int32_t>(n);
    return ((i % m) + m) % m;
}

// Shuffles the occupied cells of the left half, middle column included, and makes the first few
// into seeds, each with a twin on the right. With 60 such cells and a cluster size of 6 that is 60
// * 3 / 12 = 15 pairs. Cluster sizes below 1 count as 1, which avoids a division by zero.
std::vector<Seed> MakeSeeds(const LevelGrid& grid, const std::vector<int32_t>& palette, int32_t clusterSize,
                            LevelRandom& rng) {
    std::vector<CellPos> left;
    for (int32_t r = 0; r < grid.Rows(); ++r)
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
            if (!grid.At(r, c).Empty() && LevelGrid::HalfX(r, c) <= 10) left.emplace_back(r, c);
    rng.Shuffle(left);
    // Mirrored seeds near the middle merge, so draw a few more than the blob size asks for.
    const auto count =
        std::max<std::size_t>(2, left.size() * 3 / static_cast<std::size_t>(2 * std::max(1, clusterSize)));
    std::vector<Seed> seeds;
    int32_t last = -1;
    for (std::size_t i = 0; i < std::min(count, left.size()); ++i) {
        const auto [r, c] = left[i];
        // Neighbouring seeds of one colour would merge into one big blob; vary the colour.
        int32_t colour = rng.Pick(palette);
        // A repeat of the previous draw moves on to the next palette entry, wrapping at the end:
        // in {1, 3, 5} a second 5 becomes 1.
        if (colour == last && palette.size() > 1)
            colour = palette[(std::find(palette.begin(), palette.end(), colour) - palette.begin() + 1) %
                             palette.size()];
        last = colour;
        const double x = LevelGrid::HalfX(r, c);
        seeds.push_back({x, r * kRowHeight, colour});
        seeds.push_back({20.0 - x, r * kRowHeight, colour});
    }
    return seeds;
}

// Turns a cell's position into a palette index; `variant` shifts the colours and, when odd,
// thickens the bands or changes the sideways step of the blocks.
int32_t PatternColour(PatternKind pattern, int32_t r, int32_t c, const std::vector<int32_t>& palette,
                      const std::vector<Seed>& seeds, int32_t variant, double cy) {
    const double x = LevelGrid::HalfX(r, c);
    // Measuring from the middle keeps the patterns symmetric: x = 4 and its mirror 16 both give 6.
    const double dx = std::abs(x - 10.0);
    const std::size_t n = palette.size();
    switch (pattern) {
        case PatternKind::Bands:
            // With variant 3 the bands are two rows thick: row 5 gives 5 / 2 + 3 = 5, which is
            // entry 1 of four colours.
            return palette[Wrap(r / (1 + variant % 2) + variant, n)];
        case PatternKind::Stripes:
            return palette[Wrap(static_cast<int32_t>((dx + 1.0) / 3.0) + variant, n)];
        case PatternKind::Rings: {
            const double dy = r * kRowHeight - cy;
            return palette[Wrap(static_cast<int32_t>(std::sqrt(dx * dx + dy * dy) / 3.2) + variant, n)];
        }
        case PatternKind::Chevrons:
            return palette[Wrap((r + static_cast<int32_t>(dx / 2.0)) / 2 + variant, n)];
        case PatternKind::Blocks:
            return palette[Wrap(r / 2 + static_cast<int32_t>((dx + 1.0) / 4.0) * (1 + variant % 2), n)];
        case PatternKind::Clusters:
        case PatternKind::Count:
            break;
    }
    // Clusters take the colour of the nearest seed. On a tie the earlier seed wins; twins share a
    // colour and stand together in the list, so both halves settle ties alike.
    double best = 1e30;
    int32_t colour = palette.front();
    for (const Seed& s : seeds) {
        const double d = (x - s.x) * (x - s.x) + (r * kRowHeight - s.y) * (r * kRowHeight - s.y);
        if (d < best) {
            best = d;
            colour = s.colour;
        }
    }
    return colour;
}

// Gives a bubble with no neighbour of its colour the first colour found beside it; one with no
// coloured neighbour stays as it is. Changes are made in place on purpose: of two lone neighbours
// the first joins the second, which then is no longer alone, while working from a snapshot could
// just swap them.
void MergeSingles(LevelGrid& grid) {
    for (int32_t r = 0; r < grid.Rows(); ++r) {
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c) {
            LevelCell& cell = grid.At(r, c);
            if (!IsColour(cell.kind)) continue;
            int32_t other = 0;
            bool alone = true;
            for (const auto& [nr, nc] : grid.Neighbours(r, c)) {
                const int32_t k = grid.At(nr, nc).kind;
                if (k == cell.kind) alone = false;
                if (IsColour(k) && other == 0) other = k;
            }
            if (alone && other != 0) {
                LevelCell changed = cell;
                changed.kind = other;
                grid.SetMirrored(r, c, changed);
            }
        }
    }
}

constexpr int32_t kNeckWidth = 3;  // cells across a row at most
constexpr int32_t kNeckDrop = 5;   // bubbles that must hang from a neck
constexpr int32_t kCeilingRows = 2;

// Counts the bubbles left without support once `removed` is cleared, on a copy of the grid. The
// removed cells are not counted, but bubbles that were already loose are.
int32_t Dropped(const LevelGrid& grid, const std::vector<CellPos>& removed) {
    LevelGrid after = grid;
    for (const CellPos& p : removed)
        after.Set(p.first, p.second, LevelCell{});
    const auto hanging = after.HangingFromTop();
    int32_t n = 0;
    for (int32_t r = 0; r < after.Rows(); ++r)
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
            if (!after.At(r, c).Empty() && !hanging[r][c]) ++n;
    return n;
}

void PaintNecks(LevelGrid& grid, const std::vector<int32_t>& palette, LevelRandom& rng) {
    for (const std::vector<CellPos>& neck : ColourPattern::Necks(grid)) {
        // Mirrored pieces are painted once, from the left half.
        if (LevelGrid::HalfX(neck.front().first, neck.front().second) > 10) continue;
        std::set<CellPos> inside(neck.begin(), neck.end());
        std::set<int32_t> touching;
        for (const CellPos& p : neck)
            for (const CellPos& n : grid.Neighbours(p.first, p.second))
                if (!inside.count(n) && IsColour(grid.At(n.first, n.second).kind))
                    touching.insert(grid.At(n.first, n.second).kind);
        // Palette colours not touching the neck: {1, 2, 3, 4} with 1 and 3 around it leaves {2,
        // 4}. When none is left, any palette colour will do.
        std::vector<int32_t> free;
        for (int32_t colour : palette)
            if (!touching.count(colour)) free.push_back(colour);
        const int32_t colour = rng.Pick(free.empty() ? palette : free);
        for (const CellPos& p : neck) {
            LevelCell cell = grid.At(p.first, p.second);
            if (!IsColour(cell.kind)) continue;
            cell.kind = colour;
            grid.SetMirrored(p.first, p.second, cell);
        }
    }
}

// Merging and neck painting may paint a colour of the palette away; the level promised it, so a
// mirrored pair of neighbours in one row takes it back.
void KeepPalette(LevelGrid& grid, const std::vector<int32_t>& palette, LevelRandom& rng) {
    for (int32_t colour : palette) {
        // Read afresh for each colour, since the pair painted for the previous one may have
        // covered the last bubbles of another.
        const std::vector<int32_t> present = ColourPattern::ColoursOf(grid);
        if (std::find(present.begin(), present.end(), colour) != present.end()) continue;
        std::vector<CellPos> pairs;
        for (int32_t r = 0; r < grid.Rows(); ++r)
            for (int32_t c = 0; c + 1 < LevelGrid::Width(r); ++c)
                if (IsColour(grid.At(r, c).kind) && IsColour(grid.At(r, c + 1).kind) &&
                    LevelGrid::HalfX(r, c + 1) < 10)
                    pairs.emplace_back(r, c);
        // Recolouring does not change which cells hold colours, so later colours would find no
        // pair either.
        if (pairs.empty()) return;
        const auto [r, c] =
            pairs[static_cast<std::size_t>(rng.Range(0, static_cast<int32_t>(pairs.size()) - 1))];
        for (int32_t k : {c, c + 1}) {
            LevelCell cell = grid.At(r, k);
            cell.kind = colour;
            grid.SetMirrored(r, k, cell);
        }
    }
}

}  // namespace

std::vector<std::vector<CellPos>> ColourPattern::Necks(const LevelGrid& grid) {
    // Cells in a narrow run of their row.
    std::set<CellPos> narrow;
    for (int32_t r = kCeilingRows; r < grid.Rows(); ++r) {
        for (int32_t c = 0; c < LevelGrid::Width(r);) {
            if (grid.At(r, c).Empty()) {
                ++c;
                continue;
            }
            int32_t end = c;
            while (end < LevelGrid::Width(r) && !grid.At(r, end).Empty())
                ++end;
            // `end` is one past the run, so cells 4 to 6 give 7 - 4 = 3 and still count as narrow.
            if (end - c <= kNeckWidth)
                for (int32_t k = c; k < end; ++k)
                    narrow.insert({r, k});
            c = end;
        }
    }
    std::vector<std::vector<CellPos>> out;
    std::set<CellPos> seen;
    for (const CellPos& start : narrow) {
        if (!seen.insert(start).second) continue;
        std::vector<CellPos> piece{start};
        // `piece` is both the result and the queue of the flood fill. It grows inside the loop, so
        // it is walked by index; iterators could be invalidated.
        for (std::size_t i = 0; i < piece.size(); ++i)
            for (const CellPos& n : grid.Neighbours(piece[i].first, piece[i].second))
                if (narrow.count(n) && seen.insert(n).second) piece.push_back(n);
        // A bridge's two legs hold it together: a piece counts with its mirror image.
        std::vector<CellPos> pair = piece;
        // A piece crossing the middle puts some cells in twice, which does no harm as they are
        // merely emptied again.
        for (const CellPos& p : piece)
            pair.emplace_back(p.first, LevelGrid::MirrorColumn(p.first, p.second));
        if (piece.size() >= 2 && Dropped(grid, pair) >= kNeckDrop) out.push_back(std::move(piece));
    }
    return out;
}

// The names must follow the order of PatternKind. Count and values outside the enum give "?",
// negative ones too, as the cast makes them huge.
std::string_view PatternName(PatternKind kind) {
    constexpr std::string_view names[] = {"bands", "stripes", "rings", "clusters", "chevrons", "blocks"};
    const auto i = static_cast<std::size_t>(kind);
    return i < std::size(names) ? names[i] : "?";
}

void ColourPattern::Paint(LevelGrid& grid, const std::vector<int32_t>& palette, const PaintStyle& style,
                          LevelRandom& rng) {
    // Seeds are drawn whatever the pattern is; skipping them for the others would shift the later
    // draws and change what a given seed produces.
    const std::vector<Seed> seeds = MakeSeeds(grid, palette, style.clusterSize, rng);
    const int32_t variant = rng.Range(0, 5);
    const double cy = (grid.Rows() - 1) * kRowHeight / 2.0;
    for (int32_t r = 0; r < grid.Rows(); ++r)
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
            if (!grid.At(r, c).Empty())
                grid.At(r, c).kind = PatternColour(style.pattern, r, c, palette, seeds, variant, cy);
    // One draw decides for a cell and its mirror. This writes a fresh cell holding just the kind,
    // whereas the later steps copy the cell and change its kind.
    if (style.scatter > 0.0) {
        for (int32_t r = 0; r < grid.Rows(); ++r)
            for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
                if (!grid.At(r, c).Empty() && LevelGrid::HalfX(r, c) <= 10 && rng.Chance(style.scatter))
                    grid.SetMirrored(r, c, LevelCell{rng.Pick(palette)});
    }
    // Runs after the scatter so that it can absorb the lone bubbles made there, and before the
    // necks so that it cannot recolour them.
    if (style.mergeSingles) MergeSingles(grid);
    if (style.necks) {
        PaintNecks(grid, palette, rng);
        KeepPalette(grid, palette, rng);
    }
}

std::vector<int32_t> ColourPattern::ColoursOf(const LevelGrid& grid) {
    std::set<int32_t> colours;
    for (int32_t r = 0; r < grid.Rows(); ++r)
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
            if (IsColour(grid.At(r, c).kind)) colours.insert(grid.At(r, c).kind);
    return {colours.begin(), colours.end()};
}

// Flood-fills from each coloured cell not yet seen; the number of fills is the number of groups, 0
// on a board without colours.
int32_t ColourPattern::CountGroups(const LevelGrid& grid) {
    std::vector<std::vector<bool>> seen(static_cast<std::size_t>(grid.Rows()));
    for (int32_t r = 0; r < grid.Rows(); ++r)
        seen[r].assign(LevelGrid::Width(r), false);
    int32_t groups = 0;
    for (int32_t r = 0; r < grid.Rows(); ++r) {
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c) {
            const int32_t colour = grid.At(r, c).kind;
            if (!IsColour(colour) || seen[r][c]) continue;
            ++groups;
            std::deque<CellPos> open{{r, c}};
            seen[r][c] = true;
            while (!open.empty()) {
                const auto [qr, qc] = open.front();
                open.pop_front();
                for (const auto& [nr, nc] : grid.Neighbours(qr, qc)) {
                    if (seen[nr][nc] || grid.At(nr, nc).kind != colour) continue;
                    // Marked when queued, not when taken out, so a cell reached from two sides is
                    // queued once.
                    seen[nr][nc] = true;
                    open.emplace_back(nr, nc);
                }
            }
        }
    }
    return groups;
}

}  // namespace ZemraGame::Content
