#pragma once
// Where the game's content lives: $ZR_ASSETS when set, else the source tree's assets/ of this
// build, else assets/ next to the executable's folder, else ./assets.
#include <filesystem>

namespace ZemraGame {

std::filesystem::path FindAssetsFolder();

}  // namespace ZemraGame
