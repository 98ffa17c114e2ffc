#pragma once
// The back key (Escape, the device's back button) while the game scene runs: it does what the
// top window's own close button does, and on the game screen with nothing above it opens the
// in-game settings as the settings button would. The level map, the root screen, is left alone,
// and so is every window while an advert covers the game. Listens from construction to
// destruction.
namespace ZemraGame {

class WindowBase;

class BackKeyHandler {
public:
    BackKeyHandler();
    ~BackKeyHandler();
    BackKeyHandler(const BackKeyHandler&) = delete;
    BackKeyHandler& operator=(const BackKeyHandler&) = delete;

    // True when the notice was taken: a window other than the map was acted on, or an advert
    // covers the game.
    static bool OnBack();

private:
    // Clicks the window's close button, so its analytics and follow-up windows happen as for a
    // tap; a window without one is closed directly.
    static void PressClose(WindowBase& window);

    int listener_ = 0;
};

}  // namespace ZemraGame
