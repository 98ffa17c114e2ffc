/*
 * Draws a sprite, or a plain rectangle when there is none, as one batch of triangles. Draw gets
 * the visible part from BuildFill in unit-square coordinates, then maps each point onto both the
 * rectangle and the sprite's texture area. SetNativeSize does nothing until a sprite with a
 * texture is set.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

void Image::SetSprite(std::string_view name) {
    sprite = SpriteLibrary::Instance().Get(name);
}

void Image::SetNativeSize() {
    if (!sprite || !sprite->texture) return;
    RectTransform& t = transform();
    Vector2 size = sprite->size();
    // With stretched anchors sizeDelta is relative to the parent's share; keep the result the native size.
    Vector2 current = t.size();
    // Stretched across a 200 wide parent with sizeDelta -20, the current width is 180; a 64 wide
    // sprite gives -20 + (64 - 180) = -136, and 200 - 136 = 64.
    t.sizeDelta = t.sizeDelta + (size - current);
}

void Image::Draw(Renderer& renderer, const GraphicDrawState& state) {
    Color c{color.r * state.tint.r, color.g * state.tint.g, color.b * state.tint.b, color.a * state.tint.a};
    c.a *= state.alpha;
    if (c.a <= 0.f) return;
    FillSpec spec;
    if (type == ImageType::Filled)
        spec = {fillMethod, fillOrigin, fillClockwise, fillAmount};
    else
        spec.method = FillMethod::Horizontal;
    FillTriangles fill = BuildFill(spec);
    if (fill.indices.empty()) return;

    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    Rect uv = sprite ? sprite->uv : Rect{0.f, 0.f, 1.f, 1.f};
    Rect r = transform().rect();
    Affine2D m = LocalToDesignMatrix();
    std::vector<Vertex> vertices;
    vertices.reserve(fill.points.size());
    for (Vector2 p : fill.points) {
        Vector2 local{r.x + p.x * r.width, r.y + p.y * r.height};
        // The square's y runs up, the texture's down.
        Vector2 tex{uv.x + p.x * uv.width, uv.y + (1.f - p.y) * uv.height};
        // One vertex per fill point, in the same order, so the fill's indices can be passed on
        // unchanged.
        vertices.push_back({m.Apply(Vector3(local)).xy(), tex, c});
    }
    renderer.DrawGeometry(texture, vertices, fill.indices, state.clip);
}

}  // namespace engine
