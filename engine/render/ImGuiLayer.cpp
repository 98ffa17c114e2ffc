/*
 * Runs the registered panel passes inside a Dear ImGui frame and draws the result with the SDL
 * renderer. Render drives it all: it starts the context when first needed, rebuilds the font atlas
 * if it is marked dirty, runs the passes through Draw and hands ImGui's triangles to DrawData.
 * AddGlyphs and ReleaseTextures only mark the atlas dirty, leaving the rebuild to the next Render.
 * ProcessEvent does nothing until a context exists. Shutdown frees the context and texture but
 * keeps the panels, so a later Render can start again.
 */
#include "engine/render/ImGuiLayer.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Letterbox.h"

namespace engine {
namespace {

// The atlas is rasterised at this size; panels scale it to their font size.
constexpr float kAtlasPixels = 32.f;

// The glyph ranges must outlive the atlas build, so they live with the layer's process.
ImVector<ImWchar>& GlyphRanges() {
    static ImVector<ImWchar> ranges;
    return ranges;
}

// Draws ImGui's triangles with the SDL renderer, in output pixels.
void DrawData(SDL_Renderer* renderer, const ImDrawData* data) {
    // ImGui works in window units while SDL draws output pixels: with a scale of 2 and a display
    // origin of 0, x = 100 lands on pixel 200.
    const ImVec2 scale = data->FramebufferScale;
    SDL_Rect oldViewport;
    SDL_RenderGetViewport(renderer, &oldViewport);
    const SDL_bool hadClip = SDL_RenderIsClipEnabled(renderer);
    SDL_Rect oldClip;
    SDL_RenderGetClipRect(renderer, &oldClip);
    // No viewport means the whole output, which the positions and clips below are measured from.
    SDL_RenderSetViewport(renderer, nullptr);

    std::vector<float> xy;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vtx = list->VtxBuffer.Data;
        xy.resize(static_cast<size_t>(list->VtxBuffer.Size) * 2);
        for (int i = 0; i < list->VtxBuffer.Size; ++i) {
            xy[2 * i] = (vtx[i].pos.x - data->DisplayPos.x) * scale.x;
            xy[2 * i + 1] = (vtx[i].pos.y - data->DisplayPos.y) * scale.y;
        }
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback != nullptr) {
                // ImDrawCallback_ResetRenderState is a marker value rather than a real function,
                // so it must never be called.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            const float x0 = (cmd.ClipRect.x - data->DisplayPos.x) * scale.x;
            const float y0 = (cmd.ClipRect.y - data->DisplayPos.y) * scale.y;
            const float x1 = (cmd.ClipRect.z - data->DisplayPos.x) * scale.x;
            const float y1 = (cmd.ClipRect.w - data->DisplayPos.y) * scale.y;
            if (x1 <= x0 || y1 <= y0) continue;
            SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                          static_cast<int>(y1 - y0)};
            SDL_RenderSetClipRect(renderer, &clip);
            // The command's indices count from VtxOffset, so positions, colours and texture
            // coordinates all have to start at that same vertex. Colours and texture coordinates
            // are read in place from ImGui's vertices by stride; only positions needed converting.
            const ImDrawVert* first = vtx + cmd.VtxOffset;
            SDL_RenderGeometryRaw(
                renderer, static_cast<SDL_Texture*>(cmd.GetTexID()), xy.data() + 2 * cmd.VtxOffset,
                2 * sizeof(float), reinterpret_cast<const SDL_Color*>(&first->col), sizeof(ImDrawVert),
                &first->uv.x, sizeof(ImDrawVert), list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                list->IdxBuffer.Data + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // The viewport goes back before the clip because SDL takes clip rectangles relative to the
    // viewport.
    SDL_RenderSetViewport(renderer, &oldViewport);
    SDL_RenderSetClipRect(renderer, hadClip ? &oldClip : nullptr);
}

}  // namespace

ImGuiLayer& ImGuiLayer::Instance() {
    static ImGuiLayer layer;
    return layer;
}

// Ids count upwards and are not handed out again after a removal, so an old id cannot remove a
// newer panel. The map is ordered by id, so panels run in the order they were added.
int ImGuiLayer::AddPanel(DrawPass draw) {
    const int id = nextId_++;
    panels_.emplace(id, std::move(draw));
    return id;
}

void ImGuiLayer::RemovePanel(int id) {
    panels_.erase(id);
}

// Works before any context exists. Repeated characters do no harm, since the range builder keeps
// one mark per character.
void ImGuiLayer::AddGlyphs(std::string_view utf8) {
    glyphs_.append(utf8);
    fontDirty_ = true;
}

bool ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    if (context_ == nullptr) return false;
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
    ImGui_ImplSDL2_ProcessEvent(&event);
    // ImGui settles these flags when a frame begins, so the answer reflects the panels as of the
    // latest frame.
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return io.WantCaptureKeyboard;
        case SDL_TEXTINPUT:
            return io.WantTextInput;
        default:
            return false;
    }
}

