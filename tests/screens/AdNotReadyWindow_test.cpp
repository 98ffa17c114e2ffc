// The advert-not-ready window in the running game: its texts, the eight-second watch for a video
// after "try again" (about one look a second, the countdown reading 5 at the tap, then 7 down to
// 0), the video played for the original request once one arrives, and cancel giving nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/native/DesktopAds.h"
#include "engine/native/DesktopAdsOverlay.h"
#include "engine/native/NativeBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayFixture.h"
#include "src/ads/AdsManager.h"
#include "src/screens/AdNotReadyWindow.h"

namespace screenstest {
namespace {

using engine::DesktopAds;
using ZemraGame::AdNotReadyWindow;

// Each test begins with the window already open over level 10, one request for "FreeAddGold"
// pending and no video to be had. Tests then steer the advert source with SetMode and read the
// result from outcomes.
class AdNotReadyWindowTest : public gameplaytest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // Registered in Empty mode before the level starts and the video is requested, so that the
        // request finds nothing to play and brings up the window.
        ads = DesktopAds::Register(DesktopAds::Mode::Empty, AdsBridge::AdsManager::kObjectName);
        StartLevel(10);
        // Asked for through the game manager, as the windows that offer videos do.
        ZemraGame::GameManager::Instance()->PlayRewardAd(
            [this](bool watched) { outcomes.push_back(watched); }, "FreeAddGold");
        window =
            dynamic_cast<AdNotReadyWindow*>(ZemraGame::UIManager::Instance()->Created("AdNotReadyWindow"));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->IsOpen());
    }
    // The game is torn down while the advert class is still registered; the class goes afterwards
    // so that the next test can register its own.
    void TearDown() override {
        GameplayFixture::TearDown();
        engine::NativeBridge::Instance().UnregisterClass(DesktopAds::kClassName);
    }

    // Looks at the object's own flag only, not at its parents, so a true result alone does not
    // prove that the window is open.
    static bool Shown(const engine::GameObject* obj) { return obj != nullptr && obj->activeSelf(); }
    // Invokes the click handlers directly, with no tap position involved. A failed ASSERT here
    // leaves only this helper, and the calling test carries on.
    static void Press(const engine::GameObject* obj) {
        ASSERT_NE(obj, nullptr);
        auto* button = obj->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    // The total since registration, including looks made before the tap, so tests compare two
    // readings.
    int Polls() const { return ads->CallCount("hasRewardVideo"); }

    std::shared_ptr<DesktopAds> ads;
    AdNotReadyWindow* window = nullptr;
    // One entry for each time the request's callback runs. Empty means that the caller has heard
    // nothing at all, which is different from a false entry.
    std::vector<bool> outcomes;
};

TEST_F(AdNotReadyWindowTest, OpensWithItsTextsAndTheTryAgainButton) {
    EXPECT_EQ(window->txt_Title->text, "Video not ready");
    EXPECT_EQ(window->txt_TryAgain->text, "Try again");
    EXPECT_EQ(window->txt_Cancel->text, "Cancel");
    // The raw pattern: {0} is where the countdown number goes, giving for example "Try again (5)".
    EXPECT_EQ(window->info, "Try again ({0})");
    EXPECT_EQ(window->adDes, "FreeAddGold");
    EXPECT_TRUE(Shown(window->obj_TryAgain));
    EXPECT_FALSE(Shown(window->obj_TryAgainGrey));
    EXPECT_TRUE(Shown(window->obj_Cancel));
    EXPECT_TRUE(Shown(window->obj_Rotate));
    EXPECT_TRUE(Shown(window->obj_Television));
    EXPECT_FALSE(window->isRequireAd);
}

