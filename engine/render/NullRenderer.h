#pragma once
// Draws nothing and keeps nothing: for runs that never look at the screen.
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    std::string_view backendName() const override { return "null"; }
    void BeginFrame(Color) override { ++frames_; }
    void DrawGeometry(const Texture*, std::span<const Vertex>, std::span<const int> indices,
                      const ClipRect&) override {
        triangles_ += static_cast<long>(indices.size() / 3);
    }
    void EndFrame() override {}
    bool ReadPixels(PixelBuffer&) override { return false; }
    Letterbox letterbox() const override { return {}; }

    // How much was asked of it, so a caller can tell drawing happened.
    long frames() const { return frames_; }
    long triangles() const { return triangles_; }

private:
    long frames_ = 0;
    long triangles_ = 0;
};

}  // namespace engine
