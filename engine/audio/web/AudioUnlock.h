#pragma once
// Browsers start a page's sound suspended until the player touches it. SDL resumes on the first
// touchstart, mousedown or keydown only, and Chrome does not count touchstart as a gesture, so
// on a phone the sound would never start; this resumes it on the gestures browsers accept
// (touchend, pointerup, click, keydown), and again whenever the browser suspended it.
namespace engine::web {

// Once the audio device is open.
void ResumeAudioOnGestures();

}  // namespace engine::web
