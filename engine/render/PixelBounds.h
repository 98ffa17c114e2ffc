#pragma once
// Which output pixels a draw may touch. Both software rasterizers round the same way, so a region
// one of them redraws covers what a whole frame of the other would draw there.
#include "engine/render/Renderer.h"

namespace engine {

struct PixelBounds {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x0 <= x < x1, y0 <= y < y1
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelBounds Intersect(const PixelBounds& other) const;
};

// A region in design units, grown to whole pixels, inside an output of `width` x `height`.
PixelBounds RegionPixels(const Letterbox& letterbox, const Rect& region, int width, int height);
// Where a draw may land: its clip rounded to the nearest pixels, or without one the canvas, inside
// the output.
PixelBounds ClipPixels(const Letterbox& letterbox, const ClipRect& clip, int width, int height);

}  // namespace engine
