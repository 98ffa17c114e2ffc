/*
 * Forwards sounds, colour lookups and click reports to the running game manager, checking each
 * link of the chain first so that callers need no null tests of their own.
 */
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
    return gm != nullptr && gm->cfgMgr != nullptr ? gm->cfgMgr->GetToolColor(type) : engine::Color::White();
}

void ReportGameClick(const std::string& action, const nlohmann::json& args) {
    auto* gm = GameManager::Instance();
    // A manager can run without an SDK manager; the click is then dropped.
    if (gm != nullptr && gm->GetSDKManager() != nullptr)
        gm->GetSDKManager()->LogClickEventWithPage("game", "content", action, args);
}

}  // namespace ZemraGame::Games