TEST_F(AdNotReadyWindowTest, TryAgainWatchesEightSecondsLookingOnceASecond) {
    Press(window->obj_TryAgain);
    ASSERT_TRUE(window->isRequireAd);
    EXPECT_FALSE(Shown(window->obj_TryAgain));
    EXPECT_TRUE(Shown(window->obj_TryAgainGrey));
    EXPECT_EQ(window->txt_TryAgainGrey->text, "Try again (5)");

    // Read after the tap, so a look made by the tap itself is not counted among the eight.
    const int pollsAtTap = Polls();
    std::vector<std::string> readings;
    int frames = 0;
    // The cap of 1000 frames, about twice the expected 480, ends the loop if the watch never
    // stops.
    while (window->isRequireAd && frames < 1000) {
        Frames(1);
        ++frames;
        // Keeps a text only when it changes. The first entry is read after one frame and must be
        // 7, so the 5 shown at the tap has to be replaced in that first frame.
        if (readings.empty() || readings.back() != window->txt_TryAgainGrey->text)
            readings.push_back(window->txt_TryAgainGrey->text);
    }
    EXPECT_NEAR(frames, 480, 2) << "eight seconds of 60 frames";
    std::vector<std::string> expected;
    for (int n = 7; n >= 0; --n)
        expected.push_back("Try again (" + std::to_string(n) + ")");
    EXPECT_EQ(readings, expected);
    EXPECT_EQ(Polls() - pollsAtTap, 8) << "one look at each new reading, not one a frame";

    // Given up: the try-again button is back and the window stays.
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(Shown(window->obj_TryAgain));
    EXPECT_FALSE(Shown(window->obj_TryAgainGrey));
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(AdNotReadyWindowTest, AVideoArrivingWhileWaitingPlaysForTheOriginalRequest) {
    Press(window->obj_TryAgain);
    // 150 frames are 2.5 seconds, which lands between two looks. The next one is due about 30
    // frames later, well inside the 70 allowed below.
    Frames(150);
    ASSERT_TRUE(window->isRequireAd);
    ads->SetMode(DesktopAds::Mode::Fill);
    // Seen at the next whole-second reading at the latest.
    ASSERT_TRUE(WaitUntil([this] { return !window->isRequireAd; }, 70));
    EXPECT_FALSE(window->IsOpen());
    ASSERT_NE(ads->overlay(), nullptr) << "the video plays";
    ASSERT_TRUE(WaitUntil([this] { return ads->overlay() == nullptr; }, 600));
    // A few frames more, so that a late or repeated callback would still be caught by the exact
    // comparison.
    Frames(3);
    EXPECT_EQ(outcomes, std::vector<bool>{true}) << "the first caller hears the outcome once";
}

TEST_F(AdNotReadyWindowTest, TryAgainWithAVideoLoadedPlaysAtOnce) {
    ads->SetMode(DesktopAds::Mode::Fill);
    // The video is there before the tap, so the tap has to close the window without starting the
    // countdown.
    Frames(1);
    Press(window->obj_TryAgain);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(window->isRequireAd);
    EXPECT_NE(ads->overlay(), nullptr);
}

TEST_F(AdNotReadyWindowTest, CancelGivesNothingEvenWhenAVideoArrivesLater) {
    Press(window->obj_TryAgain);
    Frames(30);
    Press(window->obj_Cancel);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(window->isRequireAd);
    ads->SetMode(DesktopAds::Mode::Fill);
    // Ten seconds, longer than the whole eight-second watch, so a watch left running would have
    // found the video and played it.
    Frames(600);
    EXPECT_EQ(ads->CallCount("showRewardVideo"), 0);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(AdNotReadyWindowTest, ClosedAnotherWayItStopsWatching) {
    Press(window->obj_TryAgain);
    Frames(30);
    // Closes the window without the cancel button, so stopping the watch cannot depend on that
    // button's handler.
    window->CloseWindow();
    ads->SetMode(DesktopAds::Mode::Fill);
    Frames(600);
    EXPECT_FALSE(window->isRequireAd);
    EXPECT_EQ(ads->CallCount("showRewardVideo"), 0);
    EXPECT_TRUE(outcomes.empty());
}

}  // namespace
}  // namespace screenstest
