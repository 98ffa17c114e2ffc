#pragma once
// The game manager's shortcuts the pieces use; quiet (white for colours) when no manager runs.
#include <cstdint>

#include "engine/core/Math.h"
#include "src/board/BubbleBaseType.h"
#include "src/save/PlayerDataAsset.h"

namespace ZemraGame::Games {

void PlayShootingAudio(int32_t id);
engine::Color KindColor(BubbleBaseType type);
engine::Color ToolColor(ToolType type);

}  // namespace ZemraGame::Games
