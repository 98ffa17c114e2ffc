#pragma once
// The five stacked layers of the game scene's canvas; the value indexes UIManager::windowLayers.
namespace ZemraGame {

enum class WindowLayer { Layer0 = 0, Layer1 = 1, Layer2 = 2, Layer3 = 3, Layer4 = 4 };

}  // namespace ZemraGame
