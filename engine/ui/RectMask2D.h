#pragma once
// Clips every graphic below it (scroll views) to its rectangle's box in design units.
// Masks nest by intersection.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectMask2D : public Cloneable<RectMask2D> {
public:
    // The clip box in design units: the axis-aligned bounds of the rectangle.
    Rect clipRect() const;
};

}  // namespace engine
