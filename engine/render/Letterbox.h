#pragma once
// Fits the design canvas into a window of any shape with one uniform scale: the canvas keeps
// 1080 units across and is as high as the window's shape asks (at least 1920), so a window
// narrower than 9:16 is filled exactly; a wider one shows the 1920-high canvas centred, with the
// window's sides beside it (graphics that fill the screen draw there). Window pixels have y down
// from the top-left; design units have y up from the bottom-left.
#include "engine/core/Math.h"

namespace engine {

class Letterbox {
public:
    // A window exactly the design size (headless): the mapping is a y flip only.
    Letterbox();
    Letterbox(int windowWidth, int windowHeight);

    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    // The canvas height in design units (the width is always 1080).
    float canvasHeight() const { return canvasHeight_; }
    // Window pixels per design unit.
    float scale() const { return scale_; }
    // The canvas area in window pixels: x, y of its top-left corner, width, height.
    Rect viewport() const { return viewport_; }
    // The whole window in design units (wider than the canvas on wide windows).
    Rect screenArea() const;

    Vector2 WindowToDesign(Vector2 windowPixel) const;
    Vector2 DesignToWindow(Vector2 design) const;
    // Whether a window pixel falls on the canvas rather than beside it.
    bool OnCanvas(Vector2 windowPixel) const;

private:
    int windowWidth_;
    int windowHeight_;
    float canvasHeight_;
    float scale_;
    Rect viewport_;
};

}  // namespace engine
