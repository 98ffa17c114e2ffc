/*
 * Builds the shared drawing helpers on top of the backend's virtual calls. The quad and text
 * helpers work out four corners and end in DrawGeometry as two triangles, while SaveScreenshot
 * chains ReadPixels and WritePng.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

void Renderer::DrawQuad(Vector2 center, Vector2 size, float rotationDeg, Color color, const Texture* texture,
                        Rect uv, const ClipRect& clip) {
    float rad = rotationDeg * mathf::kDeg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Half the width and half the height as turned vectors. A 4 by 2 quad at 90 degrees has hx =
    // (0, 2) and hy = (-1, 0), so its bottom-left corner lands at center + (1, -2).
    Vector2 hx{cs * size.x * 0.5f, sn * size.x * 0.5f};
    Vector2 hy{-sn * size.y * 0.5f, cs * size.y * 0.5f};
    const Vector2 corners[4] = {center - hx - hy, center - hx + hy, center + hx + hy, center + hx - hy};
    DrawQuad(corners, color, texture, uv, clip);
}

void Renderer::DrawQuad(const Vector2 (&corners)[4], Color color, const Texture* texture, Rect uv,
                        const ClipRect& clip) {
    // Texture v runs down the picture while design y runs up: the bottom corners take the bottom row.
    const Vertex v[4] = {{corners[0], {uv.x, uv.y + uv.height}, color},
                         {corners[1], {uv.x, uv.y}, color},
                         {corners[2], {uv.x + uv.width, uv.y}, color},
                         {corners[3], {uv.x + uv.width, uv.y + uv.height}, color}};
    // The two triangles share the diagonal from bottom-left to top-right.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(texture, v, kIndices, clip);
}

void Renderer::DrawText(const Texture& text, Vector2 topLeft, Color color, const ClipRect& clip) {
    float w = static_cast<float>(text.width()), h = static_cast<float>(text.height());
    // With y up, the bottom of the line lies at topLeft.y - h.
    const Vector2 corners[4] = {
        {topLeft.x, topLeft.y - h}, topLeft, {topLeft.x + w, topLeft.y}, {topLeft.x + w, topLeft.y - h}};
    DrawQuad(corners, color, &text, {0.f, 0.f, 1.f, 1.f}, clip);
}

bool Renderer::SaveScreenshot(const std::filesystem::path& path, std::string* error) {
    PixelBuffer pixels;
    if (!ReadPixels(pixels)) {
        const std::string why = "the " + std::string(backendName()) + " renderer keeps no pixels";
        Log::Warning("Screenshot: " + why);
        if (error) *error = why;
        return false;
    }
    // Collected locally so the log gets the reason even when the caller passes no `error`.
    std::string why;
    if (!pixels.WritePng(path, &why)) {
        Log::Error("Screenshot: could not write " + path.string() + " (" + why + ")");
        if (error) *error = why;
        return false;
    }
    return true;
}

}  // namespace engine
