#pragma once
// The game's SDL window, shared by both window backends: centred, at the size asked for, full
// screen when asked; `flags` add what the backend needs.
#include <cstdint>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;  // the GL window's; the frame loop paces a window drawn in memory
    std::string title = "ZududaRirazev";
};

// Null (logged) when SDL cannot make the window.
SDL_Window* OpenSdlWindow(const WindowOptions& options, uint32_t flags);

}  // namespace engine
