/*
 * Checks level configurations and returns the problems as a list of messages instead of stopping
 * at the first. CheckLevel tests the raster's size, decodes it into a LevelGrid, runs the padding,
 * layout and reachability checks on it, and then checks the plain numbers; a Faults object gathers
 * the messages under one level number. CheckTable runs that for each level in order, then decodes
 * the layouts into a list parallel to the table for the rules that compare levels. Index i in
 * either list is level i + 1, and level 0 marks a fault of the table as a whole.
 */
#include "tools/levelcheck/LevelCheck.h"

#include <algorithm>
#include <set>

#include "src/config/DataConfigFormat.h"
#include "tools/levelcheck/BoardReading.h"
#include "tools/levelcheck/KindCodes.h"
#include "tools/levelcheck/KindIntroduction.h"
#include "tools/levelcheck/LevelGrid.h"

namespace ZemraGame::Content {

namespace {

// Row and column of the two bubbles the level-1 guide sweeps between.
constexpr int32_t kGuideRow = 8;
// Row 8 is even and so has 11 cells, which makes columns 0 and 10 its two ends.
constexpr int32_t kGuideLeftColumn = 0;
constexpr int32_t kGuideRightColumn = 10;

// The early road: levels before this one must show the game's variety.
constexpr int32_t kEarlyRoad = 20;
constexpr int32_t kFirstColours = 3;  // levels 1 to kFirstLevels show at most this many colours
constexpr int32_t kFirstLevels = 3;
constexpr int32_t kGentleColours = 4;  // before kGentleEnd
constexpr int32_t kGentleEnd = 10;
constexpr int32_t kFullColours = 5;  // shown by kFullLevels of the levels from kGentleEnd on
// Counted over levels 10 to 19, so four of those ten have to show five colours or more.
constexpr int32_t kFullLevels = 4;
constexpr int32_t kBigDrop = 10;  // bubbles a small pop drops on a shape built for drops
constexpr int32_t kDropLevels = 3;

// Positions are zero-based, matching the indices of LevelGrid.
std::string Where(int32_t r, int32_t c) {
    return "row " + std::to_string(r) + " column " + std::to_string(c);
}

// Stamps the same level number on each message, so the cell and layout checks need not know which
// level they work on.
class Faults {
public:
    explicit Faults(int32_t level) : level_(level) {}
    void Add(std::string message) { out_.push_back(LevelFault{level_, std::move(message)}); }
    // Moves the list out, so this comes last, once all checks have added their messages.
    std::vector<LevelFault> Take() { return std::move(out_); }

private:
    int32_t level_;
    std::vector<LevelFault> out_;
};

void CheckCell(const LevelCell& cell, int32_t r, int32_t c, Faults& faults) {
    const std::string at = Where(r, c);
    // The later branches choose their rules by kind, so an unknown code ends the check of this
    // cell after one message.
    if (!IsKind(cell.kind)) {
        faults.Add(at + ": kind code " + std::to_string(cell.kind) + " is not a kind");
        return;
    }
    if (cell.unused != 0)
        faults.Add(at + ": unused raster value " + std::to_string(cell.unused) + " is not 0");
    // An empty cell has no colour or special kind to judge the other layers by, so anything left
    // in them is a single fault.
    if (cell.Empty()) {
        if (cell.second != 0 || cell.cover != 0)
            faults.Add(at + ": empty cell carries a second layer or cover");
        return;
    }
    if (IsColour(cell.kind)) {
        // Zero means no second colour and passes. The repeat test turns the code back into a
        // colour: 105 stands for colour 1, so it is a fault on a bubble of kind 1 but fine on kind
        // 2.
        if (cell.second != 0 && !IsDoubleColour(cell.second))
            faults.Add(at + ": second layer " + std::to_string(cell.second) + " is not a double colour");
        else if (cell.second != 0 && DoubleColourOf(cell.second) == cell.kind)
            faults.Add(at + ": double colour repeats the bubble's own colour");
    } else if (cell.kind == Code(BubbleBaseType::Snipe)) {
        // Zero is not a target code either, so a snipe with no second layer is caught here too.
        if (!IsSnipeTarget(cell.second))
            faults.Add(at + ": snipe without a target colour (second layer " + std::to_string(cell.second) +
                       ")");
    } else if (cell.second != 0) {
        faults.Add(at + ": kind " + std::to_string(cell.kind) + " takes no second layer");
    }
    // The tests are chained, so a cell gets at most one cover message. Ice is refused in row 0
    // because an iced bubble cannot be popped and has to fall, and row 0 is what everything else
    // hangs from.
    if (cell.cover != 0) {
        if (!IsCover(cell.cover))
            faults.Add(at + ": cover code " + std::to_string(cell.cover) + " is not a cover");
        else if (!IsColour(cell.kind))
            faults.Add(at + ": cover on kind " + std::to_string(cell.kind) +
                       ", covers go on colour bubbles only");
        else if (cell.cover == Code(BubbleBaseType::Ice) && r == 0)
            faults.Add(at + ": ice in row 0 can never leave the board");
    }
}

// `rows` must be the number of whole rows in `data`, since nothing here checks the bounds.
void CheckPadding(const std::vector<int32_t>& data, int32_t rows, Faults& faults) {
    for (int32_t r = 1; r < rows; r += 2) {
        const std::size_t base = static_cast<std::size_t>(r) * LevelGrid::kRowInts;
        // A board row is two raster lines of 22 integers. The ten cells of an odd row start one
        // integer in and fill columns 1 to 20, leaving both ends of each line unused. For row 1
        // that means indices 44, 65, 66 and 87. Even rows have 11 cells and no padding.
        for (std::size_t offset : {std::size_t{0}, std::size_t{21}, std::size_t{22}, std::size_t{43}}) {
            if (data[base + offset] != 0)
                faults.Add("odd row " + std::to_string(r) + ": padding at raster column " +
                           std::to_string(offset % 22) + " holds " + std::to_string(data[base + offset]));
        }
    }
}

void CheckLayout(const LevelGrid& grid, Faults& faults) {
    bool water = false;
    bool ice = false;
    for (int32_t r = 0; r < grid.Rows(); ++r) {
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c) {
            const LevelCell& cell = grid.At(r, c);
            CheckCell(cell, r, c, faults);
            // Collected over the whole grid, because the two may stand far apart and the clash is
            // reported once for the level.
            water = water || HasFeature(cell, Feature::Water);
            ice = ice || HasFeature(cell, Feature::Ice);
        }
    }
    if (water && ice) faults.Add("water and ice in one level");
    if (grid.CountCounting() == 0) faults.Add("no colour bubble to clear");
    // Hanging is worked out once for the grid, then each loose bubble gets its own message, so one
    // missing support can produce several.
    const auto hanging = grid.HangingFromTop();
    for (int32_t r = 0; r < grid.Rows(); ++r)
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
            if (!grid.At(r, c).Empty() && !hanging[r][c])
                faults.Add(Where(r, c) + ": bubble does not hang from the top row");
}

// Shots come from below: a bubble that counts must be reachable through empty cells and bubbles
// that can be popped, or no shot can ever dig down to it. Specials and iced bubbles count as walls
// (they can fall away, but a level should not rely on that).
void CheckReachable(const LevelGrid& grid, Faults& faults) {
    // Walls are skipped in the loop below because the search does not pass through them; reporting
    // them would flag each special bubble.
    const auto reachable = grid.ReachableFromBelow();
    for (int32_t r = 0; r < grid.Rows(); ++r)
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
            if (!grid.At(r, c).Empty() && !LevelGrid::IsWall(grid.At(r, c)) && !reachable[r][c])
                faults.Add(Where(r, c) + ": bubble is walled in by special bubbles, no shot can reach it");
}

void CheckNumbers(const Games::BubbleLevelCFG& cfg, Faults& faults) {
    if (cfg.levelID <= 0) faults.Add("levelID " + std::to_string(cfg.levelID) + " is not positive");
    // The size is tested first because the other branch reads entries 0 to 2.
    if (cfg.targetScore.size() != 3) {
        faults.Add("targetScore holds " + std::to_string(cfg.targetScore.size()) + " entries, not 3");
    } else {
        // Only the first score is compared with zero: with a strictly ascending list the other two
        // are then positive as well. Equal neighbours such as 100, 100, 300 fail.
        if (cfg.targetScore[0] <= 0)
            faults.Add("targetScore starts at " + std::to_string(cfg.targetScore[0]));
        if (!(cfg.targetScore[0] < cfg.targetScore[1] && cfg.targetScore[1] < cfg.targetScore[2]))
            faults.Add("targetScore is not ascending");
    }
    if (cfg.setlevelShootCount <= 0)
        faults.Add("setlevelShootCount " + std::to_string(cfg.setlevelShootCount) + " is not positive");
    if (cfg.setlevelShootCount > kMaxLevelShots)
        faults.Add("setlevelShootCount " + std::to_string(cfg.setlevelShootCount) +
                   " is more than the game takes (" + std::to_string(kMaxLevelShots) + ")");
    // An empty list passes; only the entries present are tested.
    for (int32_t colour : cfg.setShootBubbleTypeID)
        if (!IsColour(colour)) faults.Add("launcher colour " + std::to_string(colour) + " is not a colour");
}

// Variety before kEarlyRoad: colours rise from three to five, some shapes reward a drop, and at
// least one level asks for a shot off the wall.
void CheckEarlyRoad(const std::vector<LevelGrid>& grids, std::vector<LevelFault>& out) {
    // Reads grids[0] to grids[18], so the caller must supply at least 19. Limits on a single level
    // are reported under its number, while the totals are judged after the loop and reported under
    // level 0.
    int32_t fullLevels = 0, dropLevels = 0;
    bool bank = false;
    for (int32_t i = 0; i < kEarlyRoad - 1; ++i) {
        const int32_t level = i + 1;
        const int32_t colours = BoardReading::Colours(grids[i]);
        if (level >= kGentleEnd && colours >= kFullColours) ++fullLevels;
        if (level <= kFirstLevels && colours > kFirstColours)
            out.push_back({level, "shows " + std::to_string(colours) + " colours; the first levels show " +
                                      std::to_string(kFirstColours) + " at most"});
        // Levels 1 to 3 fall under both colour limits: level 2 with five colours gets two
        // messages, with four colours only the first.
        if (level < kGentleEnd && colours > kGentleColours)
            out.push_back({level, "shows " + std::to_string(colours) + " colours; levels before " +
                                      std::to_string(kGentleEnd) + " show " + std::to_string(kGentleColours) +
                                      " at most"});
        if (BoardReading::LargestDrop(grids[i]) >= kBigDrop) ++dropLevels;
        // Once one level qualifies, the short circuit spares the remaining levels the full sweep
        // of aim angles.
        bank = bank || BoardReading::NeedsBankShot(grids[i]);
    }
    const std::string early = "levels 1 to " + std::to_string(kEarlyRoad - 1);
    if (fullLevels < kFullLevels)
        out.push_back({0, "levels " + std::to_string(kGentleEnd) + " to " + std::to_string(kEarlyRoad - 1) +
                              ": " + std::to_string(fullLevels) + " show " + std::to_string(kFullColours) +
                              " colours, " + std::to_string(kFullLevels) + " should"});
    if (dropLevels < kDropLevels)
        out.push_back({0, early + ": only " + std::to_string(dropLevels) + " levels let a small pop drop " +
                              std::to_string(kBigDrop) + " bubbles, " + std::to_string(kDropLevels) +
                              " are needed"});
    if (!bank) out.push_back({0, early + ": no level asks for a bank shot"});
}

}  // namespace

