#include "tools/levelgen/LevelShape.h"

#include <algorithm>
#include <cmath>

namespace ZemraGame::Content {

namespace {

// Vertical distance between rows in half-cell units (84 / 48).
constexpr double kRowHeight = 1.75;

struct ShapeParams {
    int32_t rows;
    double mid;  // middle row
    int32_t a;   // small integer variations drawn per level
    int32_t b;
    double phase;
};

bool Inside(ShapeKind kind, int32_t r, double dx, const ShapeParams& p) {
    const int32_t rows = p.rows;
    const double t = rows > 1 ? static_cast<double>(r) / (rows - 1) : 0.0;
    switch (kind) {
        case ShapeKind::Full:
            return true;
        case ShapeKind::Funnel:
            return dx <= 10.5 - t * (8.0 + p.a);
        case ShapeKind::Pyramid:
            return dx <= 1.5 + p.a * 0.5 + t * 9.0;
        case ShapeKind::Diamond:
            return dx <= 10.5 - std::abs(r - p.mid) * (9.5 / std::max(1.0, p.mid));
        case ShapeKind::Hourglass:
            // The lower bulb stays well clear of the walls: a full-width bottom row would hide the
            // neck that the whole bulb hangs from, and a shot banked off a wall must fit past it.
            if (r <= p.mid) return dx <= 2.5 + (p.mid - r) * (8.0 / std::max(1.0, p.mid));
            return dx <= 2.5 + (r - p.mid) * (3.0 / std::max(1.0, rows - 1 - p.mid));
        case ShapeKind::Pillars: {
            if (r < 2) return true;
            const int32_t width = 2 + p.a % 2;  // pillar and gap width in half cells
            const int32_t band = static_cast<int32_t>(dx + 0.5) / (width + 1);
            if (band % 2 != 0) return false;
            // Inner pillars run deeper than outer ones, or the other way round.
            const int32_t depth = p.b % 2 == 0 ? rows - band : rows - (4 - std::min(band, 4));
            return r < std::max(3, depth);
        }
        case ShapeKind::Ring: {
            const double cy = (rows - 1) * kRowHeight / 2.0;
            const double dy = r * kRowHeight - cy;
            const double d = std::sqrt(dx * dx + dy * dy);
            const double outer = std::min(10.5, cy + 1.0);
            return r == 0 || (d <= outer && d >= outer - 3.5 - p.a * 0.5);
        }
        case ShapeKind::Heart: {
            const double u = dx / 9.5 * 1.15;
            const double v = 1.15 - t * 2.45;
            const double q = u * u + v * v - 1.0;
            return q * q * q - u * u * v * v * v <= 0.0 || r == 0;
        }
        case ShapeKind::Chevrons: {
            if (r < 1) return true;
            const int32_t s = static_cast<int32_t>(r + dx / 2.0 + p.a);
            return s % 4 != 3;
        }
        case ShapeKind::Honeycomb: {
            if (r % 3 != 2) return true;
            const int32_t cell = static_cast<int32_t>(dx / 2.0 + 0.5) + r / 3 + p.a;
            return cell % 3 != 0;
        }
        case ShapeKind::Gate:
            return r < 2 || dx >= 6.5 - p.a * 0.5 || (dx <= 1.5 && r < rows - 2 - p.b % 3);
        case ShapeKind::Fringe: {
            if (r < 3) return true;
            const int32_t strand = static_cast<int32_t>(dx + 0.5) / 2;
            if ((strand + p.a) % 2 != 0) return false;
            const int32_t length = (p.b % 2 == 0) ? rows - strand / 2 : rows - (5 - strand) / 2;
            return r < length;
        }
        case ShapeKind::Waves:
            return dx <= 6.0 + 4.0 * std::sin(r * 0.85 + p.phase);
        case ShapeKind::Cross:
            return r < 2 || dx <= 2.5 + p.a % 2 || std::abs(r - p.mid) <= 1.0;
        case ShapeKind::Chandelier: {
            if (r < 2) return true;
            // A long centre stem and two shorter side stems, each ending in a blob.
            const int32_t stem = 2 + p.b % 2;
            const double side = 8.0;
            auto hangs = [&](double x, int32_t length, double radius) {
                const double blobRow = 2 + length + 1.5;
                const double d = std::hypot(dx - x, (r - blobRow) * kRowHeight);
                return (r < 2 + length && std::abs(dx - x) <= 1.0) || (r >= 2 + length && d <= radius);
            };
            return hangs(0.0, stem + 1, 3.0 + 0.2 * (p.a % 2)) || hangs(side, stem - 1, 2.2);
        }
        case ShapeKind::Bridge: {
            if (r < 2) return true;
            const int32_t span = 4 + p.b % 2;  // first row of the span
            const double leg = 7.0 + p.a % 2;
            if (r < span) return std::abs(dx - leg) <= 1.0;
            if (r < span + 2) return dx <= leg + 1.0;
            return dx <= 4.5 - (r - span - 2) * 0.9;
        }
        case ShapeKind::Count:
            break;
    }
    return true;
}

// The upper neighbour of a cell that stays nearest its own column (and the board's middle on a tie).
CellPos UpperStep(int32_t r, int32_t c) {
    const int32_t cc = c + (r & 1);
    const CellPos left{r - 1, cc - 1};
    const CellPos right{r - 1, cc};
    const int32_t x = LevelGrid::HalfX(r, c);
    if (left.second < 0) return right;
    if (right.second >= LevelGrid::Width(r - 1)) return left;
    return x >= 10 ? left : right;
}

}  // namespace

std::string_view ShapeName(ShapeKind kind) {
    constexpr std::string_view names[] = {
        "full",     "funnel",    "pyramid", "diamond", "hourglass", "pillars", "ring",       "heart",
        "chevrons", "honeycomb", "gate",    "fringe",  "waves",     "cross",   "chandelier", "bridge"};
    const auto i = static_cast<std::size_t>(kind);
    return i < std::size(names) ? names[i] : "?";
}

LevelGrid LevelShape::Make(ShapeKind kind, int32_t rows, LevelRandom& rng) {
    ShapeParams p{rows, (rows - 1) / 2.0, rng.Range(0, 3), rng.Range(0, 5), rng.Unit() * 6.28};
    LevelGrid grid(rows);
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c) {
            const double dx = std::abs(LevelGrid::HalfX(r, c) - 10);
            if (Inside(kind, r, dx, p)) grid.At(r, c).kind = 1;
        }
    }
    // Every outline keeps a ceiling of at least a few cells.
    for (int32_t c = 4; c <= 6; ++c)
        if (grid.At(0, c).Empty()) grid.At(0, c).kind = 1;
    Connect(grid);
    grid.TrimBottom();
    return grid;
}

void LevelShape::Connect(LevelGrid& grid) {
    for (;;) {
        const auto hanging = grid.HangingFromTop();
        CellPos loose{-1, -1};
        for (int32_t r = 0; r < grid.Rows() && loose.first < 0; ++r)
            for (int32_t c = 0; c < LevelGrid::Width(r) && loose.first < 0; ++c)
                if (!grid.At(r, c).Empty() && !hanging[r][c]) loose = {r, c};
        if (loose.first < 0) return;
        // Climb from the loose group's top cell until an attached cell or the ceiling is met.
        auto [r, c] = loose;
        while (r > 0) {
            const CellPos up = UpperStep(r, c);
            const bool attached = !grid.At(up.first, up.second).Empty() && hanging[up.first][up.second];
            grid.SetMirrored(up.first, up.second, grid.At(r, c));
            if (attached) break;
            r = up.first;
            c = up.second;
        }
        grid.SetMirrored(loose.first, loose.second, grid.At(loose.first, loose.second));
    }
}

}  // namespace ZemraGame::Content
