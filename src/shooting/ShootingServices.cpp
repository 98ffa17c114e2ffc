#include "src/shooting/ShootingServices.h"

#include "src/app/GameManager.h"

namespace ZemraGame::Games {

void PlayShootingAudio(int32_t id) {
    if (auto* gm = GameManager::Instance()) gm->PlayAudio(id);
}

engine::Color KindColor(BubbleBaseType type) {
    auto* gm = GameManager::Instance();
    return gm != nullptr && gm->cfgMgr != nullptr ? gm->cfgMgr->GetColor(type) : engine::Color::White();
}

engine::Color ToolColor(ToolType type) {
    auto* gm = GameManager::Instance();
    return gm != nullptr && gm->cfgMgr != nullptr ? gm->cfgMgr->GetCorlor(type) : engine::Color::White();
}

}  // namespace ZemraGame::Games
