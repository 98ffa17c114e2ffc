#include "engine/render/web/PageLifecycle.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

#include "engine/core/Scene.h"
#include "engine/platform/PersistentStorage.h"
#include "engine/platform/Preferences.h"

// clang-format off
EM_JS(void, zr_page_listen, (), {
    document.addEventListener("visibilitychange", function() {
        if (document.visibilityState === "hidden")
            Module["_zr_page_hidden"]();
        else
            Module["_zr_page_shown"]();
    });
    window.addEventListener("pagehide", function() { Module["_zr_page_hidden"](); });
    window.addEventListener("pageshow", function(e) {
        if (e.persisted) Module["_zr_page_shown"]();
    });
});
// clang-format on

namespace {

bool g_hidden = false;
Uint32 g_window = 0;

// SDL reports the page's visibility as window events too, but they are handled only on the next
// frame, after the page is back: a second pause notice, after the fact. The notices come from
// here instead.
int DropVisibilityEvents(void*, SDL_Event* e) {
    return !(e->type == SDL_WINDOWEVENT &&
             (e->window.event == SDL_WINDOWEVENT_HIDDEN || e->window.event == SDL_WINDOWEVENT_SHOWN));
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zr_page_hidden() {
    if (g_hidden) return;
    g_hidden = true;
    engine::SceneManager::Instance().BroadcastApplicationPause(true);
    engine::Preferences::Save();
    engine::PersistentStorage::CommitIfRequested();
}

extern "C" EMSCRIPTEN_KEEPALIVE void zr_page_shown() {
    if (!g_hidden) return;
    g_hidden = false;
    engine::SceneManager::Instance().BroadcastApplicationPause(false);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = g_window;
    SDL_PushEvent(&exposed);
}

namespace engine::web {

void InstallPageLifecycle(SDL_Window* window) {
    static bool installed = false;
    g_window = SDL_GetWindowID(window);
    if (installed) return;
    installed = true;
    SDL_SetEventFilter(DropVisibilityEvents, nullptr);
    zr_page_listen();
}

}  // namespace engine::web
