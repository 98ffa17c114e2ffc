#pragma once
// Draws into an RGBA buffer in memory, fast enough for a window to draw every frame on one core:
// triangles become runs of pixels from their edges, texture coordinates and colour step in fixed
// point, textures are sampled from premultiplied copies and blended in integers. It draws what
// SoftwareRenderer draws (the same pixels covered, colours within a few levels) with the same
// interface, plus what a window needs: a size that changes and the regions redrawn each frame.
#include <cstdint>
#include <vector>

#include "engine/render/DesignCanvas.h"
#include "engine/render/PixelBounds.h"
#include "engine/render/PremultipliedTexels.h"
#include "engine/render/Renderer.h"
#include "engine/render/UploadCache.h"

namespace engine {

class ScanlineRenderer : public Renderer {
public:
    explicit ScanlineRenderer(int width = kDesignWidth, int height = kDesignHeight);

    std::string_view backendName() const override { return "scanline"; }
    void BeginFrame(Color clear) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const ClipRect& clip) override;
    void EndFrame() override;
    bool ReadPixels(PixelBuffer& out) override;
    Letterbox letterbox() const override { return letterbox_; }

    // A new output size (a resized window): what was kept, frame and layer, is dropped.
    void Resize(int width, int height);

    // Holds each finished frame for the next one to redraw parts of, as a window does.
    void SetKeepsFrames(bool keep) { keeps_ = keep; }
    bool KeepsLastFrame() const override { return keeps_ && held_; }
    void BeginKeptFrame() override;
    void BeginRegion(const Rect& region, Color clear) override;
    bool BeginLayer(Color clear) override;
    void EndLayer() override;
    bool KeepsLayer() const override { return layerHeld_; }
    void DrawLayer() override;

    // Output pixels: x, y of the top-left corner, width, height.
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // Whether this frame started from the kept one, and the regions it redrew (in order, none
    // empty); outside them the frame is the last one. Empty when the frame was drawn whole.
    bool drawnByRegions() const { return byRegions_; }
    const std::vector<Area>& drawnRegions() const { return drawnRegions_; }

    // The frame being drawn, for checks and for copying to a window without a copy here.
    const PixelBuffer& pixels() const { return pixels_; }
    // Texture copies held now.
    size_t textureCount() const { return textures_.size(); }
    // Pixels written by draws since the renderer was made (for measuring fill cost).
    uint64_t filledPixels() const { return filled_; }

private:
    using Bounds = PixelBounds;
    struct ScreenVertex {
        float x, y;
        Vector2 uv;
        Color color;
    };
    // How the triangles of one draw fill: the texture, the colour and the blending they share.
    struct Paint {
        const PremultipliedTexels* texels = nullptr;
        bool blend = true;
    };
    void Clear(Color clear);
    void FillArea(const Bounds& b, uint32_t color);
    void DrawTriangle(const Paint& paint, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                      const Bounds& bounds);
    // Two triangles that make an axis-aligned rectangle with texture coordinates along its sides;
    // false when they do not.
    bool DrawRectangle(const Paint& paint, const ScreenVertex (&v)[4], const int (&tri)[6],
                       const Bounds& bounds);
    unsigned Flags(const Paint& paint, bool varying, const Color& color) const;
    static uint32_t Premultiplied(const Color& c);

    Letterbox letterbox_;
    PixelBuffer pixels_;
    bool opaque_ = true;  // every pixel of the frame is opaque (it was cleared to an opaque colour)
    bool keeps_ = false;
    bool held_ = false;
    bool hasRegion_ = false;
    Bounds region_{0, 0, 0, 0};
    bool byRegions_ = false;
    std::vector<Area> drawnRegions_;
    PixelBuffer layer_;  // while a layer is drawn, the frame's pixels wait here
    bool layerHeld_ = false;
    bool inLayer_ = false;
    // The textures drawn into the layer: they show whenever it does, so their copies stay.
    std::vector<uint64_t> layerTextures_;
    bool layerOpaque_ = true;
    long frame_ = 0;
    uint64_t filled_ = 0;
    UploadCache<PremultipliedTexels> textures_;
    std::vector<ScreenVertex> screen_;  // this draw's vertices in output pixels
};

}  // namespace engine
