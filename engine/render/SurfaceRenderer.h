#pragma once
// The window backend for displays without a GPU: an SDL2 window without GL whose frames are drawn
// in memory and copied to the window surface, only the rectangles that changed when a frame was
// drawn by regions over the last one (as games drew before GPUs). Loads no GL driver at all.
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/ScanlineRenderer.h"
#include "engine/render/SdlWindow.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SurfaceRenderer : public Renderer {
public:
    using Options = WindowOptions;
    // A rectangle of window pixels.
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const PixelRect&) const = default;
    };

    // Opens the window; null (logged) when there is no video device or no window surface.
    static std::unique_ptr<SurfaceRenderer> Create(const Options& options);
    ~SurfaceRenderer() override;
    SurfaceRenderer(const SurfaceRenderer&) = delete;
    SurfaceRenderer& operator=(const SurfaceRenderer&) = delete;

    std::string_view backendName() const override { return "surface"; }
    void BeginFrame(Color clear) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const ClipRect& clip) override;
    void EndFrame() override;
    bool ReadPixels(PixelBuffer& out) override;
    bool KeepsLastFrame() const override;
    void BeginKeptFrame() override;
    void BeginRegion(const Rect& region, Color clear) override;
    bool BeginLayer(Color clear) override;
    void EndLayer() override;
    bool KeepsLayer() const override;
    void DrawLayer() override;
    // In window coordinates, the ones SDL's pointer events use.
    Letterbox letterbox() const override;

    SDL_Window* window() const { return window_; }
    // What the last frame sent to the window: the whole of it, or only these rectangles.
    bool shownWhole() const { return shownWhole_; }
    const std::vector<PixelRect>& shownRects() const { return shownRects_; }

private:
    using Canvas = ScanlineRenderer;

    SurfaceRenderer() = default;
    static int WatchEvent(void* self, SDL_Event* event);
    // The window surface now (SDL makes a new one after a resize); a canvas of its size, made
    // again when the size changed. False when the window has no surface.
    bool Prepare();
    void Show();
    void CopyToSurface(SDL_Surface* surface, const PixelRect& area);
    // Developer panels over the window surface; true when any were drawn.
    bool DrawPanels(SDL_Surface* surface);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the one the last frame was copied to
    std::unique_ptr<Canvas> canvas_;
    int canvasWidth_ = 0, canvasHeight_ = 0;
    bool showWhole_ = true;      // the window lost what it showed (exposed, resized, new)
    bool overlayShown_ = false;  // panels were drawn over the last frame shown
    bool shownWhole_ = false;
    std::vector<PixelRect> shownRects_;
    SDL_Renderer* panelRenderer_ = nullptr;  // a software renderer over the window surface
    SDL_Surface* panelSurface_ = nullptr;
    bool surfaceFailed_ = false;  // logged once
};

}  // namespace engine
