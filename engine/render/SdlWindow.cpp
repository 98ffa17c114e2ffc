/*
 * Adds the flags both kinds of window need to the caller's own and opens the window, logging a
 * failure and passing SDL's null back.
 */
#include "engine/render/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

SDL_Window* OpenSdlWindow(const WindowOptions& options, uint32_t flags) {
    flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A zero or negative size is raised to 1 before SDL sees it.
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(options.width, 1), std::max(options.height, 1), flags);
    if (window == nullptr) Log::Error(std::string("SDL window failed: ") + SDL_GetError());
    return window;
}

}  // namespace engine
