/*
 * Works out one scale and a centred viewport when constructed, then converts points between window
 * pixels and design units with them.
 */
#include "engine/render/Letterbox.h"

#include "engine/render/DesignCanvas.h"

namespace engine {

Letterbox::Letterbox() : Letterbox(kDesignWidth, kDesignHeight) {}

// Sizes below 1 become 1, so no division here meets zero. A 2160x1920 window with a 1920-high
// canvas has ratios 2 and 1; the smaller wins, leaving 540 pixels on each side.
Letterbox::Letterbox(int windowWidth, int windowHeight)
    : windowWidth_(std::max(windowWidth, 1)), windowHeight_(std::max(windowHeight, 1)) {
    canvasHeight_ = CanvasHeightFor(windowWidth_, windowHeight_);
    const float sx = static_cast<float>(windowWidth_) / kDesignWidth;
    const float sy = static_cast<float>(windowHeight_) / canvasHeight_;
    scale_ = std::min(sx, sy);
    const float w = kDesignWidth * scale_, h = canvasHeight_ * scale_;
    viewport_ = {(windowWidth_ - w) * 0.5f, (windowHeight_ - h) * 0.5f, w, h};
}

Rect Letterbox::screenArea() const {
    // In that window the left edge is x = -540.
    const Vector2 bottomLeft = WindowToDesign({0.f, static_cast<float>(windowHeight_)});
    return {bottomLeft.x, bottomLeft.y, windowWidth_ / scale_, windowHeight_ / scale_};
}

Vector2 Letterbox::WindowToDesign(Vector2 p) const {
    return {(p.x - viewport_.x) / scale_, canvasHeight_ - (p.y - viewport_.y) / scale_};
}

Vector2 Letterbox::DesignToWindow(Vector2 d) const {
    return {viewport_.x + d.x * scale_, viewport_.y + (canvasHeight_ - d.y) * scale_};
}

// Right and bottom edges are excluded.
bool Letterbox::OnCanvas(Vector2 p) const {
    return p.x >= viewport_.x && p.x < viewport_.x + viewport_.width && p.y >= viewport_.y &&
           p.y < viewport_.y + viewport_.height;
}

}  // namespace engine
