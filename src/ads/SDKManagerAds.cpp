#include "src/ads/SDKManager.h"

#include "engine/platform/Log.h"

namespace ZemraGame {

void SDKManager::Init() {}

void SDKManager::PlayRewardAd(AdCallback adIsReward, const std::string& adDes) {
    if (isPassRewardAd) {
        if (adIsReward) adIsReward(true);
        return;
    }
    engine::Log::Debug("rewarded advert not available: " + adDes);
    if (adIsReward) adIsReward(false);
}

bool SDKManager::GetRewardAdIsAvailiable() const {
    return false;
}

void SDKManager::PlayInterstialAd(AdCallback adIsReward, const std::string& adDes) {
    if (isPassIntertialAd) {
        if (adIsReward) adIsReward(true);
        return;
    }
    engine::Log::Debug("interstitial not available: " + adDes);
    if (adIsReward) adIsReward(false);
}

void SDKManager::ShowBanner() {
    engine::Log::Debug("ShowBaner");
    bannerShown_ = true;
}

void SDKManager::HideBanner() {
    engine::Log::Debug("HideBaner");
    bannerShown_ = false;
}

}  // namespace ZemraGame