std::string LevelFault::ToString() const {
    return (level > 0 ? "level " + std::to_string(level) : std::string("table")) + ": " + message;
}

std::vector<LevelFault> LevelCheck::CheckLevel(const Games::BubbleLevelCFG& cfg, int32_t levelNumber) {
    Faults faults(levelNumber);
    const auto size = cfg.bubbleData.size();
    // Neither fault ends the check. A length of 90 is reported, and its two whole rows are still
    // examined without the last two integers.
    if (size == 0) {
        faults.Add("layout is empty");
    } else if (size % LevelGrid::kRowInts != 0) {
        faults.Add("layout length " + std::to_string(size) + " is not a multiple of 44");
    }
    // The game refuses larger levels unopened; so does the check, before decoding them.
    if (size / LevelGrid::kRowInts > static_cast<size_t>(kMaxLevelRows)) {
        faults.Add("layout has " + std::to_string(size / LevelGrid::kRowInts) +
                   " rows, more than the game opens (" + std::to_string(kMaxLevelRows) + ")");
        // The numbers do not depend on the layout, so they are checked even when the raster is
        // turned down for its size.
        CheckNumbers(cfg, faults);
        return faults.Take();
    }
    const LevelGrid grid = LevelGrid::FromBubbleData(cfg.bubbleData);
    // With fewer than 44 integers there is no whole row; the length fault above already covers
    // that, and only the numbers remain to be checked.
    if (grid.Rows() > 0) {
        CheckPadding(cfg.bubbleData, grid.Rows(), faults);
        CheckLayout(grid, faults);
        CheckReachable(grid, faults);
    }
    CheckNumbers(cfg, faults);
    return faults.Take();
}

