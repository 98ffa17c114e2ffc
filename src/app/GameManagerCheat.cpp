#include "src/app/GameManager.h"

#include "engine/platform/Log.h"

namespace ZemraGame {

void GameManager::ShowCheatPanel() {
    engine::Log::Debug("developer panel requested");
}

}  // namespace ZemraGame
