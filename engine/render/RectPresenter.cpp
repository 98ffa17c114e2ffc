/*
 * Copies changed rectangles of an OpenGL back buffer to an X11 window. Create runs a chain of
 * checks, from the SDL renderer down to the driver's extension list, and returns null at the first
 * that fails; otherwise it stores the X11 handles and the copy function in Native for Show to use.
 * In a build without X11, Create returns null and Show does nothing.
 */
#include "engine/render/RectPresenter.h"

#include <SDL.h>

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
#include <SDL_syswm.h>
#define ZR_RECT_PRESENT_GLX 1
#endif

#include <cstring>
#include <string_view>

#include "engine/platform/Log.h"

namespace engine {

#ifdef ZR_RECT_PRESENT_GLX

namespace {

using QueryExtensionsString = const char* (*)(Display*, int);
using CopySubBuffer = void (*)(Display*, unsigned long, int, int, int, int);
using GetString = const unsigned char* (*)(unsigned int);
constexpr unsigned int kGlRenderer = 0x1F01;

// A driver that rasterizes on the CPU pays for every pixel a swap copies; a GPU swaps for next to
// nothing and waits for the display, which rectangle copies do not (they could tear).
bool RasterizesOnCpu() {
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    // Without a name the driver counts as a GPU, so Create returns null.
    if (name == nullptr) return false;
    const std::string_view renderer(reinterpret_cast<const char*>(name));
    for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (renderer.find(cpu) != std::string_view::npos) return true;
    return false;
}

// Compares whole words, because a plain substring search would also accept a longer extension name
// that merely contains `word`. A null list is treated as empty.
bool HasWord(const char* list, std::string_view word) {
    std::string_view rest = list != nullptr ? list : "";
    while (!rest.empty()) {
        const size_t end = rest.find(' ');
        if (rest.substr(0, end) == word) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace

// The display and window belong to SDL and are not released here, so the window has to outlive the
// presenter.
struct RectPresenter::Native {
    Display* display = nullptr;
    unsigned long drawable = 0;
    CopySubBuffer copy = nullptr;
};

std::unique_ptr<RectPresenter> RectPresenter::Create(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (window == nullptr || renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 ||
        info.name == nullptr || std::strcmp(info.name, "opengl") != 0)
        return nullptr;
    SDL_SysWMinfo wm;
    // SDL reads this version to learn which layout of the struct the caller was built with, so it
    // must be set before the call.
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return nullptr;
    // The renderer's context draws into the window itself, the drawable the copies read.
    if (SDL_GL_GetCurrentContext() == nullptr || SDL_GL_GetCurrentWindow() != window) return nullptr;
    // glGetString needs a current context, so this comes after the context check.
    if (!RasterizesOnCpu()) return nullptr;
    auto query = reinterpret_cast<QueryExtensionsString>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (query == nullptr) return nullptr;
    // A lookup may answer for any name, so the extension list decides.
    if (!HasWord(query(wm.info.x11.display, DefaultScreen(wm.info.x11.display)), "GLX_MESA_copy_sub_buffer"))
        return nullptr;
    auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (copy == nullptr) return nullptr;
    auto native = std::make_unique<Native>();
    native->display = wm.info.x11.display;
    native->drawable = wm.info.x11.window;
    native->copy = copy;
    Log::Debug("Frames show only the rectangles that changed");
    return std::unique_ptr<RectPresenter>(new RectPresenter(std::move(native)));
}

void RectPresenter::Show(SDL_Renderer* renderer, std::span<const SDL_Rect> rects, int outputHeight) {
    // Draws still queued in SDL have not reached the back buffer; without the flush the copies
    // would show it as it was before them. In the flip below, a rectangle at y 100, 50 high, in an
    // output 720 high starts at row 720 - 100 - 50 = 570.
    SDL_RenderFlush(renderer);
    // GL counts rows from the bottom.
    for (const SDL_Rect& r : rects)
        if (r.w > 0 && r.h > 0)
            native_->copy(native_->display, native_->drawable, r.x, outputHeight - r.y - r.h, r.w, r.h);
}

#else

// Empty, but complete, so that the constructor and destructor below compile in both builds.
struct RectPresenter::Native {};

std::unique_ptr<RectPresenter> RectPresenter::Create(SDL_Window*, SDL_Renderer*) {
    return nullptr;
}

void RectPresenter::Show(SDL_Renderer*, std::span<const SDL_Rect>, int) {}

#endif

RectPresenter::RectPresenter(std::unique_ptr<Native> native) : native_(std::move(native)) {}
// Defined here because unique_ptr needs the complete Native to delete it, and the header only
// declares that type.
RectPresenter::~RectPresenter() = default;

}  // namespace engine
