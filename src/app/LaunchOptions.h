#pragma once
// What the command line asks of the running game beyond the engine set-up: handed to the game
// manager right after the first scene is built, before any service starts.
#include <optional>
#include <string>

namespace ZemraGame {

struct LaunchOptions {
    // --level N: the game scene opens this level instead of the player's current one.
    std::optional<int> playTestLevel;
    // --content-url: replaces the content server's base address (empty: the setting's value).
    std::string contentUrl;
    // --ads: availability and outcome of the desktop advert stand-in.
    std::string ads = "fill";
    // No window and no sound device: nothing may open a browser or wait for a person.
    bool headless = false;
};

}  // namespace ZemraGame
