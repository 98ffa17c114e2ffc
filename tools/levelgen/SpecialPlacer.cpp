/*
 * Turns cells of an already painted grid into special kinds or covers, choosing in the left half
 * and writing through SetMirrored so the right half follows. Place gives each feature a test for
 * the cells that may take it and a maker for the new cell. PlaceEach runs both over a shuffled
 * candidate list until the amount is reached or the list ends. The tests read the live grid, so
 * earlier placements narrow the room for later ones. The colours must be painted first, since
 * every test demands a colour cell.
 */
#include "tools/levelgen/SpecialPlacer.h"

#include <algorithm>
#include <functional>

#include "tools/levelcheck/KindCodes.h"
#include "tools/levelgen/ColourPattern.h"

namespace ZemraGame::Content {

namespace {

using CellTest = std::function<bool(int32_t r, int32_t c)>;

// Left-half cells (the middle included) that pass `test`, shuffled.
std::vector<CellPos> Candidates(const LevelGrid& grid, const CellTest& test, LevelRandom& rng) {
    std::vector<CellPos> out;
    for (int32_t r = 0; r < grid.Rows(); ++r)
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
            if (LevelGrid::HalfX(r, c) <= 10 && test(r, c)) out.emplace_back(r, c);
    // The shuffle draws from rng whatever the amount asked for, so adding or dropping a PlaceEach
    // call shifts later random choices.
    rng.Shuffle(out);
    return out;
}

bool NearKind(const LevelGrid& grid, int32_t r, int32_t c, const CellTest& kindTest) {
    for (const auto& [nr, nc] : grid.Neighbours(r, c))
        if (kindTest(nr, nc)) return true;
    return false;
}

// Cells changed by one mirrored write: the middle, at HalfX 10, is its own mirror and counts 1; a
// pair counts 2.
int32_t Cells(int32_t r, int32_t c) {
    return LevelGrid::HalfX(r, c) == 10 ? 1 : 2;
}

// Requiring cover and second to be 0 keeps a replacement from wiping out a feature placed earlier.
bool PlainColour(const LevelGrid& grid, int32_t r, int32_t c) {
    const LevelCell& cell = grid.At(r, c);
    return IsColour(cell.kind) && cell.cover == 0 && cell.second == 0;
}

// Counts cells, not writes, and checks the total before a write, so a pair can pass the amount by
// one: amount 3 can end at 4. Zero or less places nothing. `make` receives the old cell, so it can
// keep the colour.
int32_t PlaceEach(LevelGrid& grid, int32_t amount, const CellTest& test,
                  const std::function<LevelCell(const LevelCell&)>& make, LevelRandom& rng) {
    int32_t placed = 0;
    for (const auto& [r, c] : Candidates(grid, test, rng)) {
        if (placed >= amount) break;
        if (!test(r, c)) continue;  // an earlier placement may have taken its room
        grid.SetMirrored(r, c, make(grid.At(r, c)));
        placed += Cells(r, c);
    }
    return placed;
}

// A row of studs every third cell, as the showcase of a kind that replaces bubbles.
int32_t PlaceStuds(LevelGrid& grid, int32_t row, int32_t kind, int32_t second) {
    int32_t placed = 0;
    for (int32_t c = 1; c < LevelGrid::Width(row); c += 3) {
        // Columns past the middle are left to the mirrored write; a cell that is not plain stays
        // as a gap in the row.
        if (LevelGrid::HalfX(row, c) > 10 || !PlainColour(grid, row, c)) continue;
        grid.SetMirrored(row, c, LevelCell{kind, second, 0, 0});
        placed += Cells(row, c);
    }
    return placed;
}

}  // namespace

int32_t SpecialPlacer::Place(LevelGrid& grid, Feature feature, int32_t amount, bool showcase,
                             const std::vector<int32_t>& palette, LevelRandom& rng) {
    const int32_t rows = grid.Rows();
    // The returned lambda holds kind by copy, since the parameter is gone when it runs, and the
    // grid by reference, so it sees cells placed a moment ago.
    auto isKind = [&grid](int32_t kind) {
        return [&grid, kind](int32_t r, int32_t c) { return grid.At(r, c).kind == kind; };
    };
    auto cover = [](int32_t code) {
        return [code](const LevelCell& cell) {
            LevelCell out = cell;
            out.cover = code;
            return out;
        };
    };
    switch (feature) {
        case Feature::DoubleColour:
            return PlaceEach(
                grid, amount, [&](int32_t r, int32_t c) { return PlainColour(grid, r, c); },
                [&](const LevelCell& cell) {
                    // The partner comes from the palette without the cell's own colour: palette
                    // {1, 2, 3} on a cell of colour 2 leaves 1 and 3.
                    std::vector<int32_t> others;
                    for (int32_t colour : palette)
                        if (colour != cell.kind) others.push_back(colour);
                    LevelCell out = cell;
                    if (!others.empty()) out.second = DoublePartner(rng.Pick(others));
                    return out;
                },
                rng);
        case Feature::Metal: {
            const int32_t metal = Code(BubbleBaseType::Metal);
            int32_t placed = 0;
            if (showcase) {
                // The amount is checked between rows, so the last row can exceed it: with 4 studs
                // a row, amount 6 ends at 8, and the PlaceEach below gets -2 and adds nothing.
                for (int32_t row = 2; row < rows - 1 && placed < amount; row += 3)
                    placed += PlaceStuds(grid, row, metal, 0);
            }
            // Short runs only: a metal cell may touch another metal cell in its own row, never
            // above or below, so shots always find a way up between them.
            placed += PlaceEach(
                grid, amount - placed,
                [&](int32_t r, int32_t c) {
                    if (r == 0 || !PlainColour(grid, r, c)) return false;
                    for (const auto& [nr, nc] : grid.Neighbours(r, c))
                        if (nr != r && grid.At(nr, nc).kind == metal) return false;
                    return true;
                },
                [&](const LevelCell&) { return LevelCell{metal}; }, rng);
            return placed;
        }
        case Feature::Diamond: {
            const int32_t diamond = Code(BubbleBaseType::Diamond);
            return PlaceEach(
                grid, amount,
                [&](int32_t r, int32_t c) {
                    // A board of 9 rows starts at row 4, one of 3 rows at row 2.
                    return r >= std::max(2, rows / 2) && PlainColour(grid, r, c) &&
                           !NearKind(grid, r, c, isKind(diamond));
                },
                [&](const LevelCell&) { return LevelCell{diamond}; }, rng);
        }
        case Feature::BlackHole:
        case Feature::Snipe: {
            const bool hole = feature == Feature::BlackHole;
            const int32_t kind = Code(hole ? BubbleBaseType::BlackHole : BubbleBaseType::Snipe);
            auto special = [&grid](int32_t r, int32_t c) {
                const int32_t k = grid.At(r, c).kind;
                return k == Code(BubbleBaseType::BlackHole) || k == Code(BubbleBaseType::Snipe);
            };
            // A snipe hunts a colour the board holds, or it would never fire.
            const std::vector<int32_t> present = ColourPattern::ColoursOf(grid);
            // Drawn for a black hole too, which then stores 0, so both features use up the same
            // pick from rng.
            const int32_t target = rng.Pick(present.empty() ? palette : present);
            return PlaceEach(
                grid, amount,
                [&](int32_t r, int32_t c) {
                    // Both kinds share this test, so a candidate beside either one is refused.
                    // With 12 rows it allows rows 2 to 10.
                    return r >= 2 && r < rows - 1 && PlainColour(grid, r, c) && !special(r, c) &&
                           !NearKind(grid, r, c, special);
                },
                [&](const LevelCell&) {
                    return LevelCell{kind, hole ? 0 : SnipeTargetCode(target)};
                },
                rng);
        }
        case Feature::Lock:
        case Feature::DoubleLock:
        case Feature::Mucus:
            return PlaceEach(
                grid, amount,
                [&](int32_t r, int32_t c) {
                    // The second colour is not tested, so a two-coloured bubble can be covered and
                    // keeps both colours.
                    return IsColour(grid.At(r, c).kind) && grid.At(r, c).cover == 0 && (!showcase || r >= 1);
                },
                cover(feature == Feature::Lock         ? Code(BubbleBaseType::Lock)
                      : feature == Feature::DoubleLock ? Code(BubbleBaseType::DoubleLock)
                                                       : Code(BubbleBaseType::Mucus)),
                rng);
        case Feature::Water:
        case Feature::Ice: {
            // Low on the board, where the cover can fall away with its bubble; ice, which only
            // ever leaves by falling, in the last rows, reaching higher only when they are full.
            const int32_t code =
                Code(feature == Feature::Water ? BubbleBaseType::Water : BubbleBaseType::Ice);
            auto placeFrom = [&](int32_t lowest, int32_t count) {
                return PlaceEach(
                    grid, count,
                    [&](int32_t r, int32_t c) {
                        return r >= lowest && IsColour(grid.At(r, c).kind) && grid.At(r, c).cover == 0;
                    },
                    cover(code), rng);
            };
            if (feature == Feature::Water) return placeFrom(std::max(2, rows / 2), amount);
            // With 12 rows the first pass uses rows 9 to 11. If it places 4 of 10, the second asks
            // for 6 from row 6 down; cells iced by the first fail the cover test and are not
            // counted twice.
            const int32_t placed = placeFrom(std::max(2, rows - 3), amount);
            return placed + (placed < amount ? placeFrom(std::max(2, rows - 6), amount - placed) : 0);
        }
    }
    // A feature with no case above leaves the grid as it was.
    return 0;
}

}  // namespace ZemraGame::Content
