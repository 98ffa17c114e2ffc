#pragma once
// The game manager's shortcuts the pieces use; quiet (white for colours) when no manager runs.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "src/board/BubbleBaseType.h"
#include "src/save/PlayerDataAsset.h"

namespace ZemraGame::Games {

void PlayShootingAudio(int32_t id);
engine::Color KindColor(BubbleBaseType type);
engine::Color ToolColor(ToolType type);
// An analytics click of the game screen (page "game", container "content").
void ReportGameClick(const std::string& action, const nlohmann::json& args);

}  // namespace ZemraGame::Games
