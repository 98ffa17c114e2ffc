#pragma once
// The page's WebGL context can be lost at any time (a phone putting the tab away, a GPU reset,
// memory pressure). Losing it lets the renderer go and draws nothing; when the browser gives it
// back, the renderer is made again and the next frame is drawn whole.
struct SDL_Renderer;

namespace engine {
class SdlRenderer;
}

namespace engine::web {

// Once the renderer exists; null when it goes.
void WatchGraphicsContext(SdlRenderer* renderer);
// SDL_DestroyRenderer, but the canvas keeps SDL's pointer and touch handlers: emscripten drops
// every handler on the canvas with its GL context, and the canvas stays for the next one.
void DestroyRendererKeepingInput(SDL_Renderer* renderer);

}  // namespace engine::web