std::vector<LevelFault> LevelCheck::CheckTable(const std::vector<Games::BubbleLevelCFG>& levels,
                                               int32_t minLevels) {
    std::vector<LevelFault> out;
    const auto count = static_cast<int32_t>(levels.size());
    if (count < minLevels)
        out.push_back({0, "holds " + std::to_string(count) + " levels, at least " +
                              std::to_string(minLevels) + " are needed"});

    std::set<int32_t> ids;
    for (int32_t i = 0; i < count; ++i) {
        // Faults are numbered by position in the table, not by levelID, which may itself be wrong
        // or repeated.
        auto faults = CheckLevel(levels[i], i + 1);
        out.insert(out.end(), faults.begin(), faults.end());
        // Ids of zero or below are already reported by CheckNumbers and stay out of the set, so
        // they do not count as duplicates too. When three levels share an id, the second and third
        // are each reported.
        if (levels[i].levelID > 0 && !ids.insert(levels[i].levelID).second)
            out.push_back(
                {i + 1, "levelID " + std::to_string(levels[i].levelID) + " is used by an earlier level"});
    }

    std::vector<LevelGrid> grids;
    grids.reserve(levels.size());
    for (const auto& cfg : levels)
        grids.push_back(LevelGrid::FromBubbleData(cfg.bubbleData));

    if (count >= 1) {
        for (int32_t column : {kGuideLeftColumn, kGuideRightColumn}) {
            // Contains comes first because level 1 may have fewer than nine rows, and At does not
            // check its bounds.
            if (!grids[0].Contains(kGuideRow, column) || grids[0].At(kGuideRow, column).Empty())
                out.push_back({1, "the guide needs a bubble at " + Where(kGuideRow, column)});
        }
    }

    // A table with fewer than 19 levels skips these rules, because CheckEarlyRoad indexes that
    // many grids.
    if (count >= kEarlyRoad - 1) CheckEarlyRoad(grids, out);

    for (const KindIntroduction& intro : kKindIntroductions) {
        // The count test guards the index: a kind introduced beyond the end of the table is not
        // reported as missing.
        if (intro.level <= count && CountFeature(grids[intro.level - 1], intro.feature) == 0)
            out.push_back({intro.level, "introduces " + std::string(intro.name) + " but holds none"});
        // Covers the levels before the introduction, cut off at the table's end. For an
        // introduction at level 12, i runs from 0 to 10, or from 0 to 4 when the table holds five
        // levels.
        for (int32_t i = 0; i < std::min(count, intro.level - 1); ++i) {
            if (CountFeature(grids[i], intro.feature) > 0)
                out.push_back({i + 1, "holds " + std::string(intro.name) +
                                          " before its introduction at level " +
                                          std::to_string(intro.level)});
        }
    }
    return out;
}

}  // namespace ZemraGame::Content
