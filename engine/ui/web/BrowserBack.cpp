#include "engine/ui/web/BrowserBack.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

#include <initializer_list>

// clang-format off
EM_JS(void, zr_back_listen, (), {
    history.pushState({zrGame : true}, "");
    window.addEventListener('popstate', function() {
        history.pushState({zrGame : true}, "");
        Module['_zr_browser_back']();
    });
});
// clang-format on

// Queued like the device's back key, so it is read on the next frame with the other input.
extern "C" EMSCRIPTEN_KEEPALIVE void zr_browser_back() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_AC_BACK;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&e);
    }
}

namespace engine::web {

void RouteBrowserBackToBackKey() {
    static bool routed = false;
    if (routed) return;
    routed = true;
    zr_back_listen();
}

}  // namespace engine::web
