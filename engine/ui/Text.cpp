/*
 * Renders a label's string to one texture through FontLibrary and draws that texture as a single
 * quad. Rendered keeps the texture with the key it was made for, and both measuring and drawing go
 * through it, so they agree on the size. Alignment acts twice: on the lines inside the texture,
 * and on the texture inside the rectangle.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/FontLibrary.h"

namespace engine {
namespace {

// Relies on TextAnchor listing three anchors per row: value 5 is column 2, row 1, the right of the
// middle row.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;  // 0 left, 1 centre, 2 right
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;  // 0 upper, 1 middle, 2 lower
}

}  // namespace

std::shared_ptr<const Texture> Text::Render(int size, int wrapWidth) const {
    static constexpr TextLineAlign kLine[3] = {TextLineAlign::Left, TextLineAlign::Center,
                                               TextLineAlign::Right};
    return FontLibrary::Instance().RenderText(text, fontIndex, size, wrapWidth, kLine[Column(alignment)]);
}

// The returned pointer belongs to cached_; a later call that renders again may invalidate it.
const Texture* Text::Rendered() {
    const Rect r = transform().rect();
    const int width = static_cast<int>(std::floor(r.width));
    const int wrapWidth = wrap ? std::max(width, 0) : 0;
    const int fitHeight = resizeTextForBestFit ? static_cast<int>(std::floor(r.height)) : 0;
    Key key{text, fontSize, fontIndex, wrapWidth, fitHeight, alignment};
    if (!(key == cachedKey_)) {
        cached_ = Render(fontSize, wrapWidth);
        if (resizeTextForBestFit) {
            // A tenth smaller each step: few renders, and the text stays as large as fits.
            for (int size = fontSize;
                 cached_ && size > resizeTextMinSize &&
                 (cached_->width() > std::max(width, 1) || cached_->height() > std::max(fitHeight, 1));) {
                // Integer steps from 40 go 36, 32, 28 and so on; the max makes the last step land
                // on the minimum, which ends the loop even if the text still does not fit.
                size = std::max(resizeTextMinSize, size * 9 / 10);
                cached_ = Render(size, wrapWidth);
            }
        }
        // Stored even when rendering gave null, so a failure is not retried until the key changes.
        cachedKey_ = std::move(key);
    }
    return cached_.get();
}

Vector2 Text::preferredSize() {
    const Texture* t = Rendered();
    return t ? Vector2{static_cast<float>(t->width()), static_cast<float>(t->height())} : Vector2{};
}

void Text::Draw(Renderer& renderer, const GraphicDrawState& state) {
    Color c{color.r * state.tint.r, color.g * state.tint.g, color.b * state.tint.b, color.a * state.tint.a};
    c.a *= state.alpha;
    if (c.a <= 0.f || text.empty()) return;
    const Texture* t = Rendered();
    if (t == nullptr) return;
    Rect r = DrawRect(state);
    float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    // The spare width is shared out by column: with 200 spare, left adds 0, centre 100, right 200.
    // Text wider than the rectangle makes it negative and overhangs accordingly.
    float left = r.x + (r.width - w) * 0.5f * static_cast<float>(Column(alignment));
    float top = r.y + r.height - (r.height - h) * 0.5f * static_cast<float>(Row(alignment));
    Affine2D m = DrawMatrix(state);
    const Vector2 corners[4] = {m.Apply(Vector3(left, top - h)).xy(), m.Apply(Vector3(left, top)).xy(),
                                m.Apply(Vector3(left + w, top)).xy(),
                                m.Apply(Vector3(left + w, top - h)).xy()};
    renderer.DrawQuad(corners, c, t, {0.f, 0.f, 1.f, 1.f}, state.clip);
}

}  // namespace engine
