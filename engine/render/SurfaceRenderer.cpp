/*
 * Draws frames into a canvas in memory and copies them to the SDL window's surface, either whole
 * or by the rectangles that were redrawn. A frame goes from BeginFrame or BeginKeptFrame through
 * the drawing calls to EndFrame, which finishes the canvas and has Show copy and present it.
 * Prepare keeps the canvas at the surface's size. The flag showWhole_ links the frames: window
 * events, a new surface or a new size set it, and only a whole copy clears it.
 */
#include "engine/render/SurfaceRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/ImGuiLayer.h"

namespace engine {

std::unique_ptr<SurfaceRenderer> SurfaceRenderer::Create(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("SDL video init failed: ") + SDL_GetError());
        return nullptr;
    }
    // From here on, a failed return destroys this object, and its destructor balances the
    // SDL_InitSubSystem call above. That is why the destructor checks for a null window and
    // renderer.
    std::unique_ptr<SurfaceRenderer> self(new SurfaceRenderer());
    // Otherwise SDL backs the window surface with a texture of a GL renderer, which loads the
    // very driver this window is there to avoid. Read once, at the first window surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    self->window_ = OpenSdlWindow(options, 0);
    if (self->window_ == nullptr) return nullptr;
    // SDL keeps this raw pointer, so the destructor has to take the watch off. The window must be
    // open first, since WatchEvent asks for its id.
    SDL_AddEventWatch(&SurfaceRenderer::WatchEvent, self.get());
    // This also makes the canvas, which is why the drawing methods use canvas_ without a null
    // check.
    if (!self->Prepare()) return nullptr;
    Log::Debug("Renderer: frames drawn in memory, shown through the window surface");
    return self;
}

SurfaceRenderer::~SurfaceRenderer() {
    // The order matters: the watch goes first so that no event reaches a half-destroyed object,
    // the panel layer goes before the renderer that its font texture belongs to, and that renderer
    // goes before the window whose surface it draws on.
    if (window_ != nullptr) SDL_DelEventWatch(&SurfaceRenderer::WatchEvent, this);
    ImGuiLayer::Instance().Shutdown();
    if (panelRenderer_ != nullptr) SDL_DestroyRenderer(panelRenderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SurfaceRenderer::WatchEvent(void* data, SDL_Event* event) {
    auto* self = static_cast<SurfaceRenderer*>(data);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(self->window_)) return 0;
    switch (event->window.event) {
        // The window's pixels are gone or the surface is new: the next frame is sent whole.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            self->showWhole_ = true;
            break;
        default:
            break;
    }
    return 0;
}

bool SurfaceRenderer::Prepare() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        // One message for each run of failures: a success resets the flag, so a surface lost again
        // later is logged again.
        if (!surfaceFailed_) Log::Error(std::string("SDL window surface failed: ") + SDL_GetError());
        surfaceFailed_ = true;
        return false;
    }
    surfaceFailed_ = false;
    if (surface != surface_) {
        surface_ = surface;
        showWhole_ = true;
    }
    if (!canvas_) {
        canvas_ = std::make_unique<Canvas>(surface->w, surface->h);
        canvas_->SetKeepsFrames(true);
    }
    // The recorded size starts at 0 x 0, so the first call passes through here even though the
    // canvas was just made at the right size. The size is compared apart from the pointer above,
    // since a new surface may come back at the old address.
    if (canvasWidth_ != surface->w || canvasHeight_ != surface->h) {
        // Resizing keeps the canvas's texture copies; only the frame and layer go.
        canvas_->Resize(surface->w, surface->h);
        canvasWidth_ = surface->w;
        canvasHeight_ = surface->h;
        showWhole_ = true;
    }
    return true;
}

Letterbox SurfaceRenderer::letterbox() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox(w, h);
}

bool SurfaceRenderer::KeepsLastFrame() const {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // After a resize the canvas still has the old size until Prepare runs, so its frame no longer
    // fits the window and can't be built upon.
    return surface != nullptr && surface->w == canvasWidth_ && surface->h == canvasHeight_ &&
           canvas_->KeepsLastFrame();
}

bool SurfaceRenderer::KeepsLayer() const {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    return surface != nullptr && surface->w == canvasWidth_ && surface->h == canvasHeight_ &&
           canvas_->KeepsLayer();
}

void SurfaceRenderer::BeginFrame(Color clear) {
    // The result can be ignored: without a surface the canvas keeps its last size and is still
    // drawn into, and Show then returns early.
    Prepare();
    canvas_->BeginFrame(clear);
}

void SurfaceRenderer::BeginKeptFrame() {
    // This must be asked before Prepare, whose resize would discard the very frame in question.
    // Once the sizes agree, Prepare leaves the canvas alone and at most notes a new surface.
    if (!KeepsLastFrame()) {
        BeginFrame(Color::Black());
        return;
    }
    Prepare();
    canvas_->BeginKeptFrame();
}

void SurfaceRenderer::BeginRegion(const Rect& region, Color clear) {
    canvas_->BeginRegion(region, clear);
}

void SurfaceRenderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices, const ClipRect& clip) {
    canvas_->DrawGeometry(texture, vertices, indices, clip);
}

bool SurfaceRenderer::BeginLayer(Color clear) {
    // The canvas gets its size before the layer is drawn, because a resize afterwards would throw
    // the layer away.
    Prepare();
    return canvas_->BeginLayer(clear);
}

void SurfaceRenderer::EndLayer() {
    canvas_->EndLayer();
}

void SurfaceRenderer::DrawLayer() {
    canvas_->DrawLayer();
}

bool SurfaceRenderer::ReadPixels(PixelBuffer& out) {
    return canvas_->ReadPixels(out);
}

