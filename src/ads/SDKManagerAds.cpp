#include "engine/platform/Log.h"
#include "src/ads/AdsManager.h"
#include "src/ads/QoroSDKControl.h"
#include "src/ads/SDKManager.h"

// The advert half of the facade.
namespace ZemraGame {

SDKManager::SDKManager() = default;
SDKManager::~SDKManager() = default;

void SDKManager::Init() {
    qorosdk = std::make_shared<QoroSDKControl>(
        [this](const std::string& page, const std::string& container, const std::string& action,
               const AnalyticsArgs& args) { LogTaskEventWithPageNew(page, container, action, true, args); },
        clock);
    qorosdk->Init();
}

void SDKManager::PlayRewardAd(AdCallback adIsReward, const std::string& adDes) {
    if (isPassRewardAd) {
        if (adIsReward) adIsReward(true);
        return;
    }
    if (!qorosdk) {
        // Not started: nothing can play.
        engine::Log::Warning("rewarded advert asked for before the adverts started: " + adDes);
        if (adIsReward) adIsReward(false);
        return;
    }
    qorosdk->ShowRewardAd(std::move(adIsReward), adDes);
}

bool SDKManager::GetRewardAdIsAvailiable() const {
    QoroSDK::AdsManager* ads = QoroSDK::AdsManager::instance;
    return ads != nullptr && ads->IsAvailableRewardVideo();
}

void SDKManager::PlayInterstialAd(AdCallback adIsReward, const std::string& adDes) {
    if (isPassIntertialAd || !qorosdk) {
        if (adIsReward) adIsReward(true);
        return;
    }
    qorosdk->ShowInterstitiaAd(std::move(adIsReward), adDes);
}

void SDKManager::ShowBanner() {
    engine::Log::Debug("ShowBaner");
    bannerShown_ = true;
    if (QoroSDK::AdsManager* ads = QoroSDK::AdsManager::instance) ads->ShowBanner(false);
}

void SDKManager::HideBanner() {
    engine::Log::Debug("HideBaner");
    bannerShown_ = false;
    if (qorosdk) qorosdk->isBannerShowing = false;
    if (QoroSDK::AdsManager* ads = QoroSDK::AdsManager::instance) ads->HideBanenr();
}

bool SDKManager::IsBannerOnScreen() const {
    return bannerShown_ && qorosdk && qorosdk->isBannerShowing;
}

bool SDKManager::IsAdvertOnScreen() const {
    return qorosdk && (qorosdk->isInterstitialShowing || qorosdk->isRewarding);
}

}  // namespace ZemraGame
