#pragma once
// Lets the first scene's template carry the configuration manager with its display colours:
//   {"type": "ConfigManager",
//    "colors": [[r, g, b, a] x 6],      // kinds Red, Yellow, Blue, Green, Purple, Cyan
//    "toolColor": [[r, g, b, a] x 4]}   // tools Bomb, Thunder, RainBow, Rocket
// Components are 0 to 1; alpha may be left out (1). A missing list, or a colour that is not 3
// or 4 numbers, keeps the default of that entry (ConfigManager.h).
#include <nlohmann/json_fwd.hpp>

namespace ZemraGame {

class ConfigManager;

void RegisterConfigComponents();
// The template fields of one ConfigManager entry.
void ReadConfigManagerFields(ConfigManager& mgr, const nlohmann::json& fields);

}  // namespace ZemraGame
