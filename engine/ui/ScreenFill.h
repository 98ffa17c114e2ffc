#pragma once
// Carries its object's image past the canvas to the window's edges. On a screen wider than the
// portrait canvas the canvas is centred; a background or a dimming mask with this component
// repeats its picture, mirrored so the seams match, over the sides beside it. On other screens
// the canvas covers the window and it draws nothing.
#include "engine/ui/Graphic.h"

namespace engine {

class ScreenFill : public Cloneable<ScreenFill, Graphic> {
public:
    ScreenFill() { raycastTarget = false; }

    void Draw(Renderer& renderer, const GraphicDrawState& state) override;
};

}  // namespace engine