void SurfaceRenderer::EndFrame() {
    canvas_->EndFrame();
    Show();
}

void SurfaceRenderer::Show() {
    // Reset before any return, so a frame that sends nothing reports neither a whole window nor
    // any rectangles.
    shownWhole_ = false;
    shownRects_.clear();
    // Fetched again because the window may have changed since the frame began. If its size
    // differs, the partial path below is refused and CopyToSurface clips to what both sides have.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;  // nothing to show on; the next frame that has one is sent whole
    if (surface != surface_) {
        surface_ = surface;
        showWhole_ = true;
    }
    // The window holds the last frame shown unless panels were drawn over it: outside the
    // regions, this frame is that one.
    const bool panels = ImGuiLayer::Instance().panelCount() > 0;
    // Each condition guards the claim that the window still shows the previous frame.
    // overlayShown_ covers the frame after the last panel closes: it is sent whole once to wipe
    // the panel's pixels, and later frames can go by regions again.
    if (canvas_->drawnByRegions() && !showWhole_ && !overlayShown_ && !panels && surface->w == canvasWidth_ &&
        surface->h == canvasHeight_) {
        const auto& regions = canvas_->drawnRegions();
        // No region was drawn, so the window is already right and nothing is presented.
        if (regions.empty()) return;
        std::vector<SDL_Rect> rects;
        rects.reserve(regions.size());
        for (const Canvas::Area& a : regions) {
            const PixelRect r{a.x, a.y, a.w, a.h};
            CopyToSurface(surface, r);
            rects.push_back({r.x, r.y, r.w, r.h});
            shownRects_.push_back(r);
        }
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
        return;
    }
    // The game's picture goes first because the panels are drawn straight onto the same surface,
    // over it.
    CopyToSurface(surface, {0, 0, canvasWidth_, canvasHeight_});
    // Developer panels go over everything the game drew, on the window only: the kept frame stays
    // the game's.
    overlayShown_ = DrawPanels(surface);
    SDL_UpdateWindowSurface(window_);
    showWhole_ = false;
    shownWhole_ = true;
}

void SurfaceRenderer::CopyToSurface(SDL_Surface* surface, const PixelRect& area) {
    const PixelBuffer& px = canvas_->pixels();
    // Clips the area to the canvas and the surface at once. An area with x = -5 and w = 20 on a
    // wide window gives x0 = 0 and x1 = 15, so 15 pixels a row are copied.
    const int x0 = std::max(area.x, 0), y0 = std::max(area.y, 0);
    const int x1 = std::min({area.x + area.w, px.width(), surface->w});
    const int y1 = std::min({area.y + area.h, px.height(), surface->h});
    if (x1 <= x0 || y1 <= y0) return;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    const SDL_PixelFormat* f = surface->format;
    // The source steps by texels and the destination by bytes, since a surface row may be padded
    // beyond its pixels and only pitch gives its true length.
    const Rgba8* src = px.data() + static_cast<size_t>(y0) * px.width() + x0;
    auto* dst = static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y0) * surface->pitch +
                static_cast<size_t>(x0) * f->BytesPerPixel;
    // A loss of 0 means that the channel keeps all eight bits. With shifts 16, 8 and 0, the pixel
    // (0x12, 0x34, 0x56) becomes 0x123456, with the alpha mask's bits set on top; a format without
    // alpha has a mask of 0 and gains nothing.
    if (f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0) {
        // Eight bits a channel (what X11 windows have): shifts only. The window shows the frame
        // opaque, as the GL window does.
        const int rs = f->Rshift, gs = f->Gshift, bs = f->Bshift;
        const Uint32 opaque = f->Amask;
        for (int y = y0; y < y1; ++y, src += px.width(), dst += surface->pitch) {
            auto* out = reinterpret_cast<Uint32*>(dst);
            for (int i = 0; i < x1 - x0; ++i)
                out[i] =
                    (Uint32{src[i].r} << rs) | (Uint32{src[i].g} << gs) | (Uint32{src[i].b} << bs) | opaque;
        }
    } else {
        // Other formats go through SDL's converter. The source pitch is the whole canvas row in
        // bytes, four a texel, even when only part of the row is copied.
        SDL_ConvertPixels(x1 - x0, y1 - y0, SDL_PIXELFORMAT_RGBA32, src, px.width() * 4, f->format, dst,
                          surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

bool SurfaceRenderer::DrawPanels(SDL_Surface* surface) {
    ImGuiLayer& layer = ImGuiLayer::Instance();
    if (layer.panelCount() == 0 && !layer.active()) return false;
    // A software renderer is tied to the surface it was created on, so a new window surface needs
    // a new renderer.
    if (panelRenderer_ == nullptr || panelSurface_ != surface) {
        // The font texture belongs to the renderer it was made on.
        if (panelRenderer_ != nullptr) {
            // The textures must be released while their renderer still exists.
            layer.ReleaseTextures();
            SDL_DestroyRenderer(panelRenderer_);
        }
        panelRenderer_ = SDL_CreateSoftwareRenderer(surface);
        panelSurface_ = surface;
        // The pointer stays null after a failure, so the next call that has panels to draw tries
        // again.
        if (panelRenderer_ == nullptr) {
            Log::Error(std::string("developer panels: no software renderer on the window: ") +
                       SDL_GetError());
            return false;
        }
        SDL_SetRenderDrawBlendMode(panelRenderer_, SDL_BLENDMODE_BLEND);
    }
    // Counted before and after Render, so a panel that opens or closes during it still counts as
    // drawn, and the next frame is sent whole.
    const bool shown = layer.panelCount() > 0;
    layer.Render(window_, panelRenderer_);
    return shown || layer.panelCount() > 0;
}

}  // namespace engine
