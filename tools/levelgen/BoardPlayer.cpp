/*
 * Simulates a game on a copy of the board, one shot at a time, until the board is won or the shots
 * run out. Play asks Game for the landing cells of a colour, rates them with Value, which tries
 * the shot on a scratch copy, and commits the chosen one with Shoot. Value and Shoot both rely on
 * Group and must agree on how covers and falling work, or the player would aim for results it does
 * not get. Random choices all draw from the caller's generator, so the order of draws is part of
 * the result.
 */
#include "tools/levelgen/BoardPlayer.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "tools/levelcheck/KindCodes.h"

namespace ZemraGame::Content {

namespace {

constexpr int32_t kLauncherRows = 9;  // rows the launcher's colour draw looks at
constexpr int32_t kLowerRows = 10;    // rows in which water and ice spread
constexpr double kAverageSlip = 0.3;  // how often the average player takes a weaker cell

// Holds the state of one game. Between shots the grid ends in exactly one empty row, which
// Landings depends on, and the constructor sets that up before anything else runs.
class Game {
public:
    Game(const LevelGrid& board, LevelRandom& rng) : grid_(board), rng_(rng) { KeepFreeRowBelow(); }

    bool Won() const { return grid_.CountCounting() == 0; }
    int64_t Score() const { return score_; }

    // The launcher's draw: colours of the last rows, weighted by how long each waited.
    int32_t DrawColour() {
        const std::vector<int32_t> present = PresentColours();
        // With no colour in the rows looked at, the answer is fixed and neither the generator nor
        // the waiting counts change.
        if (present.empty()) return Code(BubbleBaseType::Red);
        std::vector<int64_t> weights;
        int64_t total = 0;
        for (int32_t colour : present) {
            const int32_t p = power_[colour];
            // A count of 0 weighs the same as 1, so a colour just drawn can come again. Counts 0
            // and 3 give weights 100 and 300; a pick of 150 passes the first, leaves 50 and lands
            // on the second.
            weights.push_back(100 * std::max(1, p));
            total += weights.back();
        }
        // Every present colour ages by one, then the drawn one goes back to 0. Colours not present
        // keep their count until they return.
        for (int32_t colour : present)
            ++power_[colour];
        int64_t pick = rng_.Range(0, static_cast<int32_t>(total - 1));
        for (size_t i = 0; i < present.size(); ++i) {
            if (pick < weights[i]) {
                power_[present[i]] = 0;
                return present[i];
            }
            pick -= weights[i];
        }
        return present.back();
    }

    // Free cells a shot of `colour` can come to rest in safely.
    std::vector<CellPos> Landings(int32_t colour) const {
        // The board always keeps a free row below, so the flood starts from all of it.
        const std::vector<std::vector<bool>> open = grid_.OpenFromBelow();
        std::vector<CellPos> out;
        for (int32_t r = 0; r < grid_.Rows(); ++r) {
            for (int32_t c = 0; c < LevelGrid::Width(r); ++c) {
                if (!open[r][c]) continue;
                // Row 0 needs no neighbour, because a bubble there hangs from the top by itself.
                bool touches = r == 0;
                bool danger = false;
                for (const auto& [nr, nc] : grid_.Neighbours(r, c)) {
                    const LevelCell& n = grid_.At(nr, nc);
                    touches = touches || !n.Empty();
                    // Cells beside a black hole, or beside a snipe whose target is this colour,
                    // are left out altogether rather than rated low.
                    danger = danger || n.kind == Code(BubbleBaseType::BlackHole) ||
                             (n.kind == Code(BubbleBaseType::Snipe) && n.second == SnipeTargetCode(colour));
                }
                if (touches && !danger) out.emplace_back(r, c);
            }
        }
        return out;
    }

    // What a shot of `colour` at `cell` is worth: bubbles cleared, covers stripped, and a little
    // for building a group.
    double Value(CellPos cell, int32_t colour) {
        const std::vector<CellPos> group = Group(cell, colour);
        // The group includes the shot itself, so a shot with no match is worth 0 and one joined to
        // a single bubble 0.1. Play uses a value above 0 as the sign that a cell touches its
        // colour.
        if (group.size() < 3) return 0.1 * static_cast<double>(group.size() - 1);
        LevelGrid after = grid_;
        // The shot is placed without a cover, so it is rated as a cleared bubble along with the
        // rest of its group.
        after.At(cell.first, cell.second) = LevelCell{colour};
        double value = 0.0;
        for (const auto& [r, c] : group) {
            LevelCell& m = after.At(r, c);
            if (m.cover == 0) {
                value += Counts(m.kind) ? 1.0 : 0.2;
                m = LevelCell{};
            } else if (m.cover != Code(BubbleBaseType::Ice)) {
                // Stripping a lock earns less than a pop, and a double lock loses one layer per
                // shot. Iced members add nothing and stay as they are.
                value += 0.4;
                m.cover = m.cover == Code(BubbleBaseType::DoubleLock) ? Code(BubbleBaseType::Lock) : 0;
            }
        }
        // Support is worked out after the pops, so this loop finds the bubbles that lost their
        // hold through them.
        const auto held = after.HangingFromTop();
        for (int32_t r = 0; r < after.Rows(); ++r)
            for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
                if (!after.At(r, c).Empty() && !held[r][c]) value += Counts(after.At(r, c).kind) ? 1.0 : 0.3;
        return value;
    }

