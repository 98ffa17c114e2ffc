#pragma once
// Start-up: the content catalogue and the first scene, whose game manager builds the services
// and whose boot screen carries on over the next frames (configuration, the scene "Game" and
// the switch to it).
#include <optional>
#include <string>

#include "src/app/LaunchOptions.h"

namespace ZemraGame {

class GameStart {
public:
    // False with a one-line `error` when the catalogue or the first scene cannot be read.
    // The options reach the game manager before its services start.
    static bool Run(const LaunchOptions& options, std::string& error);
    // A headless play-test start (tests and benchmarks).
    static bool Run(std::optional<int> playTestLevel, std::string& error) {
        LaunchOptions options;
        options.playTestLevel = playTestLevel;
        options.headless = true;
        return Run(options, error);
    }
};

}  // namespace ZemraGame
