#pragma once
// Start-up straight into the game: the first scene's services, the two configuration assets and
// the scene "Game", whose starter opens the level. Loads run to completion here so that the
// first frame already shows the game screen.
#include <optional>
#include <string>

namespace ZemraGame {

class GameStart {
public:
    // False with a one-line `error` when the content cannot be read.
    static bool Run(std::optional<int> playTestLevel, std::string& error);
};

}  // namespace ZemraGame
