/*
 * Picks the window backend for a run. ChooseWindowBackend lets the environment variable decide
 * through ParseWindowBackend, and only when that forces nothing does it start SDL video and ask
 * DisplayRendersDirectly. Where the probe can't get an answer, the choice falls to GL.
 */
#include "engine/render/WindowBackend.h"

#include <SDL.h>

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
#include <X11/Xlib.h>
#define ZR_PROBE_X11 1
#endif

#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

bool ParseWindowBackend(std::string_view value, std::optional<WindowBackend>& forced) {
    // Cleared first, so after "auto" or a bad value the caller finds no forced backend and can
    // carry on with the display's answer.
    forced.reset();
    if (value == "gl")
        forced = WindowBackend::Gl;
    else if (value == "memory")
        forced = WindowBackend::Memory;
    else if (!value.empty() && value != "auto")
        return false;
    return true;
}

bool DisplayRendersDirectly() {
#ifdef ZR_PROBE_X11
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver name is null while SDL video isn't started, and that also counts as direct.
    if (driver == nullptr || std::string_view(driver) != "x11") return true;
    // A connection of our own for two questions: SDL's is only reachable through a window.
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return true;
    int opcode = 0, event = 0, error = 0;
    // DRI2 is asked about only when DRI3 is absent. The three numbers are outputs the call
    // requires; just the yes or no is used.
    const bool direct = XQueryExtension(display, "DRI3", &opcode, &event, &error) ||
                        XQueryExtension(display, "DRI2", &opcode, &event, &error);
    XCloseDisplay(display);
    return direct;
#else
    return true;
#endif
}

WindowBackend ChooseWindowBackend() {
#ifdef __EMSCRIPTEN__
    return WindowBackend::Gl;  // the browser's canvas is WebGL's
#else
    const char* env = std::getenv("ZR_RENDERER");
    // A view can't be built from a null pointer, so an unset variable is read as empty, which
    // means the same as "auto".
    const std::string_view value = env != nullptr ? env : "";
    std::optional<WindowBackend> forced;
    if (!ParseWindowBackend(value, forced))
        Log::Warning("ZR_RENDERER=" + std::string(value) +
                     " is none of gl, memory, auto; choosing by the display");
    if (forced) return *forced;
    // The probe needs a current video driver. SDL counts these starts, so the window's own init
    // and quit later don't upset this one.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return WindowBackend::Gl;  // its own error follows
    return DisplayRendersDirectly() ? WindowBackend::Gl : WindowBackend::Memory;
#endif
}

}  // namespace engine
