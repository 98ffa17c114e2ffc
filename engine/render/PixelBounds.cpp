/*
 * Turns design-unit rectangles into half-open pixel ranges held inside the output, rounding
 * outwards for regions and to the nearest pixel for clips.
 */
#include "engine/render/PixelBounds.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Ranges that do not overlap come out with an end before their start, which empty() reports.
PixelBounds PixelBounds::Intersect(const PixelBounds& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
}

PixelBounds RegionPixels(const Letterbox& letterbox, const Rect& region, int width, int height) {
    // Design y points up, so the top-left pixel corner comes from the larger y.
    const Vector2 tl = letterbox.DesignToWindow({region.x, region.y + region.height});
    const Vector2 br = letterbox.DesignToWindow({region.x + region.width, region.y});
    // Edges at 10.4 and 20.1 give pixels 10 up to 21, so partly covered pixels are included.
    return {std::max(static_cast<int>(std::floor(tl.x)), 0), std::max(static_cast<int>(std::floor(tl.y)), 0),
            std::min(static_cast<int>(std::ceil(br.x)), width),
            std::min(static_cast<int>(std::ceil(br.y)), height)};
}

PixelBounds ClipPixels(const Letterbox& letterbox, const ClipRect& clip, int width, int height) {
    const Rect vp = letterbox.viewport();
    float cx0 = vp.x, cy0 = vp.y, cx1 = vp.x + vp.width, cy1 = vp.y + vp.height;
    if (clip) {
        // Design y up: the clip's top edge is its larger y.
        const Vector2 tl = letterbox.DesignToWindow({clip->x, clip->y + clip->height});
        const Vector2 br = letterbox.DesignToWindow({clip->x + clip->width, clip->y});
        cx0 = tl.x;
        cy0 = tl.y;
        cx1 = br.x;
        cy1 = br.y;
    }
    // Clips sharing an edge value round it alike, so they neither overlap nor leave a gap: 10.4
    // ends one at 10 and starts the next there.
    return {std::max(0, static_cast<int>(std::lround(cx0))), std::max(0, static_cast<int>(std::lround(cy0))),
            std::min(width, static_cast<int>(std::lround(cx1))),
            std::min(height, static_cast<int>(std::lround(cy1)))};
}

}  // namespace engine
