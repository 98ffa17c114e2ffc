/*
 * Renders two pictures for looking over the sprites: a grid of catalogue entries with layered
 * bubbles, and a mock-up of the game screen. Both paint small canvases first, either through a
 * catalogue entry's paint function or by calling the bubble and cover painters directly, then draw
 * them onto one large canvas and convert that to pixels. Drawing order is the layering: a bubble
 * goes down before its cover, and the background before the board, bars and launcher. Nothing is
 * kept between calls.
 */
#include "tools/artgen/ContactSheet.h"

#include <algorithm>
#include <vector>

#include "tools/artgen/BubbleArt.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/CoverArt.h"
#include "tools/artgen/SpriteCatalog.h"
#include "tools/artgen/ToolArt.h"

namespace artgen {

// The prefix is tested both ways round. An entry is taken when its name starts with the prefix,
// while the composites are added when "Bubble_" itself starts with it: "" and "Bub" bring them in,
// "Bubble_3" does not. columns and cell are divisors further down, so both must be above zero.
engine::PixelBuffer ContactSheet::Make(const std::string& prefix, int cell, int columns) {
    std::vector<Canvas> items;
    for (const SpriteEntry& e : SpriteCatalog::Entries()) {
        if (e.name.rfind(prefix, 0) != 0) continue;
        Canvas c(e.width, e.height);
        e.paint(c);
        items.push_back(std::move(c));
    }
    // Composites as the board shows them.
    const bool composites = std::string("Bubble_").rfind(prefix, 0) == 0;
    const int s = SpriteCatalog::kBubbleSize;
    const float r = SpriteCatalog::kBallRadius;
    // The composites flag sits in the loop condition, so without it none of the three loops runs.
    // The cover number also serves as the colour index, giving each cover a different ball beneath
    // it.
    for (int cover = 0; composites && cover < 5; ++cover) {
        Canvas c(s, s);
        BubbleArt::Colour(c, c.Centre(), r, cover);
        const Vec2 m = c.Centre();
        switch (cover) {
            case 0:
                CoverArt::Lock(c, m, r);
                break;
            case 1:
                CoverArt::DoubleLock(c, m, r);
                break;
            case 2:
                CoverArt::Mucus(c, m, r);
                break;
            case 3:
                CoverArt::Water(c, m, r);
                break;
            default:
                CoverArt::Ice(c, m, r);
                break;
        }
        items.push_back(std::move(c));
    }
    for (int i = 0; composites && i < 6; ++i) {
        Canvas c(s, s);
        BubbleArt::Colour(c, c.Centre(), r, i);
        // The second colour is the next index, wrapping at six: ball 5 is paired with colour 0.
        BubbleArt::SecondColour(c, c.Centre(), r, (i + 1) % 6);
        items.push_back(std::move(c));
    }
    for (int i = 0; composites && i < 6; ++i) {
        Canvas c(s, s);
        BubbleArt::Snipe(c, c.Centre(), r);
        BubbleArt::SnipeTarget(c, c.Centre(), r, i);
        items.push_back(std::move(c));
    }
    // Rounds up so that a part-filled last row gets its space: 17 items in 10 columns give (17 +
    // 9) / 10 = 2 rows. With no items the result is 0 rows.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    Canvas sheet(columns * cell, rows * cell);
    sheet.Paint([&](Vec2 p) {
        const int cx = static_cast<int>(p.x) / cell, cy = static_cast<int>(p.y) / cell;
        // Alternate dark and light cells to show edges against both.
        return (cx + cy) % 2 == 0 ? Rgbaf::Bytes(52, 40, 84) : Rgbaf::Bytes(200, 205, 215);
    });
    for (size_t i = 0; i < items.size(); ++i) {
        const Canvas& c = items[i];
        // Small pictures are shown larger on a sheet of big cells, to look at their edges.
        const float fit = std::min((cell - 8.f) / c.width(), (cell - 8.f) / c.height());
        // The 8 taken off the cell leaves at least 4 pixels free on each side. A 128-pixel square
        // in a 160 cell has a fit of 1.19 but stays at 1; in a 300 cell the fit is 2.28 and the
        // scale stops at 2.
        const float scale = cell > 200 ? std::min(fit, 2.f) : std::min(fit, 1.f);
        // Column and row come from the remainder and the quotient of the index, then half of the
        // unused cell space centres the picture.
        const float x = (i % columns) * cell + (cell - c.width() * scale) * 0.5f;
        const float y = (i / columns) * cell + (cell - c.height() * scale) * 0.5f;
        sheet.Draw(c, {x, y}, scale);
    }
    return sheet.ToPixels();
}

engine::PixelBuffer ContactSheet::Board() {
    // Paints a named entry on a fresh canvas of that entry's own size. The names used here must
    // exist in the catalogue.
    auto painted = [](const std::string& name) {
        const SpriteEntry* e = SpriteCatalog::Find(name);
        Canvas c(e->width, e->height);
        e->paint(c);
        return c;
    };
    Canvas screen(1080, 1920);
    screen.Draw(painted("Bg_Game"), {0.f, 0.f}, 2.f);
    // Board: cell (row, column) centre at (60 + 96 column + 48 (row & 1), 300 + 84 row).
    const char* rows[] = {"12345612345", "2345a1234b", "34m56d1h23", "4o56123r45", "5612w4i612",
                          "61234l5612",  "1s23x56123", "23456123k",  "3456u2345",  "q2345123n45"};
    const int s = SpriteCatalog::kBubbleSize;
    // A row ends at its terminator or at its column limit, 11 on even rows and 10 on odd ones,
    // whichever comes first. The last row has 11 characters but is odd, so its final '5' is not
    // drawn.
    for (int r = 0; r < 10; ++r)
        for (int col = 0; rows[r][col] != 0 && col < 11 - (r & 1); ++col) {
            const char k = rows[r][col];
            if (k == '.') continue;
            Canvas b(s, s);
            const Vec2 m = b.Centre();
            const float rad = SpriteCatalog::kBallRadius;
            // Picks the ball colour for letters that name only a cover or a pair. The 'a' in row
            // 1, column 4 gets (3 + 4) % 6 = 1, and its second colour is 3.
            const int colour = (r * 3 + col) % 6;
            switch (k) {
                case 'm':
                    BubbleArt::Metal(b, m, rad);
                    break;
                case 'd':
                    BubbleArt::Diamond(b, m, rad);
                    break;
                case 'h':
                    BubbleArt::BlackHole(b, m, rad);
                    break;
                case 's':
                    BubbleArt::Snipe(b, m, rad);
                    BubbleArt::SnipeTarget(b, m, rad, 2);
                    break;
                case 'x':
                    BubbleArt::Colour(b, m, rad, 0);
                    BubbleArt::SecondColour(b, m, rad, 3);
                    break;
                case 'a':
                    BubbleArt::Colour(b, m, rad, colour);
                    BubbleArt::SecondColour(b, m, rad, (colour + 2) % 6);
                    break;
                case 'o':
                    BubbleArt::Colour(b, m, rad, colour);
                    CoverArt::Lock(b, m, rad);
                    break;
                case 'b':
                    BubbleArt::Colour(b, m, rad, colour);
                    CoverArt::DoubleLock(b, m, rad);
                    break;
                case 'w':
                    BubbleArt::Colour(b, m, rad, colour);
                    CoverArt::Water(b, m, rad);
                    break;
                case 'i':
                    BubbleArt::Colour(b, m, rad, colour);
                    CoverArt::Ice(b, m, rad);
                    break;
                case 'u':
                    BubbleArt::Colour(b, m, rad, colour);
                    CoverArt::Mucus(b, m, rad);
                    break;
                // Gives the same layers as 'o'. The other covers also have two letters each: b and
                // r, w and q, i and k, u and n.
                case 'l':
                    BubbleArt::Colour(b, m, rad, colour);
                    CoverArt::Lock(b, m, rad);
                    break;
                case 'k':
                    BubbleArt::Colour(b, m, rad, colour);
                    CoverArt::Ice(b, m, rad);
                    break;
                case 'n':
                    BubbleArt::Colour(b, m, rad, colour);
                    CoverArt::Mucus(b, m, rad);
                    break;
                case 'q':
                    BubbleArt::Colour(b, m, rad, colour);
                    CoverArt::Water(b, m, rad);
                    break;
                case 'r':
                    BubbleArt::Colour(b, m, rad, colour);
                    CoverArt::DoubleLock(b, m, rad);
                    break;
                // The digits '1' to '6' become colour indices 0 to 5. A new letter needs its own
                // case, or it would land here with an index far out of that range.
                default:
                    BubbleArt::Colour(b, m, rad, k - '1');
                    break;
            }
            // Row 1, column 4 lands at x = 60 + 384 + 48 = 492, y = 384. The 84 row step is close
            // to 96 * 0.866 = 83.1, the spacing of rows of touching circles.
            const Vec2 centre{60.f + 96.f * col + 48.f * (r & 1), 300.f + 84.f * r};
            screen.Draw(b, centre - Vec2{s * 0.5f, s * 0.5f});
        }
    Canvas top = painted("Ui_TopBar");
    screen.Draw(top, {0.f, 0.f}, 2.f);
    Canvas back = painted("Ui_ProgressBack"), fill = painted("Ui_ProgressFill");
    screen.Draw(back, {240.f, 150.f});
    // Cuts the bar to 60% instead of squeezing it, since the narrower canvas has no room for the
    // right-hand part. Multiplying first matters: 6 / 10 on its own is 0 in integers.
    Canvas part(fill.width() * 6 / 10, fill.height());
    part.Draw(fill, {0.f, 0.f});
    screen.Draw(part, {240.f, 150.f});
    for (int i = 0; i < 3; ++i) {
        Canvas star = painted(i < 2 ? "Ui_StarFull" : "Ui_StarEmpty");
        // The stars sit at 35%, 64% and 95% of a 600-pixel span that starts at x = 240. Taking off
        // 32 centres a star that is 64 pixels wide on screen, so the first starts at 240 + 210 -
        // 32 = 418.
        screen.Draw(star, {240.f + 600.f * (i == 0 ? 0.35f : i == 1 ? 0.64f : 0.95f) - 32.f, 140.f}, 0.5f);
    }
    screen.Draw(painted("Ui_ButtonSettings"), {950.f, 40.f});
    Canvas bottom = painted("Ui_BottomBar");
    screen.Draw(bottom, {0.f, 1520.f}, 2.f);
    Canvas dot = painted("Fx_AimDot");
    // The dots step up and to the left from (540, 1640): the first is centred at (522, 1580), the
    // last at (306, 860). The launcher is drawn afterwards and covers any dot it overlaps.
    for (int i = 1; i < 14; ++i)
        screen.Draw(dot, Vec2{540.f - 18.f * i, 1640.f - 60.f * i} - Vec2{12.f, 12.f}, 1.f, 0.9f);
    screen.Draw(painted("Ui_LauncherBase"), {430.f, 1530.f});
    screen.Draw(painted("Bubble_3"), {476.f, 1576.f});
    screen.Draw(painted("Bubble_1"), {600.f, 1640.f}, 0.6f);
    const char* tools[] = {"Tool_Bomb", "Tool_Thunder", "Tool_RainBow", "Tool_Rocket"};
    // Slots start at x = 80, 330, 580 and 830. Within a slot the icon and badge must follow the
    // slot picture, and the lock goes on top of the fourth.
    for (int i = 0; i < 4; ++i) {
        const float x = 80.f + 250.f * i;
        screen.Draw(painted("Ui_ToolSlot"), {x, 1740.f});
        screen.Draw(painted(tools[i]), {x + 16.f, 1756.f});
        screen.Draw(painted("Ui_CountBadge"), {x + 110.f, 1740.f});
        if (i == 3) screen.Draw(painted("Ui_Lock"), {x + 32.f, 1772.f});
    }
    return screen.ToPixels();
}

}  // namespace artgen
