#pragma once
// Start-up: the content catalogue and the first scene, whose game manager builds the services
// and whose boot screen carries on over the next frames (configuration, the scene "Game" and
// the switch to it).
#include <optional>
#include <string>

namespace ZemraGame {

class GameStart {
public:
    // False with a one-line `error` when the catalogue or the first scene cannot be read.
    // `playTestLevel` (--level N) is the level the game scene opens instead of the player's own.
    static bool Run(std::optional<int> playTestLevel, std::string& error);
};

}  // namespace ZemraGame
