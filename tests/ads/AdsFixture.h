#pragma once
// The advert chain in-process with no game around it: the desktop advert stand-in registered as
// the native component in a chosen mode, the bridge object it answers to, and the pacing layer on
// a clock the test sets, its task reports recorded in order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/native/DesktopAds.h"
#include "engine/native/DesktopAdsOverlay.h"
#include "engine/native/NativeBridge.h"
#include "src/ads/AdPacing.h"
#include "src/ads/AdsManager.h"
#include "support/EngineFixture.h"

namespace adstest {

using Mode = engine::DesktopAds::Mode;

class AdsFixture : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        control.reset();
        engine::NativeBridge::Instance().UnregisterClass(engine::DesktopAds::kClassName);
        EngineFixture::TearDown();
    }

    // The stand-in in `mode`, the bridge and the pacing layer, started; its first messages are
    // delivered unless `deliver` is false (then on the next frame).
    void Start(Mode mode, bool deliver = true) {
        ads = engine::DesktopAds::Register(mode, AdsBridge::AdsManager::kObjectName);
        bridge = AdsBridge::AdsManager::GetOrCreate();
        control = std::make_unique<ZemraGame::AdPacing>(
            [this](const std::string& page, const std::string& container, const std::string& action,
                   const ZemraGame::AnalyticsArgs& args) {
                reports.push_back(page + "/" + container + "/" + action +
                                  (args.is_null() ? "" : " " + args.dump()));
            },
            [this] { return now; });
        control->Init();
        if (deliver) Frames(1);
    }

    // Frames until the advert on screen has ended and its messages arrived; false when it never does.
    bool PlayOut(int limit = 600) {
        for (int i = 0; i < limit && ads->overlay() != nullptr; ++i)
            Frames(1);
        Frames(2);
        return ads->overlay() == nullptr;
    }

    // A rewarded request whose outcomes are collected in `outcomes`.
    void AskReward(const std::string& from = "Test") {
        control->ShowRewardAd([this](bool watched) { outcomes.push_back(watched); }, from);
    }
    // An interstitial request; returns whether the caller was called back at once.
    int InterstitialAt(int64_t at, const std::string& from = "LevelStart") {
        now = at;
        int calls = 0;
        control->ShowInterstitialAd([&calls](bool shown) { calls += shown ? 1 : 100; }, from);
        return calls;
    }

    std::shared_ptr<engine::DesktopAds> ads;
    AdsBridge::AdsManager* bridge = nullptr;
    std::unique_ptr<ZemraGame::AdPacing> control;
    int64_t now = 1'000'000;
    std::vector<std::string> reports;
    std::vector<bool> outcomes;
};

}  // namespace adstest
