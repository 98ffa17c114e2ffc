/*
 * Draws the win rates and star averages of the player models into one PNG. Write scans the rows
 * for the lowest and highest level, sizes the image from that span, lays down grid and axes, then
 * paints model by model: a bar inside each level's slot and a line joining the star averages. Both
 * figures share one plot height, so the top grid line means 100 % and three stars alike. Bars,
 * grid and lines end in Rect, which clips to the image.
 */
#include "tools/balance/BalanceChart.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelBuffer.h"

namespace balance {

namespace {

constexpr int kMargin = 30;
const engine::Rgba8 kBackground{255, 255, 255, 255};
const engine::Rgba8 kGrid{220, 220, 228, 255};
const engine::Rgba8 kAxis{90, 90, 100, 255};
const engine::Rgba8 kNeverWon{220, 60, 60, 255};

struct ModelColours {
    engine::Rgba8 bar;
    engine::Rgba8 stars;
};

// Any name other than casual gets blue and orange, so a further model would look the same as the
// expert.
ModelColours ColoursOf(const std::string& model) {
    if (model == "casual") return {{60, 170, 90, 255}, {150, 60, 190, 255}};
    return {{70, 130, 220, 255}, {240, 150, 30, 255}};
}

// x1 and y1 are exclusive: a bar of height 0 paints nothing.
void Rect(engine::PixelBuffer& img, int x0, int y0, int x1, int y1, engine::Rgba8 c) {
    for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
            img.Set(x, y, c);
}

void Line(engine::PixelBuffer& img, float x0, float y0, float x1, float y1, engine::Rgba8 c) {
    // One step per pixel of the longer axis leaves no gaps, and the added 1 keeps the division by
    // steps valid when both ends coincide.
    const int steps = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
        const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
        Rect(img, x - 1, y - 1, x + 2, y + 2, c);
    }
}

}  // namespace

bool BalanceChart::Write(const std::vector<ModelStats>& models, const std::filesystem::path& file) {
    // Every model's levels share one slot per level, so the bars of a level stand together; a long
    // table widens the chart so that each model's bar stays a few pixels wide.
    int32_t first = 0, last = -1;
    for (const auto& [model, stats] : models)
        for (const LevelStats& s : stats) {
            // last below first means no row was seen yet; the first row sets both, so the initial
            // 0 never counts as a level.
            if (last < first) first = last = s.level;
            first = std::min(first, s.level);
            last = std::max(last, s.level);
        }
    const int count = last < first ? 0 : static_cast<int>(last - first + 1);
    // The factor 5 / 4 makes up for bars filling only 0.8 of a slot: 400 levels and two models
    // give 60 + 3000 = 3060 px, hence a slot of 7.5 px and bars of 3 px.
    const int width =
        std::max(kWidth, 2 * kMargin + count * kMinBarWidth *
                                           std::max<int>(1, static_cast<int>(models.size())) * 5 / 4);
    engine::PixelBuffer img(width, kHeight, kBackground);
    const int plotW = width - 2 * kMargin, plotH = kHeight - 2 * kMargin;
    const int bottom = kHeight - kMargin;
    for (int q = 1; q <= 4; ++q) {
        const int y = bottom - plotH * q / 4;
        Rect(img, kMargin, y, width - kMargin, y + 1, kGrid);
    }
    Rect(img, kMargin, bottom, width - kMargin, bottom + 2, kAxis);
    Rect(img, kMargin - 2, kMargin, kMargin, bottom, kAxis);
    if (count == 0) return img.WritePng(file);
    const float slot = static_cast<float>(plotW) / static_cast<float>(count);
    const int share = std::max(1, static_cast<int>(slot * 0.8f) / std::max<int>(1, models.size()));
    for (size_t m = 0; m < models.size(); ++m) {
        const ModelColours colours = ColoursOf(models[m].first);
        bool started = false;
        float px = 0, py = 0;
        for (const LevelStats& s : models[m].second) {
            const int x = kMargin + static_cast<int>(slot * static_cast<float>(s.level - first)) +
                          share * static_cast<int>(m);
            const int h = static_cast<int>(std::lround(s.winRate * plotH));
            // A level never won still gets a visible red stub.
            if (s.unwinnable())
                Rect(img, x, bottom - 6, x + share, bottom, kNeverWon);
            else
                Rect(img, x, bottom - h, x + share, bottom, colours.bar);
            // The bars of a level fill the first 0.8 of its slot, so 0.4 puts the star point at
            // the middle of the group, at the same x for every model.
            const float cx = kMargin + slot * (static_cast<float>(s.level - first) + 0.4f);
            const float cy = static_cast<float>(bottom) - static_cast<float>(s.averageStars / 3.0 * plotH);
            if (started) Line(img, px, py, cx, cy, colours.stars);
            started = true;
            px = cx;
            py = cy;
        }
    }
    return img.WritePng(file);
}

}  // namespace balance
