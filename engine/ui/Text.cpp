#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/FontLibrary.h"

namespace engine {
namespace {

int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;  // 0 left, 1 centre, 2 right
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;  // 0 upper, 1 middle, 2 lower
}

}  // namespace

const Texture* Text::Rendered() {
    int wrapWidth = wrap ? static_cast<int>(std::floor(transform().rect().width)) : 0;
    Key key{text, fontSize, fontIndex, std::max(wrapWidth, 0), alignment};
    if (!(key == cachedKey_)) {
        static constexpr TextLineAlign kLine[3] = {TextLineAlign::Left, TextLineAlign::Center,
                                                   TextLineAlign::Right};
        cached_ = FontLibrary::Instance().RenderText(text, fontIndex, fontSize, key.wrapWidth,
                                                     kLine[Column(alignment)]);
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
    Rect r = transform().rect();
    float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    float left = r.x + (r.width - w) * 0.5f * static_cast<float>(Column(alignment));
    float top = r.y + r.height - (r.height - h) * 0.5f * static_cast<float>(Row(alignment));
    Affine2D m = LocalToDesignMatrix();
    const Vector2 corners[4] = {m.Apply(Vector3(left, top - h)).xy(), m.Apply(Vector3(left, top)).xy(),
                                m.Apply(Vector3(left + w, top)).xy(),
                                m.Apply(Vector3(left + w, top - h)).xy()};
    renderer.DrawQuad(corners, c, t, {0.f, 0.f, 1.f, 1.f}, state.clip);
}

}  // namespace engine
