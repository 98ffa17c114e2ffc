#include "engine/render/web/GraphicsContext.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

#include "engine/render/SdlRenderer.h"

// clang-format off
EM_JS(void, zr_graphics_listen, (), {
    var canvas = Module["canvas"];
    canvas.addEventListener("webglcontextlost", function(e) {
        // Without this the browser never gives the context back.
        e.preventDefault();
        Module["_zr_graphics_lost"]();
    });
    canvas.addEventListener("webglcontextrestored", function() {
        Module["_zr_graphics_restored"]();
        // For the page and its tests: how often the game made its renderer again.
        Module["zrGraphicsRestores"] = (Module["zrGraphicsRestores"] || 0) + 1;
    });
});

EM_JS(void, zr_hold_canvas_handlers, (int hold), {
    if (typeof JSEvents !== "object") return;
    if (hold) {
        Module["zrRemoveHandlers"] = JSEvents.removeAllHandlersOnTarget;
        JSEvents.removeAllHandlersOnTarget = function() {};
    } else if (Module["zrRemoveHandlers"]) {
        JSEvents.removeAllHandlersOnTarget = Module["zrRemoveHandlers"];
        delete Module["zrRemoveHandlers"];
    }
});
// clang-format on

namespace {

engine::SdlRenderer* g_renderer = nullptr;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zr_graphics_lost() {
    if (g_renderer != nullptr) g_renderer->LoseContext();
}

extern "C" EMSCRIPTEN_KEEPALIVE void zr_graphics_restored() {
    if (g_renderer == nullptr) return;
    g_renderer->ResetDevice(engine::SdlRenderer::DeviceLoss::Textures);
    // Nothing drawn before is on the canvas any more: the game draws its next frame whole.
    SDL_Event e{};
    e.type = SDL_RENDER_TARGETS_RESET;
    SDL_PushEvent(&e);
}

namespace engine::web {

void WatchGraphicsContext(SdlRenderer* renderer) {
    static bool listening = false;
    g_renderer = renderer;
    if (listening || renderer == nullptr) return;
    listening = true;
    zr_graphics_listen();
}

void DestroyRendererKeepingInput(SDL_Renderer* renderer) {
    zr_hold_canvas_handlers(1);
    SDL_DestroyRenderer(renderer);
    zr_hold_canvas_handlers(0);
}

}  // namespace engine::web