    void Shoot(CellPos cell, int32_t colour) {
        const std::vector<CellPos> group = Group(cell, colour);
        grid_.At(cell.first, cell.second) = LevelCell{colour};
        bool matched = false;
        // Size alone decides a match, covered members included, so a shot that merely strips
        // covers still counts as matched and holds back Spread.
        if (group.size() >= 3) {
            matched = true;
            int32_t popped = 0;
            for (const auto& [r, c] : group) {
                LevelCell& m = grid_.At(r, c);
                if (m.cover == 0) {
                    m = LevelCell{};
                    ++popped;
                } else if (m.cover == Code(BubbleBaseType::DoubleLock)) {
                    m.cover = Code(BubbleBaseType::Lock);
                } else if (m.cover != Code(BubbleBaseType::Ice)) {
                    m.cover = 0;
                }
            }
            // Only bubbles that really popped score, the shot among them: 3 give 5 * 3 * 2 = 30
            // and 5 give 100. A shot between two locked bubbles pops alone and scores 0.
            score_ += 5 * popped * (popped - 1);
            const auto held = grid_.HangingFromTop();
            int32_t fallen = 0;
            for (int32_t r = 0; r < grid_.Rows(); ++r)
                for (int32_t c = 0; c < LevelGrid::Width(r); ++c)
                    if (!grid_.At(r, c).Empty() && !held[r][c]) {
                        // The support map was computed before this loop, so clearing cells here
                        // does not affect which others fall.
                        grid_.At(r, c) = LevelCell{};
                        ++fallen;
                    }
            score_ += 100 * fallen;
        }
        if (!matched) Spread();
        // The shot may have landed in the free row, or falls may have emptied several, so the
        // spare row is rebuilt after each shot.
        KeepFreeRowBelow();
    }

    // What the won board still holds is cleared at 100 a bubble.
    void EndClear() { score_ += 100 * grid_.CountOccupied(); }

private:
    bool Matches(int32_t colour, const LevelCell& cell) const {
        // A bubble with a double colour matches through either of its two colours. The test for 0
        // keeps a bubble without a second colour from matching through that field.
        return cell.kind == colour || (cell.second != 0 && cell.second == DoublePartner(colour));
    }

    // Collects the shot and the matching bubbles joined to it, without changing the board. The
    // cell comes first in the result, and the grid need not hold the shot yet.
    std::vector<CellPos> Group(CellPos cell, int32_t colour) const {
        std::vector<CellPos> group{cell};
        const auto around = grid_.Neighbours(cell.first, cell.second);
        bool mucus = false;
        bool clean = false;
        for (const auto& [r, c] : around) {
            const LevelCell& n = grid_.At(r, c);
            if (n.Empty()) continue;
            mucus = mucus || n.cover == Code(BubbleBaseType::Mucus);
            clean = clean || (n.cover != Code(BubbleBaseType::Mucus) && Matches(colour, n));
        }
        // Touching mucus leaves the shot on its own unless a matching neighbour without mucus is
        // there too. With such a neighbour the flood below also takes in matching bubbles under
        // mucus.
        if (mucus && !clean) return group;
        std::vector<std::vector<bool>> seen(static_cast<size_t>(grid_.Rows()));
        for (int32_t r = 0; r < grid_.Rows(); ++r)
            seen[r].assign(LevelGrid::Width(r), false);
        seen[cell.first][cell.second] = true;
        // The vector doubles as the queue and grows while it is walked, hence the index instead of
        // iterators. Each cell is compared with the shot's colour, so a double-colour bubble does
        // not carry the group on into its other colour.
        for (size_t i = 0; i < group.size(); ++i) {
            for (const auto& [r, c] : grid_.Neighbours(group[i].first, group[i].second)) {
                if (seen[r][c] || grid_.At(r, c).Empty() || !Matches(colour, grid_.At(r, c))) continue;
                seen[r][c] = true;
                group.emplace_back(r, c);
            }
        }
        return group;
    }

    std::vector<int32_t> PresentColours() const {
        std::vector<int32_t> out;
        const int32_t used = grid_.UsedRows();
        // The window is counted up from the lowest occupied row: with 14 used rows it covers rows
        // 5 to 13.
        for (int32_t r = std::max(0, used - kLauncherRows); r < used; ++r)
            for (int32_t c = 0; c < LevelGrid::Width(r); ++c) {
                const int32_t k = grid_.At(r, c).kind;
                if (IsColour(k) && std::find(out.begin(), out.end(), k) == out.end()) out.push_back(k);
            }
        return out;
    }

