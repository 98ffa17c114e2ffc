#pragma once
// The window backend: an SDL2 window (resizable, 540×960 unless told otherwise) with a
// hardware renderer and vsync when the system has them, the design canvas fitted into it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RectPresenter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/TightQuad.h"
#include "engine/render/UploadCache.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class SdlRenderer : public Renderer {
public:
    using Options = WindowOptions;
    // Opens the window; null (logged) when no video device or renderer is available.
    static std::unique_ptr<SdlRenderer> Create(const Options& options);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    std::string_view backendName() const override { return "sdl"; }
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
    // Whether the driver gave us a hardware-accelerated renderer.
    bool accelerated() const { return accelerated_; }
    // Textures held by the driver now.
    size_t uploadedCount() const { return uploaded_.size(); }

    // What the driver lost: only the pixels of the render targets, or every texture as well.
    enum class DeviceLoss { Targets, Textures };
    // After the driver lost what it held (a desktop device reset, or a browser's graphics
    // context restored after LoseContext): forgets the lost objects, makes the renderer again
    // when it was gone, and the next frame is drawn whole. Textures upload again from the pixels
    // they keep on their next draw.
    void ResetDevice(DeviceLoss loss);
    // The graphics context is gone (a browser's WebGL context lost): every driver object and the
    // renderer are let go now, while deleting them costs nothing, and nothing is drawn until
    // ResetDevice makes the renderer again.
    void LoseContext();
    bool contextLost() const { return renderer_ == nullptr; }

private:
    // The driver's texture, and the blend mode now set on it.
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        bool blending = true;
    };
    SdlRenderer() = default;
    // The renderer on window_ (hardware, else software) with its white texel; false when none.
    bool OpenRenderer();
    void MakeWhite();
    void ReleaseDeviceObjects();
    UploadCache<Uploaded>::Entry* Upload(const Texture& texture);
    // Frames are drawn into `frameTarget_`, which keeps them between presents; false when the
    // driver has no render targets (every frame then draws straight into the window).
    bool BindFrameTarget(int width, int height);
    // A texture of the output's size that keeps what is drawn into it (recreated when the size
    // changed; `held` turns false then).
    SDL_Texture* OutputTarget(SDL_Texture*& target, int& width, int& height, bool& held, int w, int h);
    // Reads the window's output size into output_ (unbinding any target to do so).
    void ReadOutputSize(int& w, int& h);
    void FillArea(const SDL_Rect& area, Color clear);
    // Copies the frame target to the window and shows it: only the regions drawn, when the frame
    // was drawn by regions and the window can show rectangles; else all of it.
    void ShowFrame();
    // The way to show rectangles for the current renderer (null: swap the whole window).
    RectPresenter* Presenter();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* white_ = nullptr;
    bool accelerated_ = false;
    bool vsync_ = true;
    long frame_ = 0;
    Letterbox output_;  // in renderer output pixels (differs from window units on high-DPI)
    SDL_Texture* frameTarget_ = nullptr;
    int targetWidth_ = 0, targetHeight_ = 0;
    bool targetHeld_ = false;   // the target holds the last presented frame
    bool targetBound_ = false;  // this frame draws into the target
    SDL_Texture* layerTarget_ = nullptr;
    int layerWidth_ = 0, layerHeight_ = 0;
    bool layerHeld_ = false;
    bool hasRegion_ = false;
    int regionX0_ = 0, regionY0_ = 0, regionX1_ = 0, regionY1_ = 0;  // output pixels
    bool byRegions_ = false;                                         // this frame started from the kept one
    std::vector<SDL_Rect> drawnRegions_;                             // of this frame, output pixels
    bool overlayShown_ = false;  // developer panels were drawn over the last frame shown
    std::unique_ptr<RectPresenter> presenter_;
    SDL_Renderer* presenterFor_ = nullptr;
    UploadCache<Uploaded> uploaded_;
};

}  // namespace engine
