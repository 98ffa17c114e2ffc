#include "src/app/GameManager.h"

#include "engine/platform/Log.h"
#include "src/ui/UIManager.h"

// The game manager's advert shortcuts.
namespace ZemraGame {

void GameManager::PlayRewardAd(SDKManager::AdCallback adIsReward, const std::string& adDes) {
    if (sdkMgr && sdkMgr->GetRewardAdIsAvailable()) {
        sdkMgr->PlayRewardAd(std::move(adIsReward), adDes);
        return;
    }
    UIManager* ui = UIManager::Instance();
    WindowBase* notReady = ui != nullptr ? ui->GetAdNotReadyWindow() : nullptr;
    if (notReady == nullptr) {
        if (adIsReward) adIsReward(false);
        return;
    }
    notReady->OpenWindow({std::move(adIsReward), adDes});
}

void GameManager::PlayInterstitialAd(SDKManager::AdCallback adIsReward, const std::string& adDes) {
    // Interstitials never hold the caller up, with or without the facade.
    if (sdkMgr)
        sdkMgr->PlayInterstitialAd(std::move(adIsReward), adDes);
    else if (adIsReward)
        adIsReward(true);
}

}  // namespace ZemraGame
