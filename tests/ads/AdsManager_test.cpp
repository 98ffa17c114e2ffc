// The bridge object: each native message runs its one slot, the init messages set the flag, and
// the messages reach it by object name through the native bridge as the device sends them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/native/NativeBridge.h"
#include "src/ads/AdsManager.h"
#include "support/EngineFixture.h"

namespace {

using AdsBridge::AdsManager;

class AdsManagerTest : public testsupport::EngineFixture {};

// Every slot in the table gets a recorder before the first message is sent, so a message that also
// ran a neighbour's slot would leave a second name in the list.
TEST_F(AdsManagerTest, EachMessageRunsItsOwnSlotOnly) {
    AdsManager* ads = AdsManager::GetOrCreate();
    ASSERT_NE(ads, nullptr);
    const std::vector<std::pair<std::string, AdsManager::Slot AdsManager::*>> table = {
        {"INIT_SUCCEED", &AdsManager::onInitAdsSucceed},
        {"INIT_FAIL", &AdsManager::onInitAdsFailed},
        {"BANNER_FAILED", &AdsManager::onBannerLoadedFailed},
        {"INTERSTITIAL_OPEN", &AdsManager::onInterstitialOpen},
        {"INTERSPAGE_CLICK", &AdsManager::onIntersPageClick},
        {"NATIVE_CLOSE", &AdsManager::onNativeClose},
        {"REWARD_FAILED", &AdsManager::onRewardLoadFailed},
        {"REWARD_CLOSE", &AdsManager::onRewardInterrupt},
        {"REWARD_PLAY_ERROR", &AdsManager::onRewardPlayError},
        {"REWARD_COMPLETE", &AdsManager::onRewardComplete},
    };
    std::vector<std::string> ran;
    for (const auto& [message, slot] : table)
        ads->*slot = [&ran, name = message] { ran.push_back(name); };
    for (const auto& [message, slot] : table) {
        ran.clear();
        ads->Callback(message);
        EXPECT_EQ(ran, std::vector<std::string>{message});
    }
    ran.clear();
    // Unknown, empty and differently cased messages are ignored without an error, and so is a
    // known one whose slot is unset.
    ads->Callback("REWARD_SOMETHING_ELSE");
    ads->Callback("");
    ads->Callback("reward_complete");
    ads->Callback("SPLASH_LOADED");  // a slot nobody subscribed to
    EXPECT_TRUE(ran.empty());
}

TEST_F(AdsManagerTest, TheInitMessagesSetAndClearTheFlag) {
    AdsManager* ads = AdsManager::GetOrCreate();
    EXPECT_FALSE(ads->isInitAdsSucceed);
    ads->Callback("INIT_SUCCEED");
    EXPECT_TRUE(ads->isInitAdsSucceed);
    // A failure after a success takes the flag back, so it reflects the latest init message and
    // does not latch.
    ads->Callback("INIT_FAIL");
    EXPECT_FALSE(ads->isInitAdsSucceed);
}

TEST_F(AdsManagerTest, MessagesArriveByObjectNameAndTheObjectSurvivesSceneChanges) {
    AdsManager* ads = AdsManager::GetOrCreate();
    EXPECT_EQ(AdsManager::GetOrCreate(), ads) << "one bridge object";
    EXPECT_EQ(ads->gameObject()->name(), AdsManager::kObjectName);
    // The new scene is built empty, and the frame after it lets the change take place; the bridge
    // has to be the same object afterwards.
    engine::SceneManager::Instance().LoadScene("Next", [](engine::Scene&) {});
    Frames(1);
    ASSERT_EQ(AdsManager::instance, ads);

    int completed = 0;
    ads->onRewardComplete = [&completed] { ++completed; };
    engine::NativeBridge::Instance().SendMessage(AdsManager::kObjectName, "Callback", "REWARD_COMPLETE");
    // The object name is right but the method is not, so this message must not count: the total
    // after the frame is 1, not 2.
    engine::NativeBridge::Instance().SendMessage(AdsManager::kObjectName, "Other", "REWARD_COMPLETE");
    EXPECT_EQ(completed, 0) << "delivered on the main thread, not from inside the send";
    Frames(1);
    EXPECT_EQ(completed, 1);
}

// A second component neither replaces the registered instance nor inherits its place: once the
// first is destroyed the pointer is null, even though the other object still exists.
TEST_F(AdsManagerTest, ASecondBridgeStaysInertAndTheFirstGoingAwayFreesTheSlot) {
    AdsManager* first = AdsManager::GetOrCreate();
    engine::GameObject* other = engine::GameObject::Create("Another");
    other->AddComponent<AdsManager>();
    EXPECT_EQ(AdsManager::instance, first);
    engine::GameObject::DestroyImmediate(first->gameObject());
    EXPECT_EQ(AdsManager::instance, nullptr);
}

}  // namespace
