#pragma once
// Field readers shared by the screens' template registrations.
#include <nlohmann/json.hpp>

#include "src/shooting/TemplatePaths.h"
#include "src/ui/WindowBase.h"

namespace ZemraGame {

// A list of paths kept under "field[0]", "field[1]" … so the usual path rules resolve them.
void ReadPathList(Games::TemplatePaths& paths, const nlohmann::json& j, const char* field);
// The window base's own fields: "layer" (0 to 4), "isShowAudio", "_mainObj", "_maskObj".
void ReadWindowFields(WindowBase& w, const nlohmann::json& j);

}  // namespace ZemraGame
