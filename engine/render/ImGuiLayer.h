#pragma once
// Developer panels drawn with Dear ImGui over the window, after the game's own frame.
//
// Panels register a draw pass here. Nothing of ImGui exists until a window frame is presented
// while at least one panel is registered: headless runs and runs without panels never create a
// context, load a font or see their events taken.
#include <functional>
#include <map>
#include <string>
#include <string_view>

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class ImGuiLayer {
public:
    using DrawPass = std::function<void()>;

    static ImGuiLayer& Instance();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // The pass runs once per presented window frame, inside an ImGui frame. Returns an id for RemovePanel.
    int AddPanel(DrawPass draw);
    void RemovePanel(int id);
    size_t panelCount() const { return panels_.size(); }
    // Characters the panels draw beyond Latin (labels in Chinese): loaded into the font atlas.
    void AddGlyphs(std::string_view utf8);

    // Window pixels per design unit of the frame being drawn (1 outside a frame).
    float designScale() const { return designScale_; }
    // Whether an ImGui context exists (only after a window frame with panels).
    bool active() const { return context_ != nullptr; }

    // The window layer: gives the event to ImGui; true when ImGui takes it (the pointer or the
    // keyboard is over a panel), so the game must not see it.
    bool ProcessEvent(const SDL_Event& event);
    // The window layer, before presenting: draws every panel over the frame.
    void Render(SDL_Window* window, SDL_Renderer* renderer);
    // The window layer, before its renderer goes: frees the font texture and the context.
    void Shutdown();
    // The window layer, when the driver lost its textures or the renderer is made again: frees the
    // font texture; the next Render builds it again on the renderer it is given. The panels stay.
    void ReleaseTextures();

private:
    ImGuiLayer() = default;
    bool Start(SDL_Window* window, SDL_Renderer* renderer);
    void BuildFont();
    void Draw();

    std::map<int, DrawPass> panels_;
    int nextId_ = 1;
    std::string glyphs_;
    bool fontDirty_ = true;
    float designScale_ = 1.f;
    void* context_ = nullptr;  // ImGuiContext*
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* fontTexture_ = nullptr;
};

}  // namespace engine
