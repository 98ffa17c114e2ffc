#pragma once
// An invisible graphic: makes an object's rectangle hit-testable without drawing anything
// (buttons without a picture, the empty area of a scroll view). It takes its place in the
// draw order like any graphic, so the pointer meets it where it would be seen.
#include "engine/ui/Graphic.h"

namespace engine {

class RaycastTarget : public Cloneable<RaycastTarget, Graphic> {
public:
    void Draw(Renderer& /*renderer*/, const GraphicDrawState& /*state*/) override {}
};

}  // namespace engine
