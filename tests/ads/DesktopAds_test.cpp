// The desktop advert stand-in as the player sees it, headless on simulated frames: the banner
// strip, the full-screen adverts with their countdown and close button, and the messages each
// sends back to the bridge object when it ends.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawer.h"

namespace adstest {
namespace {

// Every message the bridge object receives, in order.
class MessageLog : public engine::Cloneable<MessageLog>, public engine::NativeMessageReceiver {
public:
    void OnNativeMessage(const std::string& method, const std::string& payload) override {
        // Joins both parts into one string, so the method is checked along with the payload:
        // "Callback" with "REWARD_OPEN" is stored as "Callback:REWARD_OPEN".
        messages.push_back(method + ":" + payload);
    }
    std::vector<std::string> messages;
};

class DesktopAdsTest : public AdsFixture {
protected:
    // The log is a component on the bridge's own object, so it can only be added once Start has
    // created the bridge. The frame that follows lets the startup messages arrive with the log
    // already listening.
    void StartLogged(Mode mode) {
        Start(mode, false);
        received = bridge->gameObject()->AddComponent<MessageLog>();
        Frames(1);
    }
    // Looks for an exact match anywhere in the log; it proves neither the order of messages nor
    // how often one came.
    bool Received(const std::string& message) const {
        for (const auto& m : received->messages)
            if (m == "Callback:" + message) return true;
        return false;
    }
    // Runs the advert on screen to its end; the frames it took and every countdown reading.
    int RunOverlay(std::vector<std::string>& readings) {
        int frames = 0;
        // The overlay is fetched again on each pass because it disappears when the advert ends,
        // and a kept pointer would dangle. A reading is stored only when it differs from the last,
        // so 60 frames of "5 s" leave one entry.
        while (engine::DesktopAdsOverlay* overlay = ads->overlay()) {
            if (readings.empty() || readings.back() != overlay->countdown()->text)
                readings.push_back(overlay->countdown()->text);
            Frames(1);
            // Stops an advert that never ends: the count returned is then 1001, far outside the
            // ranges the tests accept.
            if (++frames > 1000) break;
        }
        // Two more frames, not included in the count, let the closing messages and the outcome
        // reach their receivers.
        Frames(2);
        return frames;
    }
    // Owned by the bridge's game object, not by this fixture.
    MessageLog* received = nullptr;
};

TEST_F(DesktopAdsTest, ARewardedVideoCountsDownFiveSecondsThenCompletesAndCloses) {
    StartLogged(Mode::Fill);
    EXPECT_TRUE(Received("INIT_SUCCEED"));
    EXPECT_TRUE(Received("REWARD_LOADED"));
    EXPECT_TRUE(bridge->isInitAdsSucceed);
    AskReward();
    ASSERT_NE(ads->overlay(), nullptr) << "the video covers the screen at once";
    EXPECT_FALSE(bridge->IsAvailableRewardVideo()) << "one advert at a time";

    std::vector<std::string> readings;
    const int frames = RunOverlay(readings);
    // The countdown rounds up: it starts at "5 s", shows "1 s" through the last second, and the
    // overlay goes without ever showing "0 s".
    EXPECT_EQ(readings, (std::vector<std::string>{"5 s", "4 s", "3 s", "2 s", "1 s"}));
    EXPECT_NEAR(frames, 300, 2) << "5 s of 60 frames";
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_TRUE(Received("REWARD_OPEN"));
    EXPECT_TRUE(Received("REWARD_COMPLETE"));
    EXPECT_TRUE(Received("REWARD_CLOSE"));
    EXPECT_TRUE(bridge->IsAvailableRewardVideo()) << "the next one is loaded";
}

TEST_F(DesktopAdsTest, TheCloseButtonEndsAVideoEarlyWithoutAReward) {
    StartLogged(Mode::Fill);
    AskReward();
    // One second of the five, so the video is well short of completing by itself.
    Frames(60);
    engine::DesktopAdsOverlay* overlay = ads->overlay();
    ASSERT_NE(overlay, nullptr);
    // Runs the button's handlers directly, without a simulated pointer. The overlay pointer is not
    // used after this, because closing removes the object.
    overlay->closeButton()->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(ads->overlay(), nullptr);
    // No outcome at all is reported, neither true nor false; closing early only clears the
    // rewarding state, checked below.
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(Received("REWARD_CLOSE"));
    EXPECT_FALSE(Received("REWARD_COMPLETE"));
    EXPECT_FALSE(control->isRewarding);
}

TEST_F(DesktopAdsTest, InterruptModeBreaksTheVideoOffHalfway) {
    StartLogged(Mode::Interrupt);
    AskReward();
    std::vector<std::string> readings;
    const int frames = RunOverlay(readings);
    // Half of the 300 frames a full video takes.
    EXPECT_NEAR(frames, 150, 2);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(Received("REWARD_CLOSE"));
    EXPECT_FALSE(Received("REWARD_COMPLETE"));
}

TEST_F(DesktopAdsTest, ErrorModeFailsToPlayAndEmptyModeHasNothing) {
    StartLogged(Mode::Error);
    // An advert counts as available in this mode, so the failure appears only when it is played,
    // and the caller then gets a false outcome.
    EXPECT_TRUE(bridge->IsAvailableRewardVideo());
    AskReward();
    EXPECT_EQ(ads->overlay(), nullptr);
    Frames(1);
    EXPECT_TRUE(Received("REWARD_PLAY_ERROR"));
    EXPECT_EQ(outcomes, std::vector<bool>{false});

    ads->SetMode(Mode::Empty);
    EXPECT_FALSE(bridge->IsAvailableRewardVideo());
    EXPECT_FALSE(bridge->IsAvailableInterstitial());
}

TEST_F(DesktopAdsTest, AnInterstitialCoversTheScreenForThreeSeconds) {
    StartLogged(Mode::Fill);
    engine::SoftwareRenderer renderer;
    engine::UIDrawer drawer;
    ASSERT_TRUE(drawer.RenderFrame(renderer, std::nullopt));
    // A sample of the bare screen, kept to show both that the cover changes this point and that it
    // is restored afterwards.
    const auto before = renderer.pixels().At(540, 200);

    InterstitialAt(now);
    ASSERT_NE(ads->overlay(), nullptr);
    Frames(1);
    ASSERT_TRUE(drawer.RenderFrame(renderer, std::nullopt));
    const auto cover = renderer.pixels().At(540, 200);
    EXPECT_NE(cover.b, before.b) << "the cover is drawn";
    // The three channels together stay below 120, an average under 40 each.
    EXPECT_LT(cover.r + cover.g + cover.b, 120) << "a dark cover over everything";

    std::vector<std::string> readings;
    // 3 s of 60 frames is 180. One frame has already passed above, which the tolerance of 2
    // absorbs.
    EXPECT_NEAR(RunOverlay(readings), 180, 2);
    EXPECT_EQ(readings.front(), "3 s");
    EXPECT_TRUE(Received("INTERSTITIAL_OPEN"));
    EXPECT_TRUE(Received("INTERSTITIAL_CLOSE"));
    ASSERT_TRUE(drawer.RenderFrame(renderer, std::nullopt));
    EXPECT_EQ(renderer.pixels().At(540, 200).b, before.b) << "gone again";
}

TEST_F(DesktopAdsTest, TheBannerIsAStripAtTheBottomWhileShown) {
    StartLogged(Mode::Fill);
    bridge->ShowBanner(false);
    engine::GameObject* banner = ads->banner();
    ASSERT_NE(banner, nullptr);
    Frames(1);
    EXPECT_TRUE(Received("BANNER_IMPRESSION"));
    engine::SoftwareRenderer renderer;
    engine::UIDrawer drawer;
    ASSERT_TRUE(drawer.RenderFrame(renderer, std::nullopt));
    // Two points in the same column, one inside the strip and one 200 pixels higher, so the second
    // gives the background to compare with.
    const auto strip = renderer.pixels().At(20, 1900), above = renderer.pixels().At(20, 1700);
    EXPECT_GT(strip.r, 200);
    EXPECT_NE(strip.r, above.r);

    bridge->HideBanner();
    Frames(1);
    EXPECT_EQ(ads->banner(), nullptr);
    ASSERT_TRUE(drawer.RenderFrame(renderer, std::nullopt));
    // With the banner gone, the bottom point has the same red as the background sampled earlier
    // above the strip.
    EXPECT_EQ(renderer.pixels().At(20, 1900).r, above.r);
}

TEST_F(DesktopAdsTest, EmptyModeShowsNoBanner) {
    StartLogged(Mode::Empty);
    // The rewarded video already fails to load at startup in this mode, before any banner is asked
    // for.
    EXPECT_TRUE(Received("REWARD_FAILED"));
    bridge->ShowBanner(false);
    Frames(1);
    EXPECT_EQ(ads->banner(), nullptr);
    EXPECT_TRUE(Received("BANNER_FAILED"));
}

// Matching is case-sensitive, and an unknown or empty word gives no mode instead of a default, so
// the caller can tell a mistyped word from a chosen one.
TEST(DesktopAdsModeTest, ReadsTheFourLaunchWords) {
    EXPECT_EQ(engine::DesktopAds::ParseMode("fill"), Mode::Fill);
    EXPECT_EQ(engine::DesktopAds::ParseMode("empty"), Mode::Empty);
    EXPECT_EQ(engine::DesktopAds::ParseMode("interrupt"), Mode::Interrupt);
    EXPECT_EQ(engine::DesktopAds::ParseMode("error"), Mode::Error);
    EXPECT_EQ(engine::DesktopAds::ParseMode("Fill"), std::nullopt);
    EXPECT_EQ(engine::DesktopAds::ParseMode(""), std::nullopt);
}

}  // namespace
}  // namespace adstest
