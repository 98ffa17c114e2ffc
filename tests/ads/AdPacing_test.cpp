// Advert pacing and the rewarded funnel against the desktop advert stand-in, on a clock the
// test moves by hand: the interstitial and rewarded intervals, each outcome of a rewarded video,
// and the task reports in the order the requests send them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "engine/platform/Log.h"

namespace adstest {
namespace {

using Reports = std::vector<std::string>;

// Reports are compared as whole strings, spelling included: page/container/action, then a space
// and the arguments as JSON.
const std::string kEnter = R"(enterinterstial/content/paly {"from":"LevelStart"})";
const std::string kShouldShow = R"(full/content/should_show {"reason":0})";

// The outcome is the number after the underscore, as in "LevelStart_2". The cases below pin the
// codes: 1 held back by a rewarded video, 2 shown, 3 none loaded, 4 interval not over.
std::string End(int outcome, const std::string& from = "LevelStart") {
    return R"(playinterstial/content/paly {"from_id":")" + from + "_" + std::to_string(outcome) + R"("})";
}

class PacingTest : public AdsFixture {};

TEST_F(PacingTest, TheFirstInterstitialShowsThenSeventySecondsMustPass) {
    Start(Mode::Fill);
    engine::LogCapture log;
    // InterstitialAt adds 1 for a callback with true and 100 for one with false, so 1 means
    // exactly one call, with true. Held-back and failed requests give 1 as well, so true tells the
    // caller to go on, not that an advert was seen.
    EXPECT_EQ(InterstitialAt(now), 1) << "called back once, with true";
    EXPECT_EQ(reports, (Reports{kEnter, kShouldShow, "full/content/show", End(2)}));
    EXPECT_EQ(log.Count("ADS======>Show Interstital Now!"), 1);
    EXPECT_EQ(ads->CallCount("showInterstitial"), 1);
    EXPECT_EQ(control->lastSeeInterstitialAdTime, now);
    ASSERT_TRUE(PlayOut()) << "the interstitial never ended";
    // Playing out runs frames but leaves the test's clock alone, so this is still the time of the
    // request.
    const int64_t shownAt = now;

    reports.clear();
    // The limit is inclusive: with the first advert at 1000000, a request at 1000069 is refused
    // and one at 1000070 is shown.
    EXPECT_EQ(InterstitialAt(shownAt + 69), 1);
    EXPECT_EQ(reports, (Reports{kEnter, kShouldShow, "full/content/should_not_show", End(4)}));
    EXPECT_EQ(log.Count("ADS======>Not Need Play AD!"), 1);
    EXPECT_EQ(ads->CallCount("showInterstitial"), 1);
    EXPECT_EQ(control->lastSeeInterstitialAdTime, shownAt) << "a held-back request does not move the clock";

    reports.clear();
    EXPECT_EQ(InterstitialAt(shownAt + 70), 1);
    EXPECT_EQ(reports.back(), End(2));
    EXPECT_EQ(ads->CallCount("showInterstitial"), 2);
    EXPECT_EQ(control->lastSeeInterstitialAdTime, shownAt + 70);
}

TEST_F(PacingTest, AnInterstitialWaitsFiveSecondsAfterARewardedVideoAndWhileOneIsOnScreen) {
    Start(Mode::Fill);
    AskReward();
    ASSERT_TRUE(control->isRewarding);
    // On screen: held back by the video itself.
    EXPECT_EQ(InterstitialAt(now + 100), 1);
    EXPECT_EQ(reports.back(), End(1));
    ASSERT_TRUE(PlayOut());
    ASSERT_EQ(outcomes, std::vector<bool>{true});
    const int64_t watchedAt = now;
    // The time stored is that of completion, 1000100, not that of the request, 1000000. The five
    // seconds therefore count from the end of the video.
    EXPECT_EQ(control->lastSeeRewardAdTime, watchedAt);

    engine::LogCapture log;
    reports.clear();
    EXPECT_EQ(InterstitialAt(watchedAt + 4), 1);
    // No should_show report appears, so the rewarded check comes before the interval check.
    EXPECT_EQ(reports, (Reports{kEnter, End(1)}));
    EXPECT_EQ(log.Count("ADS======>ReardPass No Interstatal"), 1);
    EXPECT_EQ(ads->CallCount("showInterstitial"), 0);

    reports.clear();
    EXPECT_EQ(InterstitialAt(watchedAt + 5), 1);
    EXPECT_EQ(reports.back(), End(2));
    EXPECT_EQ(ads->CallCount("showInterstitial"), 1);
}

TEST_F(PacingTest, NoInterstitialLoadedCallsBackAndLeavesTheClockForTheNextRequest) {
    Start(Mode::Empty);
    engine::LogCapture log;
    EXPECT_EQ(InterstitialAt(now), 1);
    EXPECT_EQ(reports, (Reports{kEnter, kShouldShow, R"(full/content/fail {"reason":2})", End(3)}));
    EXPECT_EQ(log.Count("ADS======>AD Interstital Load Not Ready!"), 1);
    // Zero is the value from before any advert, so the failed attempt left no trace on the clock.
    EXPECT_EQ(control->lastSeeInterstitialAdTime, 0);

    ads->SetMode(Mode::Fill);
    Frames(1);
    // Only one second has passed. Had the failure counted as a showing, this request would end
    // with 4 instead of 2.
    EXPECT_EQ(InterstitialAt(now + 1), 1);
    EXPECT_EQ(reports.back(), End(2)) << "the failed request did not start the 70-second interval";
}

// One rewarded video in each mode of the stand-in.
struct RewardCase {
    const char* name;
    Mode mode;
    // An empty list means the callback never ran, which is a different result from a single false.
    std::vector<bool> outcomes;
    Reports reports;
    const char* logLine;
    // Whether the end of the video is stored as the last rewarded time; if not, the field stays 0.
    bool clockMoved;
    int nextInterstitial;  // outcome of an interstitial request one second later
};

class RewardOutcomeTest : public AdsFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardOutcomeTest, OnlyAVideoWatchedToTheEndRewards) {
    const RewardCase& c = GetParam();
    Start(c.mode);
    engine::LogCapture log;
    AskReward("GetBall");
    // Modes that put nothing on screen pass through at once, but two frames still run so that
    // pending messages arrive.
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(outcomes, c.outcomes);
    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(log.Count(c.logLine), 1) << c.logLine;
    EXPECT_FALSE(control->isRewarding);
    EXPECT_EQ(control->lastSeeRewardAdTime, c.clockMoved ? now : 0);

