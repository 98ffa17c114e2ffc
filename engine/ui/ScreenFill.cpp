/*
 * Measures the box of the Image on the same object against the visible screen area and draws
 * whole-width copies beside it, leaving the middle one to the Image itself.
 */
#include "engine/ui/ScreenFill.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

void ScreenFill::Draw(Renderer& renderer, const GraphicDrawState& state) {
    const Image* image = gameObject()->GetComponent<Image>();
    if (image == nullptr || !image->enabled()) return;
    Color c = image->color;
    c = {c.r * state.tint.r, c.g * state.tint.g, c.b * state.tint.b, c.a * state.tint.a * state.alpha};
    if (c.a <= 0.f) return;
    Vector2 corners[4];
    image->WorldCorners(corners);
    const Rect box = BoundsOf(corners);
    // A collapsed box would make the divisions below blow up.
    if (box.width < 1.f) return;
    const Rect screen = renderer.letterbox().screenArea();
    const Texture* texture = image->sprite ? image->sprite->texture.get() : nullptr;
    const Rect uv = image->sprite ? image->sprite->uv : Rect{0.f, 0.f, 1.f, 1.f};
    // Runs backwards from the sprite's right edge, so touching edges sample the same column.
    const Rect mirrored{uv.x + uv.width, uv.y, -uv.width, uv.height};
    const ClipRect clip = state.clip ? state.clip : ClipRect(screen);
    auto tile = [&](int k) {
        const float x0 = box.x + k * box.width;
        const Vector2 q[4] = {{x0, box.y},
                              {x0, box.y + box.height},
                              {x0 + box.width, box.y + box.height},
                              {x0 + box.width, box.y}};
        renderer.DrawQuad(q, c, texture, k % 2 != 0 ? mirrored : uv, clip);
    };
    // Copies needed to close the gap; zero or less draws none. With box 0..1080 and screen
    // -420..1500, ceil(420 / 1080) gives 1 on each side.
    const int left = static_cast<int>(std::ceil((box.x - screen.x) / box.width));
    const int right = static_cast<int>(std::ceil((screen.x + screen.width - box.x - box.width) / box.width));
    for (int k = 1; k <= left; ++k)
        tile(-k);
    for (int k = 1; k <= right; ++k)
        tile(k);
}

}  // namespace engine
