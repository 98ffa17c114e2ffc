/*
 * Computes the centred canvas area for a window and converts points between the two.
 */
#include "engine/render/Letterbox.h"

#include "engine/render/DesignCanvas.h"

namespace engine {

Letterbox::Letterbox() : Letterbox(kDesignWidth, kDesignHeight) {}

// Sizes are raised to at least 1, so scale_ is positive and WindowToDesign can divide by it. A
// 1920×1080 window takes min(1.78, 0.5625), giving a 607.5×1080 canvas with 656.25-pixel bars left
// and right.
Letterbox::Letterbox(int windowWidth, int windowHeight)
    : windowWidth_(std::max(windowWidth, 1)), windowHeight_(std::max(windowHeight, 1)) {
    float sx = static_cast<float>(windowWidth_) / kDesignWidth;
    float sy = static_cast<float>(windowHeight_) / kDesignHeight;
    scale_ = std::min(sx, sy);
    float w = kDesignWidth * scale_, h = kDesignHeight * scale_;
    viewport_ = {(windowWidth_ - w) * 0.5f, (windowHeight_ - h) * 0.5f, w, h};
}

Vector2 Letterbox::WindowToDesign(Vector2 p) const {
    return {(p.x - viewport_.x) / scale_, kDesignHeight - (p.y - viewport_.y) / scale_};
}

Vector2 Letterbox::DesignToWindow(Vector2 d) const {
    return {viewport_.x + d.x * scale_, viewport_.y + (kDesignHeight - d.y) * scale_};
}

// The right and bottom edges are excluded.
bool Letterbox::OnCanvas(Vector2 p) const {
    return p.x >= viewport_.x && p.x < viewport_.x + viewport_.width && p.y >= viewport_.y &&
           p.y < viewport_.y + viewport_.height;
}

}  // namespace engine