// Does not build the font; it leaves that marked dirty for Render.
bool ImGuiLayer::Start(SDL_Window* window, SDL_Renderer* renderer) {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // panels place themselves; nothing is written beside the game
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window)) {
        Log::Error("developer panels: the ImGui SDL backend did not start");
        // Clearing the context keeps active() false and lets the next Render try again.
        ImGui::DestroyContext(static_cast<ImGuiContext*>(context_));
        context_ = nullptr;
        return false;
    }
    renderer_ = renderer;
    fontDirty_ = true;
    return true;
}

// Needs the current context and renderer_ set, which Render does first.
void ImGuiLayer::BuildFont() {
    fontDirty_ = false;
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    builder.AddRanges(io.Fonts->GetGlyphRangesCyrillic());
    builder.AddText(glyphs_.data(), glyphs_.data() + glyphs_.size());
    // The atlas keeps a pointer to these ranges rather than a copy, so they may be emptied only
    // after Fonts->Clear has dropped the fonts that used them.
    GlyphRanges().clear();
    builder.BuildRanges(&GlyphRanges());

    // The Chinese face covers Latin too; without any installed font ImGui's own stays.
    const FontLibrary::Face* face = FontLibrary::Instance().FaceFor(1);
    std::error_code ec;
    bool loaded = false;
    if (face != nullptr && std::filesystem::is_regular_file(face->path, ec)) {
        ImFontConfig config;
        config.FontNo = face->faceIndex;
        loaded = io.Fonts->AddFontFromFileTTF(face->path.c_str(), kAtlasPixels, &config,
                                              GlyphRanges().Data) != nullptr;
    }
    // Covers both a missing font file and one ImGui could not load.
    if (!loaded) {
        ImFontConfig config;
        config.SizePixels = kAtlasPixels;
        io.Fonts->AddFontDefault(&config);
    }
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // This builds the atlas. The pixels belong to it and must not be freed here.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    if (fontTexture_ != nullptr) SDL_DestroyTexture(fontTexture_);
    fontTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (fontTexture_ != nullptr) {
        SDL_UpdateTexture(fontTexture_, nullptr, pixels, w * 4);
        SDL_SetTextureBlendMode(fontTexture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(fontTexture_, SDL_ScaleModeLinear);
    }
    // Draw commands carry this id, and DrawData casts it back to an SDL texture.
    io.Fonts->SetTexID(static_cast<ImTextureID>(fontTexture_));
}

void ImGuiLayer::Render(SDL_Window* window, SDL_Renderer* renderer) {
    // Once a context exists, frames go on even with no panels left, which keeps ImGui's capture
    // flags up to date.
    if (renderer == nullptr || (panels_.empty() && context_ == nullptr)) return;
    if (context_ == nullptr && !Start(window, renderer)) return;
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
    renderer_ = renderer;
    if (fontDirty_) BuildFont();

    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // A window without size keeps the earlier scale instead of dividing by zero. This follows the
    // backend's NewFrame, which sets the scale too; 1600 output pixels over an 800-wide window
    // give 2.
    if (w > 0 && h > 0)
        io.DisplayFramebufferScale = ImVec2(static_cast<float>(pw) / w, static_cast<float>(ph) / h);
    // Set before the passes run so they can size themselves by designScale(), and put back to 1
    // afterwards.
    designScale_ = Letterbox(w, h).scale();
    ImGui::NewFrame();
    Draw();
    ImGui::Render();
    designScale_ = 1.f;
    DrawData(renderer, ImGui::GetDrawData());
}

// A panel removed by an earlier pass still runs this once, and one added now first runs next
// frame.
void ImGuiLayer::Draw() {
    // A pass may add or remove panels; run a copy.
    std::vector<DrawPass> passes;
    passes.reserve(panels_.size());
    for (auto& [id, pass] : panels_)
        passes.push_back(pass);
    for (auto& pass : passes)
        pass();
}

// Must run while the renderer that made the texture still exists, because SDL frees a renderer's
// textures along with it.
void ImGuiLayer::ReleaseTextures() {
    if (fontTexture_ != nullptr) SDL_DestroyTexture(fontTexture_);
    fontTexture_ = nullptr;
    fontDirty_ = true;
}

void ImGuiLayer::Shutdown() {
    // The font texture is only made after a context, so without one there is nothing to free.
    if (context_ == nullptr) return;
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
    // The backend keeps its state inside the context, so it has to stop before the context is
    // destroyed.
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(static_cast<ImGuiContext*>(context_));
    context_ = nullptr;
    if (fontTexture_ != nullptr) SDL_DestroyTexture(fontTexture_);
    fontTexture_ = nullptr;
    renderer_ = nullptr;
    fontDirty_ = true;
}

}  // namespace engine
