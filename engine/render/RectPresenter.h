#pragma once
// Shows chosen rectangles of a window's back buffer instead of swapping the whole window, where
// the window system offers it (GLX_MESA_copy_sub_buffer on X11). Swapping copies every pixel of
// the window to the screen; a frame that changed in a few small places then costs what they do.
#include <memory>
#include <span>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

class RectPresenter {
public:
    // Null when the renderer does not draw through OpenGL on X11, the extension is missing, or a GPU
    // draws (its whole swap is cheap and keeps the wait for the display).
    static std::unique_ptr<RectPresenter> Create(SDL_Window* window, SDL_Renderer* renderer);
    ~RectPresenter();
    RectPresenter(const RectPresenter&) = delete;
    RectPresenter& operator=(const RectPresenter&) = delete;

    // Sends what the renderer has queued to the driver, then copies `rects` (output pixels,
    // origin top left) of the back buffer to the window. The back buffer keeps its pixels.
    void Show(SDL_Renderer* renderer, std::span<const SDL_Rect> rects, int outputHeight);

private:
    struct Native;
    explicit RectPresenter(std::unique_ptr<Native> native);
    std::unique_ptr<Native> native_;
};

}  // namespace engine
