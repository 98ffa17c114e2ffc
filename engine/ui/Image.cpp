#include "engine/ui/Image.h"

#include <array>
#include <span>
#include <vector>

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

namespace {

// A plain image is the whole square, as BuildFill gives it for a full horizontal fill.
constexpr Vector2 kSquare[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
constexpr int kSquareIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

void Image::Draw(Renderer& renderer, const GraphicDrawState& state) {
    Color c{color.r * state.tint.r, color.g * state.tint.g, color.b * state.tint.b, color.a * state.tint.a};
    c.a *= state.alpha;
    if (c.a <= 0.f) return;
    // Filled images build their shape; plain ones, nearly all of a frame, use the square as it is.
    FillTriangles fill;
    std::span<const Vector2> points = kSquare;
    std::span<const int> indices = kSquareIndices;
    if (type == ImageType::Filled) {
        fill = BuildFill({fillMethod, fillOrigin, fillClockwise, fillAmount});
        if (fill.indices.empty()) return;
        points = fill.points;
        indices = fill.indices;
    }

    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    Rect uv = sprite ? sprite->uv : Rect{0.f, 0.f, 1.f, 1.f};
    Rect r = DrawRect(state);
    Affine2D m = DrawMatrix(state);
    // Most shapes fit on the stack; a long radial fan goes to the heap.
    constexpr size_t kOnStack = 16;
    std::array<Vertex, kOnStack> stack;
    std::vector<Vertex> heap;
    std::span<Vertex> vertices(stack.data(), points.size());
    if (points.size() > kOnStack) {
        heap.resize(points.size());
        vertices = heap;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 p = points[i];
        Vector2 local{r.x + p.x * r.width, r.y + p.y * r.height};
        // The square's y runs up, the texture's down.
        Vector2 tex{uv.x + p.x * uv.width, uv.y + (1.f - p.y) * uv.height};
        vertices[i] = {m.Apply(Vector3(local)).xy(), tex, c};
    }
    renderer.DrawGeometry(texture, vertices, indices, state.clip);
}

}  // namespace engine