    // Water and ice creep after a shot that matched nothing: each source takes its first
    // uncovered colour neighbour (left, right, then above, then below).
    void Spread() {
        const int32_t used = grid_.UsedRows();
        const int32_t first = std::max(0, used - kLowerRows);
        // Targets are gathered first and applied afterwards, so a cover laid in this turn does not
        // spread again in the same turn.
        std::vector<std::pair<CellPos, int32_t>> targets;
        for (int32_t r = first; r < used; ++r) {
            for (int32_t c = 0; c < LevelGrid::Width(r); ++c) {
                const int32_t cover = grid_.At(r, c).cover;
                if (cover != Code(BubbleBaseType::Water) && cover != Code(BubbleBaseType::Ice)) continue;
                const int32_t cc = c + (r & 1);
                // Neighbours lists the upper cells first, so the order is spelled out here; the
                // first suitable cell ends the search for its source.
                const std::array<CellPos, 6> order = {
                    {{r, c - 1}, {r, c + 1}, {r - 1, cc - 1}, {r - 1, cc}, {r + 1, cc - 1}, {r + 1, cc}}};
                for (const auto& [nr, nc] : order) {
                    if (nr < first || nr >= used || !grid_.Contains(nr, nc)) continue;
                    const LevelCell& n = grid_.At(nr, nc);
                    if (!IsColour(n.kind) || n.cover == Code(BubbleBaseType::Water) ||
                        n.cover == Code(BubbleBaseType::Ice))
                        continue;
                    targets.push_back({{nr, nc}, cover});
                    break;
                }
            }
        }
        // When two sources chose the same cell, the later one in row order sets its cover.
        for (const auto& [cell, cover] : targets)
            grid_.At(cell.first, cell.second).cover = cover;
    }

    // Trimming before adding leaves exactly one empty row however many there were, and even a
    // cleared board keeps one row to shoot into.
    void KeepFreeRowBelow() {
        grid_.TrimBottom();
        grid_.AddRows(1);
    }

    LevelGrid grid_;
    LevelRandom& rng_;
    // Draws each colour has waited through while present, reset when it is drawn.
    std::map<int32_t, int32_t> power_;
    int64_t score_ = 0;
};

}  // namespace

// Each pass uses up one shot, even a wasted one, so the loop ends at shotLimit at the latest.
PlayResult BoardPlayer::Play(const LevelGrid& board, Skill skill, int32_t shotLimit, LevelRandom& rng) {
    Game game(board, rng);
    PlayResult result;
    int32_t current = game.DrawColour();
    int32_t next = game.DrawColour();
    while (!game.Won() && result.shots < shotLimit) {
        CellPos bestCell{-1, -1};
        // Ratings start at 0, so the first landing cell beats this, and a bestCell still at -1
        // means there was none.
        double best = -1.0;
        bool useNext = false;
        // Two launcher bubbles of one colour would give the same ratings twice, so the second look
        // is skipped.
        const int32_t options = skill == Skill::Good && next != current ? 2 : 1;
        for (int32_t o = 0; o < options; ++o) {
            const int32_t colour = o == 0 ? current : next;
            for (const CellPos& cell : game.Landings(colour)) {
                // Lower cells first on a tie: they keep the board open.
                const double v = game.Value(cell, colour) + 0.001 * cell.first;
                // The strict comparison keeps the earlier find on an exact tie, which favours the
                // current bubble over the next.
                if (v > best) {
                    best = v;
                    bestCell = cell;
                    useNext = o == 1;
                }
            }
        }
        // The skill is tested first, so the good player does not spend a random draw here.
        if (skill == Skill::Average && rng.Chance(kAverageSlip)) {
            // A loose aim: some cell next to its colour, or any cell when there is none.
            std::vector<CellPos> near;
            const auto cells = game.Landings(current);
            for (const CellPos& cell : cells)
                if (game.Value(cell, current) > 0.0) near.push_back(cell);
            const auto& pool = near.empty() ? cells : near;
            if (!pool.empty()) {
                bestCell = rng.Pick(pool);
                useNext = false;
            }
        }
        ++result.shots;
        if (bestCell.first < 0) {
            current = next;  // nowhere to go: the bubble is wasted
            next = game.DrawColour();
            continue;
        }
        // After the swap the unused bubble sits in next and moves up below. With red current and
        // blue next, taking blue shoots blue and leaves red as the following shot.
        if (useNext) std::swap(current, next);
        game.Shoot(bestCell, current);
        current = next;
        // Drawing after the shot lets the new bubble follow the colours left on the changed board.
        next = game.DrawColour();
    }
    // Asked again because the last allowed shot may have won the game.
    result.won = game.Won();
    if (result.won) game.EndClear();
    result.playScore = game.Score();
    return result;
}

}  // namespace ZemraGame::Content
