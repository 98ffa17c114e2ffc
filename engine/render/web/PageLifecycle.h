#pragma once
// The page's life as the game's: hiding the page (another tab, the phone's home screen, closing
// it) is the pause notice, with preferences saved and storage committed at once, since no frame
// runs while the page is hidden; showing it again is the resume notice and a redraw.
struct SDL_Window;

namespace engine::web {

// Once, when the window (the page's canvas) exists.
void InstallPageLifecycle(SDL_Window* window);

}  // namespace engine::web
