/*
 * Installs page-wide listeners, once per page, that resume SDL's audio context on a user's
 * gesture.
 */
#include "engine/audio/web/AudioUnlock.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, zr_audio_resume_on_gestures, (), {
    if (Module["zrAudioUnlock"]) return;
    Module["zrAudioUnlock"] = true;
    function resume() {
        // Looked up at each gesture, so a context created after the listeners is found too.
        var sdl = Module["SDL2"];
        var context = sdl && sdl.audioContext;
        if (context && context.state !== "running" && context.state !== "closed")
            context.resume().catch(function() {});
    }
    ["touchend", "pointerup", "mousedown", "click", "keydown"].forEach(function(name) {
        // Listens in the capture phase, before an element can stop the event.
        document.addEventListener(name, resume, true);
    });
});
// clang-format on

namespace engine::web {

void ResumeAudioOnGestures() {
    zr_audio_resume_on_gestures();
}

}  // namespace engine::web
