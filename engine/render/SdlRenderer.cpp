/*
 * Draws the design canvas into an SDL2 window through SDL's renderer. A frame starts with
 * BeginFrame, which clears it, or BeginKeptFrame, which goes on from the last one region by
 * region; DrawGeometry then adds triangles and EndFrame shows the result. Where render targets
 * work, drawing goes into an output-sized texture that outlives the present, so the next frame can
 * start from it. A second such texture holds a layer, drawn between BeginLayer and EndLayer before
 * the frame begins. The held flags say whether those textures may be reused, and losing the device
 * clears them.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/ImGuiLayer.h"
#ifdef __EMSCRIPTEN__
#include "engine/render/web/GraphicsContext.h"
#include "engine/render/web/PageLifecycle.h"
#endif

namespace engine {
namespace {

// Clamping comes first because a cast to Uint8 wraps: 1.2 would give 306 and end up as 50. Halves
// round away from zero, so 0.5 becomes 127.5 and then 128.
SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(mathf::Clamp01(v) * 255.f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("SDL video init failed: ") + SDL_GetError());
        return nullptr;
    }
    // From here on an early return runs the destructor, which copes with null members and balances
    // the SDL_InitSubSystem above.
    std::unique_ptr<SdlRenderer> self(new SdlRenderer());
    self->window_ = OpenSdlWindow(options, SDL_WINDOW_ALLOW_HIGHDPI);
    if (self->window_ == nullptr) return nullptr;
    // SDL reads this hint when a texture is created, so it has to be set before OpenRenderer makes
    // the white texel and before any upload.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    self->vsync_ = options.vsync;
    if (!self->OpenRenderer()) return nullptr;
#ifdef __EMSCRIPTEN__
    web::InstallPageLifecycle(self->window_);
    web::WatchGraphicsContext(self.get());
#endif
    return self;
}

// Also called by ResetDevice to make the renderer again on the same window, which is why the vsync
// choice is kept in a member.
bool SdlRenderer::OpenRenderer() {
    Uint32 vsync = vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (renderer_ == nullptr) {
        Log::Warning(std::string("No accelerated renderer, using software: ") + SDL_GetError());
        // The software fallback is asked for without the vsync flag.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        Log::Error(std::string("SDL renderer failed: ") + SDL_GetError());
        return false;
    }
    // Zeroed first, so that info.name is null when the query fails and the log line below can test
    // it.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    MakeWhite();
    Log::Debug(std::string("Renderer: ") + (info.name ? info.name : "?") +
               (accelerated_ ? " (accelerated)" : " (software)"));
    return true;
}

void SdlRenderer::MakeWhite() {
    // Plain-colour geometry is drawn with a white texel so every draw takes the same path.
    PixelBuffer white(1, 1, {255, 255, 255, 255});
    // If this fails white_ stays null, and DrawGeometry then skips plain-colour draws while
    // textured ones go on.
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_ != nullptr) {
        SDL_UpdateTexture(white_, nullptr, white.data(), 4);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
}

// Needs a live renderer_, since the textures belong to it. Pointers and flags are reset together,
// so KeepsLastFrame and KeepsLayer answer false and OutputTarget makes new textures when next
// asked.
void SdlRenderer::ReleaseDeviceObjects() {
    ImGuiLayer::Instance().ReleaseTextures();
    uploaded_.Clear([](Uploaded& up) { SDL_DestroyTexture(up.texture); });
    for (SDL_Texture** t : {&frameTarget_, &layerTarget_, &white_}) {
        if (*t != nullptr) SDL_DestroyTexture(*t);
        *t = nullptr;
    }
    targetHeld_ = layerHeld_ = targetBound_ = false;
}

// Clearing the held flags is enough when only target pixels were lost: the texture objects stay
// and the next BeginFrame clears and refills them. When textures went too, everything is released
// and only the white texel is made at once; the rest comes back on demand.
void SdlRenderer::ResetDevice(DeviceLoss loss) {
    targetHeld_ = false;
    layerHeld_ = false;
    // After LoseContext everything is let go already: only the renderer is to be made again.
    if (renderer_ == nullptr) {
        if (OpenRenderer()) Log::Warning("Renderer: the graphics context is back; drawing everything again");
        return;
    }
    if (loss == DeviceLoss::Targets) return;
    ReleaseDeviceObjects();
    MakeWhite();
}

void SdlRenderer::LoseContext() {
    if (renderer_ == nullptr) return;
    Log::Warning("Renderer: the graphics context was lost; nothing is drawn until it is back");
    // Textures go before the renderer: SDL frees a renderer's textures along with it, which would
    // leave the pointers held here dangling.
    ReleaseDeviceObjects();
#ifdef __EMSCRIPTEN__
    web::DestroyRendererKeepingInput(renderer_);
#else
    SDL_DestroyRenderer(renderer_);
#endif
    renderer_ = nullptr;
    // A renderer made again may come back at the same address: look the way to show rectangles up anew.
    presenter_.reset();
    presenterFor_ = nullptr;
}

// Tears down in reverse order of creation: textures, then the renderer that owns them, then the
// window, then the video subsystem. After LoseContext the texture and renderer pointers are
// already null and are passed over.
SdlRenderer::~SdlRenderer() {
#ifdef __EMSCRIPTEN__
    web::WatchGraphicsContext(nullptr);
#endif
    ImGuiLayer::Instance().Shutdown();
    uploaded_.Clear([](Uploaded& up) { SDL_DestroyTexture(up.texture); });
    if (frameTarget_ != nullptr) SDL_DestroyTexture(frameTarget_);
    if (layerTarget_ != nullptr) SDL_DestroyTexture(layerTarget_);
    if (white_ != nullptr) SDL_DestroyTexture(white_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Measured in window units, unlike output_: on a 2x high-DPI screen a 540 by 960 window has an
// output of 1080 by 1920, and pointer positions match only the former.
Letterbox SdlRenderer::letterbox() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox(w, h);
}

// Shared by the frame and the layer; the reference parameters are the caller's own members.
// Returns null for an empty output or when targets are unsupported or creation fails, and a later
// call tries again because the pointer is still null.
SDL_Texture* SdlRenderer::OutputTarget(SDL_Texture*& target, int& width, int& height, bool& held, int w,
                                       int h) {
    if (target != nullptr && (width != w || height != h)) {
        SDL_DestroyTexture(target);
        target = nullptr;
        held = false;
    }
    if (target == nullptr && SDL_RenderTargetSupported(renderer_) && w > 0 && h > 0) {
        target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (target != nullptr) {
            // Copied pixel for pixel: no blending, no filtering.
            SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(target, SDL_ScaleModeNearest);
        }
        width = w;
        height = h;
        // A new texture holds no picture yet, so nothing may be reused from it.
        held = false;
    }
    return target;
}

// On failure the window itself is bound, so the same draw calls still work; only keeping the frame
// is lost.
bool SdlRenderer::BindFrameTarget(int width, int height) {
    OutputTarget(frameTarget_, targetWidth_, targetHeight_, targetHeld_, width, height);
    targetBound_ = frameTarget_ != nullptr && SDL_SetRenderTarget(renderer_, frameTarget_) == 0;
    if (targetBound_) return true;
    SDL_SetRenderTarget(renderer_, nullptr);
    targetHeld_ = false;
    return false;
}

void SdlRenderer::ReadOutputSize(int& w, int& h) {
    // The window's output size: read before a target is bound, which would report its own.
    SDL_SetRenderTarget(renderer_, nullptr);
    // Zeros remain if the query fails, and OutputTarget then declines to make a texture.
    w = 0;
    h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    output_ = Letterbox(w, h);
}

bool SdlRenderer::BeginLayer(Color clear) {
    int w = 0, h = 0;
    ReadOutputSize(w, h);
    // Turned off until EndLayer, so a layer that failed or was left half drawn does not count as
    // kept.
    layerHeld_ = false;
    if (OutputTarget(layerTarget_, layerWidth_, layerHeight_, layerHeld_, w, h) == nullptr ||
        SDL_SetRenderTarget(renderer_, layerTarget_) != 0) {
        SDL_SetRenderTarget(renderer_, nullptr);
        return false;
    }
    // A region left from an earlier frame would otherwise cut the layer's draws in DrawGeometry.
    hasRegion_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
    return true;
}

void SdlRenderer::EndLayer() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    // This leaves the window bound, not the frame target, so BeginFrame or BeginKeptFrame has to
    // come after the layer.
    SDL_SetRenderTarget(renderer_, nullptr);
    layerHeld_ = layerTarget_ != nullptr;
}

// Compares with the current output size, because a resized window makes the kept layer the wrong
// size. The same test guards the frame in KeepsLastFrame. SDL reports a bound target's size here
// instead of the window's, so ask between frames.
bool SdlRenderer::KeepsLayer() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return layerHeld_ && layerTarget_ != nullptr && w == layerWidth_ && h == layerHeight_;
}

void SdlRenderer::DrawLayer() {
    if (!layerHeld_ || layerTarget_ == nullptr) return;
    if (hasRegion_) {
        if (regionX1_ <= regionX0_ || regionY1_ <= regionY0_) return;
        const SDL_Rect area{regionX0_, regionY0_, regionX1_ - regionX0_, regionY1_ - regionY0_};
        SDL_RenderSetClipRect(renderer_, &area);
        // Source and destination are the same rectangle, as the layer and the frame share output
        // pixel coordinates.
        SDL_RenderCopy(renderer_, layerTarget_, &area, &area);
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, layerTarget_, nullptr, nullptr);
}

bool SdlRenderer::KeepsLastFrame() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return targetHeld_ && frameTarget_ != nullptr && w == targetWidth_ && h == targetHeight_;
}

// Blending is switched off so the colour replaces what the kept frame had there, then restored to
// the mode OpenRenderer set.
void SdlRenderer::FillArea(const SDL_Rect& area, Color clear) {
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::BeginFrame(Color clear) {
    // The frame number goes to the upload cache, both on each lookup and when evicting in
    // EndFrame.
    ++frame_;
    int w = 0, h = 0;
    ReadOutputSize(w, h);
    BindFrameTarget(w, h);
    byRegions_ = false;
    hasRegion_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

// With no usable last frame this falls back to a whole frame on black. byRegions_ is then false,
// so later BeginRegion calls still clip and fill but are not recorded, and the whole frame is
// shown.
void SdlRenderer::BeginKeptFrame() {
    if (!KeepsLastFrame()) {
        BeginFrame(Color::Black());
        return;
    }
    ++frame_;
    targetBound_ = SDL_SetRenderTarget(renderer_, frameTarget_) == 0;
    byRegions_ = targetBound_;
    drawnRegions_.clear();
    hasRegion_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::BeginRegion(const Rect& region, Color clear) {
    // Whole pixels around the region, inside the window (screen-filling graphics reach past the canvas).
    const Vector2 tl = output_.DesignToWindow({region.x, region.y + region.height});
    const Vector2 br = output_.DesignToWindow({region.x + region.width, region.y});
    // Edges round outward so that partly covered pixels are redrawn too: 10.3 to 20.2 becomes 10
    // to 21, eleven pixels wide.
    regionX0_ = std::max(static_cast<int>(std::floor(tl.x)), 0);
    regionY0_ = std::max(static_cast<int>(std::floor(tl.y)), 0);
    regionX1_ = std::min(static_cast<int>(std::ceil(br.x)), output_.windowWidth());
    regionY1_ = std::min(static_cast<int>(std::ceil(br.y)), output_.windowHeight());
    // Set before the empty test on purpose: for a region wholly outside the window, DrawGeometry
    // and DrawLayer then draw nothing instead of painting over the kept frame.
    hasRegion_ = true;
    if (regionX1_ <= regionX0_ || regionY1_ <= regionY0_) return;
    const SDL_Rect area{regionX0_, regionY0_, regionX1_ - regionX0_, regionY1_ - regionY0_};
    if (byRegions_) drawnRegions_.push_back(area);
    SDL_RenderSetClipRect(renderer_, &area);
    FillArea(area, clear);
}

UploadCache<SdlRenderer::Uploaded>::Entry* SdlRenderer::Upload(const Texture& texture) {
    return uploaded_.Get(texture, frame_, [this](const PixelBuffer& px, Uploaded& up) {
        // RGBA32 is R, G, B, A in memory order on any byte order, like PixelBuffer.
        up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       px.width(), px.height());
        if (up.texture == nullptr) return false;
        // The last argument is the length of a row in bytes, four per pixel.
        SDL_UpdateTexture(up.texture, nullptr, px.data(), px.width() * 4);
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
        up.blending = true;
        return true;
    });
}

void SdlRenderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, const ClipRect& clip) {
    if (vertices.empty() || indices.size() < 3) return;
    SDL_Texture* t = white_;
    // Declared out here because the vertices span may point into it until the end of the method.
    Vertex trimmed[4];
    if (texture != nullptr) {
        auto* entry = Upload(*texture);
        if (entry == nullptr) return;
        t = entry->copy.texture;
        // An opaque picture drawn at full alpha needs no blending, which halves its fill cost.
        if (entry->visible.empty()) return;  // nothing of it shows
        if (TrimQuad(vertices, entry->visible, texture->width(), texture->height(), trimmed))
            vertices = trimmed;
        // A single vertex with alpha below 1 is enough to need blending, even for an opaque
        // picture. The mode last set is remembered in the entry, so SDL is called only when it
        // changes.
        const bool blend = !entry->opaque || std::any_of(vertices.begin(), vertices.end(),
                                                         [](const Vertex& v) { return v.color.a < 1.f; });
        if (blend != entry->copy.blending) {
            SDL_SetTextureBlendMode(t, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            entry->copy.blending = blend;
        }
    }
    if (t == nullptr) return;
    Rect vp = output_.viewport();
    float x0 = vp.x, y0 = vp.y, x1 = vp.x + vp.width, y1 = vp.y + vp.height;
    // Without a clip, drawing stays inside the canvas viewport. A given clip replaces that limit
    // and is bounded only by the window, so it can reach into the bars beside the canvas.
    if (clip) {
        Vector2 tl = output_.DesignToWindow({clip->x, clip->y + clip->height});
        Vector2 br = output_.DesignToWindow({clip->x + clip->width, clip->y});
        x0 = std::max(0.f, tl.x);
        y0 = std::max(0.f, tl.y);
        x1 = std::min(static_cast<float>(output_.windowWidth()), br.x);
        y1 = std::min(static_cast<float>(output_.windowHeight()), br.y);
    }
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Rect sc{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
    if (hasRegion_) {
        // Intersects the clip with the region: 0 to 100 against 40 to 60 leaves 40 to 60. Inside
        // this block t is the top edge and hides the texture of the same name.
        const int l = std::max(sc.x, regionX0_), t = std::max(sc.y, regionY0_);
        const int r = std::min(sc.x + sc.w, regionX1_), b = std::min(sc.y + sc.h, regionY1_);
        if (r <= l || b <= t) return;
        sc = {l, t, r - l, b - t};
    }
    SDL_RenderSetClipRect(renderer_, &sc);

    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        Vector2 p = output_.DesignToWindow(v.position);
        // Plain colour samples the middle of the white texel, whatever coordinates the vertices
        // carry.
        Vector2 uv = texture != nullptr ? v.uv : Vector2{0.5f, 0.5f};
        out.push_back({{p.x, p.y}, ToSdl(v.color), {uv.x, uv.y}});
    }
    std::vector<int> valid;
    valid.reserve(indices.size());
    const int n = static_cast<int>(vertices.size());
    // Leftover indices that make no full triangle are ignored: seven indices give two triangles.
    // An index out of range drops only its own triangle.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] < 0 || indices[i + 1] < 0 || indices[i + 2] < 0 || indices[i] >= n ||
            indices[i + 1] >= n || indices[i + 2] >= n)
            continue;
        valid.insert(valid.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    SDL_RenderGeometry(renderer_, t, out.data(), static_cast<int>(out.size()), valid.data(),
                       static_cast<int>(valid.size()));
}

RectPresenter* SdlRenderer::Presenter() {
    if (presenterFor_ != renderer_) {
        presenter_ = RectPresenter::Create(window_, renderer_);
        // Recorded even when Create returned null, so a failed attempt is not repeated every frame
        // for the same renderer.
        presenterFor_ = renderer_;
    }
    return presenter_.get();
}

void SdlRenderer::ShowFrame() {
    targetBound_ = false;
    // The target must be unbound before it can be copied, and the copies below then land in the
    // window.
    SDL_SetRenderTarget(renderer_, nullptr);
    targetHeld_ = true;
    // The window holds the last frame shown unless panels were drawn over it; outside the regions
    // this frame is that one.
    ImGuiLayer& panels = ImGuiLayer::Instance();
    // overlayShown_ still describes the previous frame here, so the first frame after panels close
    // is copied whole and wipes them off. Presenter comes last, so it is made only when the other
    // conditions hold.
    const bool byRegions = byRegions_ && !overlayShown_ && panels.panelCount() == 0 && Presenter() != nullptr;
    byRegions_ = false;
    if (byRegions) {
        for (const SDL_Rect& r : drawnRegions_)
            SDL_RenderCopy(renderer_, frameTarget_, &r, &r);
        presenter_->Show(renderer_, drawnRegions_, targetHeight_);
        return;
    }
    // The kept frame goes to the window whole: one opaque copy, no blending.
    SDL_RenderCopy(renderer_, frameTarget_, nullptr, nullptr);
    // Developer panels go over everything the game drew.
    overlayShown_ = panels.panelCount() > 0;
    panels.Render(window_, renderer_);
    // The count is taken on both sides of Render, so a panel present at either moment forces the
    // next frame to be copied whole.
    overlayShown_ = overlayShown_ || panels.panelCount() > 0;
    SDL_RenderPresent(renderer_);
}

void SdlRenderer::EndFrame() {
    hasRegion_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (targetBound_) {
        ShowFrame();
    } else {
        byRegions_ = false;
        ImGuiLayer::Instance().Render(window_, renderer_);
        SDL_RenderPresent(renderer_);
    }
    // Runs after the frame has been shown; the callback frees the driver texture of each copy the
    // cache drops.
    uploaded_.Evict(frame_, [](Uploaded& up) { SDL_DestroyTexture(up.texture); });
}

bool SdlRenderer::ReadPixels(PixelBuffer& out) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    // Read into a local buffer first, so out is left untouched when reading fails.
    PixelBuffer px(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0) return false;
    out = std::move(px);
    return true;
}

}  // namespace engine
