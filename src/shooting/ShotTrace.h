#pragma once
// The flight of a shot in the event trace: where the aim's path lies and where the piece is on
// every frame of its flight, in the script's screen units (design units from the top-left, y
// down), so a test can hold the flight against the path the player saw.
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace ZemraGame::Games {

// A world point as [x, y] from the top-left of the screen, y down.
nlohmann::json ScreenPoint(engine::Vector3 world);
nlohmann::json ScreenPoints(const std::vector<engine::Vector3>& world);
// "shot_pos" with the piece's position now; nothing when no trace is written.
void TraceShotPosition(const engine::RectTransform& piece);

}  // namespace ZemraGame::Games