    // The 5-second rule follows the video's end only when it completed or failed.
    reports.clear();
    // One second is inside the five-second rule, so a moved clock gives 1. Otherwise the request
    // goes through and the mode decides: 2 when an advert is loaded, 3 when none is.
    InterstitialAt(now + 1);
    EXPECT_EQ(reports.back(), End(c.nextInterstitial));
}

const std::string kAsk = R"(reward/content/ask {"from":"GetBall"})";

// Closing the video early and having none loaded both leave the callback uncalled; only a playback
// error reports false. The fail reasons differ too: 1 for nothing loaded, 2 for a playback error.
INSTANTIATE_TEST_SUITE_P(
    Modes, RewardOutcomeTest,
    ::testing::Values(
        RewardCase{"fill", Mode::Fill, {true}, {kAsk, "reward/content/show"}, "激励用户", true, 1},
        RewardCase{"interrupt", Mode::Interrupt, {}, {kAsk, "reward/content/show"}, "中途关闭广告", false, 2},
        RewardCase{"error",
                   Mode::Error,
                   {false},
                   {kAsk, "reward/content/show", R"(reward/content/fail {"reason":2})"},
                   "激励视频播放失败",
                   true,
                   1},
        RewardCase{"empty",
                   Mode::Empty,
                   {},
                   {kAsk, R"(reward/content/fail {"reason":1})"},
                   "AD Reward Load Not Ready!",
                   false,
                   3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PacingTest, ARepeatedCompletionMessageRewardsOnce) {
    Start(Mode::Fill);
    AskReward();
    ASSERT_TRUE(PlayOut());
    // The repeat comes by both routes, a direct call and a message sent by object name. The second
    // is delivered on a later frame, hence the frames before the check.
    bridge->Callback("REWARD_COMPLETE");
    engine::NativeBridge::Instance().SendMessage(AdsBridge::AdsManager::kObjectName, "Callback",
                                                 "REWARD_COMPLETE");
    Frames(2);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

TEST_F(PacingTest, WithoutTheNativeComponentTheGameGoesOnWithoutAdverts) {
    engine::LogCapture log;
    bridge = AdsBridge::AdsManager::GetOrCreate();
    control = std::make_unique<ZemraGame::AdPacing>(nullptr, [this] { return now; });
    control->Init();
    Frames(1);
    EXPECT_EQ(log.Count("聚合初始化异常"), 1);
    EXPECT_EQ(log.Count("初始化广告"), 0);
    EXPECT_FALSE(bridge->IsAvailableRewardVideo());
    EXPECT_EQ(InterstitialAt(now), 1) << "the caller still goes on";
    AskReward();
    Frames(2);
    EXPECT_TRUE(outcomes.empty());
    // The rewarded request gets no answer, but it must not leave the flag set, since a video in
    // progress holds interstitials back.
    EXPECT_FALSE(control->isRewarding);
}

}  // namespace
}  // namespace adstest
