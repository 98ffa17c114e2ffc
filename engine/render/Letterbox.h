#pragma once
// Fits the design canvas into a window of any shape: uniform scale, centred, bars on the
// long sides. Window pixels have y down from the top-left; design units have y up from the
// bottom-left, so pointer positions map the same way on every window shape.
#include "engine/core/Math.h"

namespace engine {

class Letterbox {
public:
    // A window exactly the design size (headless): the mapping is a y flip only.
    Letterbox();
    Letterbox(int windowWidth, int windowHeight);

    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    // Window pixels per design unit.
    float scale() const { return scale_; }
    // The canvas area in window pixels: x, y of its top-left corner, width, height.
    Rect viewport() const { return viewport_; }

    Vector2 WindowToDesign(Vector2 windowPixel) const;
    Vector2 DesignToWindow(Vector2 design) const;
    // Whether a window pixel falls on the canvas rather than on a bar.
    bool OnCanvas(Vector2 windowPixel) const;

private:
    int windowWidth_;
    int windowHeight_;
    float scale_;
    Rect viewport_;
};

}  // namespace engine
