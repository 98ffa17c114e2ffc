#pragma once
// Enumerator names for log lines; a value without a name is written as its number.
#include <string>

#include "src/board/BubbleBaseType.h"
#include "src/save/PlayerDataAsset.h"

namespace ZemraGame {

std::string BubbleBaseTypeName(Games::BubbleBaseType type);
std::string ToolTypeName(ToolType type);

}  // namespace ZemraGame
