#pragma once
// What the game draws with. Everything is given in design units (1080 across, y up); each
// backend maps that onto its own output. Colours are straight alpha and multiply the texture.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Letterbox.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

// An axis-aligned rectangle in design units outside which nothing is drawn. Without one a draw
// stays on the canvas; with one it is bounded by the window only, so a graphic that fills the
// screen can reach the window's sides beside a centred canvas.
using ClipRect = std::optional<Rect>;

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual std::string_view backendName() const = 0;
    // Starts a frame: the whole window is cleared to `clear`.
    virtual void BeginFrame(Color clear) = 0;
    // Triangles (three indices each) with an optional texture; no texture draws plain colour.
    virtual void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices, const ClipRect& clip) = 0;
    // Shows the frame (a window swaps buffers; offscreen keeps the pixels for ReadPixels).
    virtual void EndFrame() = 0;
    // The frame drawn so far at output resolution; false when the backend keeps no pixels.
    // Call it before EndFrame: a window's back buffer is undefined once presented.
    virtual bool ReadPixels(PixelBuffer& out) = 0;
    // Maps window pixels (pointer input) to design units and back.
    virtual Letterbox letterbox() const = 0;

    // Whether the backend still holds the pixels of the last frame it showed, at the current
    // output size, so the next frame may redraw only parts of it.
    virtual bool KeepsLastFrame() const { return false; }
    // Starts a frame on top of the last one's pixels (only when KeepsLastFrame()); nothing
    // changes outside the regions given to BeginRegion.
    virtual void BeginKeptFrame() { BeginFrame(Color::Black()); }
    // Inside a kept frame: `region` (design units) is cleared to `clear` and what is drawn
    // next lands only inside it.
    virtual void BeginRegion(const Rect& region, Color clear) {
        (void)region;
        (void)clear;
    }

    // A layer: a picture of a frame's first draws, kept apart so later frames whose changes all lie
    // above those draws start from it instead of drawing them again. BeginLayer (outside a frame)
    // clears the layer to `clear` and sends the draws that follow into it, until EndLayer; false when
    // the backend keeps no layer.
    virtual bool BeginLayer(Color clear) {
        (void)clear;
        return false;
    }
    virtual void EndLayer() {}
    // Whether the layer holds what was last drawn into it, at the current output size.
    virtual bool KeepsLayer() const { return false; }
    // Inside a frame: copies the layer over the frame (over the current region only, inside one).
    virtual void DrawLayer() {}

    // A rectangle of `size` centred on `center`, turned `rotationDeg` counter-clockwise.
    void DrawQuad(Vector2 center, Vector2 size, float rotationDeg, Color color,
                  const Texture* texture = nullptr, Rect uv = {0.f, 0.f, 1.f, 1.f},
                  const ClipRect& clip = std::nullopt);
    // Four corners in order bottom-left, top-left, top-right, bottom-right.
    void DrawQuad(const Vector2 (&corners)[4], Color color, const Texture* texture, Rect uv,
                  const ClipRect& clip);
    // A rendered line of text (white glyphs, tinted by `color`) with its top-left corner at
    // `topLeft`, at its pixel size in design units.
    void DrawText(const Texture& text, Vector2 topLeft, Color color, const ClipRect& clip = std::nullopt);

    // ReadPixels and WritePng in one; false (with the reason in `error` when given) when there
    // is nothing to save or the file fails.
    bool SaveScreenshot(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace engine
