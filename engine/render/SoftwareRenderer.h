#pragma once
// Draws into an RGBA buffer in memory: the headless backend and the one screenshots use.
// By default the buffer is exactly the design canvas, so one pixel is one design unit.
#include "engine/render/DesignCanvas.h"
#include "engine/render/PixelBounds.h"
#include "engine/render/Renderer.h"

namespace engine {

class SoftwareRenderer : public Renderer {
public:
    explicit SoftwareRenderer(int width = kDesignWidth, int height = kDesignHeight);

    std::string_view backendName() const override { return "software"; }
    void BeginFrame(Color clear) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const ClipRect& clip) override;
    void EndFrame() override;
    bool ReadPixels(PixelBuffer& out) override;
    Letterbox letterbox() const override { return letterbox_; }

    // Holds each finished frame for the next one to redraw parts of, as a window does (off by
    // default: headless frames are whole).
    void SetKeepsFrames(bool keep) { keeps_ = keep; }
    bool KeepsLastFrame() const override { return keeps_ && held_; }
    void BeginKeptFrame() override;
    void BeginRegion(const Rect& region, Color clear) override;
    bool BeginLayer(Color clear) override;
    void EndLayer() override;
    bool KeepsLayer() const override { return layerHeld_; }
    void DrawLayer() override;

    // The frame being drawn, for checks without a copy.
    const PixelBuffer& pixels() const { return pixels_; }

private:
    struct ScreenVertex {
        float x, y;  // output pixels, y down
        Vector2 uv;
        Color color;
    };
    using Bounds = PixelBounds;
    void DrawTriangle(const PixelBuffer* texels, ScreenVertex a, ScreenVertex b, ScreenVertex c,
                      Bounds bounds);
    void Blend(int x, int y, Color src);

    Letterbox letterbox_;
    PixelBuffer pixels_;
    bool keeps_ = false;
    bool held_ = false;
    bool hasRegion_ = false;
    Bounds region_{0, 0, 0, 0};
    PixelBuffer layer_;  // while a layer is drawn, the frame's pixels wait here
    bool layerHeld_ = false;
};

}  // namespace engine
