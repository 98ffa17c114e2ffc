// The launch modes of the desktop advert stand-in in the running game: the free-gold window's
// rewarded video pays out only when watched to the end, and with no video loaded the game
// offers the advert-not-ready window instead.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/native/DesktopAds.h"
#include "engine/native/DesktopAdsOverlay.h"
#include "engine/native/NativeBridge.h"
#include "engine/ui/Button.h"
#include "gameplay/GameplayFixture.h"
#include "src/ads/AdsManager.h"
#include "src/save/PlayerDataAsset.h"
#include "src/screens/BubbleFreeGoldWindow.h"

namespace adstest {
namespace {

using Mode = engine::DesktopAds::Mode;

// The expectations are kept apart because they do not follow from each other: an error shows no
// video and pays nothing, yet does not open the not-ready window either.
struct ModeCase {
    const char* name;
    Mode mode;
    bool videoShown;
    bool paid;
    bool notReadyOpen;
};

class AdsInGameTest : public gameplaytest::GameplayFixture, public ::testing::WithParamInterface<ModeCase> {
protected:
    void TearDown() override {
        // The game is torn down first, so the native component stays registered for as long as
        // game code might call it.
        GameplayFixture::TearDown();
        engine::NativeBridge::Instance().UnregisterClass(engine::DesktopAds::kClassName);
    }
};

TEST_P(AdsInGameTest, TheFreeGoldVideoPaysOnlyWhenWatchedToTheEnd) {
    const ModeCase& c = GetParam();
    // Registered before the level starts, because the game initialises the advert component during
    // its own start, as the check below confirms.
    auto ads = engine::DesktopAds::Register(c.mode, AdsBridge::AdsManager::kObjectName);
    StartLevel(10);
    ASSERT_TRUE(ads->initialised()) << "the game started the advert component";
    auto* player =
        ZemraGame::GameManager::Instance()->GetDataManager()->GetSaveDataAsset<ZemraGame::PlayerDataAsset>();
    ASSERT_NE(player, nullptr);
    const int32_t goldBefore = player->goldCount;

    auto* ui = ZemraGame::UIManager::Instance();
    auto* window = dynamic_cast<ZemraGame::BubbleFreeGoldWindow*>(ui->GetBubbleFreeGoldWindow());
    ASSERT_NE(window, nullptr);
    // std::any gives a value back only under its exact type, so the lambda is wrapped in the
    // std::function type and the number is spelled as int32_t.
    window->OpenWindow({std::function<void(int32_t)>([](int32_t) {}), int32_t{10}});
    Frames(30);
    window->btn_Get->onClick.Invoke();
    // Read before another frame runs: the click itself has to bring the video up.
    const bool shown = ads->overlay() != nullptr;
    EXPECT_EQ(shown, c.videoShown);
    // Ends at once in the modes without an overlay; the extra frames after it give the result
    // message time to arrive and be handled.
    WaitUntil([&ads] { return ads->overlay() == nullptr; }, 600);
    Frames(3);

    EXPECT_EQ(player->goldCount, goldBefore + (c.paid ? ZemraGame::BubbleFreeGoldWindow::kRewardGold : 0));
    EXPECT_EQ(window->IsOpen(), !c.paid) << "the window closes only with the reward";
    // Created only looks the window up. Asking through the getter would build it and hide the fact
    // that the game never requested it.
    ZemraGame::WindowBase* notReady = ui->Created("AdNotReadyWindow");
    EXPECT_EQ(notReady != nullptr && notReady->IsOpen(), c.notReadyOpen);
    // In error mode the video is requested once although no overlay appears; only the empty mode
    // stops before the call.
    EXPECT_EQ(ads->CallCount("showRewardVideo"), c.mode == Mode::Empty ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(LaunchModes, AdsInGameTest,
                         ::testing::Values(ModeCase{"fill", Mode::Fill, true, true, false},
                                           ModeCase{"empty", Mode::Empty, false, false, true},
                                           ModeCase{"interrupt", Mode::Interrupt, true, false, false},
                                           ModeCase{"error", Mode::Error, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class SkippedAdvertTest : public gameplaytest::GameplayFixture {
protected:
    void TearDown() override {
        GameplayFixture::TearDown();
        engine::NativeBridge::Instance().UnregisterClass(engine::DesktopAds::kClassName);
    }
};

// With the switch on, the callback gets true before any frame runs and no video is requested.
// Availability is still checked first, so with nothing loaded the callback stays silent and the
// not-ready window opens, just as for a real request.
TEST_F(SkippedAdvertTest, TheDeveloperSwitchCountsAVideoAsWatchedButTheGameStillAsksForOne) {
    auto ads = engine::DesktopAds::Register(Mode::Fill, AdsBridge::AdsManager::kObjectName);
    StartLevel(10);
    auto* gm = ZemraGame::GameManager::Instance();
    gm->GetSDKManager()->isPassRewardAd = true;
    std::vector<bool> outcomes;
    gm->PlayRewardAd([&outcomes](bool watched) { outcomes.push_back(watched); }, "Test");
    EXPECT_EQ(outcomes, std::vector<bool>{true}) << "at once";
    EXPECT_EQ(ads->overlay(), nullptr);
    EXPECT_EQ(ads->CallCount("showRewardVideo"), 0);

    // None loaded: the not-ready window, as without the switch.
    ads->SetMode(Mode::Empty);
    // Cleared so that the true from the first request cannot pass for an answer to the second.
    outcomes.clear();
    gm->PlayRewardAd([&outcomes](bool watched) { outcomes.push_back(watched); }, "Test");
    EXPECT_TRUE(outcomes.empty());
    ZemraGame::WindowBase* notReady = ZemraGame::UIManager::Instance()->Created("AdNotReadyWindow");
    ASSERT_NE(notReady, nullptr);
    EXPECT_TRUE(notReady->IsOpen());
}

TEST_F(SkippedAdvertTest, TheInterstitialSwitchCallsBackWithoutShowing) {
    auto ads = engine::DesktopAds::Register(Mode::Fill, AdsBridge::AdsManager::kObjectName);
    StartLevel(10);
    auto* gm = ZemraGame::GameManager::Instance();
    gm->GetSDKManager()->isPassInterstitialAd = true;
    int calls = 0;
    gm->PlayInterstitialAd([&calls](bool shown) { calls += shown ? 1 : 100; }, "Test");
    // A callback with false would add 100, so 1 proves a single call with true.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ads->CallCount("showInterstitial"), 0);
    // Unlike the rewarded switch, this one takes effect before the component is even asked whether
    // an advert is loaded.
    EXPECT_EQ(ads->CallCount("hasInterstitial"), 0);
}

}  // namespace
}  // namespace adstest
