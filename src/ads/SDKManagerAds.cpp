/*
 * Routes the game's advert requests: full-screen adverts go through the pacing layer, while banner
 * calls and the rewarded-video check go straight to the bridge. The developer switches are tested
 * first and need neither. Init must run before adverts can be paced.
 */
#include "engine/platform/Log.h"
#include "src/ads/AdPacing.h"
#include "src/ads/AdsManager.h"
#include "src/ads/SDKManager.h"

// The advert half of the facade.
namespace ZemraGame {

SDKManager::SDKManager() = default;
SDKManager::~SDKManager() = default;

void SDKManager::Init() {
    // The report function holds this object, so the pacing layer must not outlive it. Its reports
    // all go out with status true.
    adPacing = std::make_shared<AdPacing>(
        [this](const std::string& page, const std::string& container, const std::string& action,
               const AnalyticsArgs& args) { LogTaskEventWithPageNew(page, container, action, true, args); },
        clock);
    adPacing->Init();
}

void SDKManager::PlayRewardAd(AdCallback adIsReward, const std::string& adDes) {
    if (isPassRewardAd) {
        if (adIsReward) adIsReward(true);
        return;
    }
    if (!adPacing) {
        // Not started: nothing can play.
        engine::Log::Warning("rewarded advert asked for before the adverts started: " + adDes);
        // False here, but true in PlayInterstitialAd: a reward must not be granted for a video
        // that never ran, while an interstitial must not stop the game.
        if (adIsReward) adIsReward(false);
        return;
    }
    adPacing->ShowRewardAd(std::move(adIsReward), adDes);
}

bool SDKManager::GetRewardAdIsAvailable() const {
    AdsBridge::AdsManager* ads = AdsBridge::AdsManager::instance;
    return ads != nullptr && ads->IsAvailableRewardVideo();
}

void SDKManager::PlayInterstitialAd(AdCallback adIsReward, const std::string& adDes) {
    if (isPassInterstitialAd || !adPacing) {
        if (adIsReward) adIsReward(true);
        return;
    }
    adPacing->ShowInterstitialAd(std::move(adIsReward), adDes);
}

void SDKManager::ShowBanner() {
    engine::Log::Debug("ShowBaner");
    bannerShown_ = true;
    if (AdsBridge::AdsManager* ads = AdsBridge::AdsManager::instance) ads->ShowBanner(false);
}

void SDKManager::HideBanner() {
    engine::Log::Debug("HideBaner");
    bannerShown_ = false;
    // Lowered by hand, because the bridge's message table has no notice for a hidden banner.
    if (adPacing) adPacing->isBannerShowing = false;
    if (AdsBridge::AdsManager* ads = AdsBridge::AdsManager::instance) ads->HideBanner();
}

bool SDKManager::IsBannerOnScreen() const {
    // Needs both flags: a late impression notice after HideBanner may raise the pacing flag, but
    // bannerShown_ keeps the answer false.
    return bannerShown_ && adPacing && adPacing->isBannerShowing;
}

bool SDKManager::IsAdvertOnScreen() const {
    return adPacing && (adPacing->isInterstitialShowing || adPacing->isRewarding);
}

}  // namespace ZemraGame
