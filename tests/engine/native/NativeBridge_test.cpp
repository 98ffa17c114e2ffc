/*
 * Checks the native bridge in both directions: calls going out through a class bound by name, and
 * messages coming back to a game object found by name. Messages are only queued by SendMessage and
 * reach their receiver when a frame runs. The bridge is a singleton, so the fixture resets it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/native/DesktopDeviceTool.h"
#include "engine/native/NativeBridge.h"
#include "engine/platform/Log.h"
#include "support/EngineFixture.h"

using engine::NativeBridge;

namespace {

class Receiver : public engine::Cloneable<Receiver>, public engine::NativeMessageReceiver {
public:
    std::vector<std::string> got;
    void OnNativeMessage(const std::string& method, const std::string& payload) override {
        got.push_back(method + ":" + payload);
    }
};

class NativeBridgeTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        NativeBridge::Instance().Reset();
    }
    void TearDown() override {
        NativeBridge::Instance().Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(NativeBridgeTest, DeviceToolIsReachedByClassNameAndRecordsVibrations) {
    engine::DesktopDeviceTool::Register();
    auto cls = NativeBridge::Instance().Bind("com.ZemraGame.AndroidTool.AndroidTool");
    ASSERT_TRUE(cls.valid());
    // std::get throws if the call returned anything but an object, so the calls below are reached
    // only with an instance.
    auto instance = std::get<std::shared_ptr<engine::NativeObject>>(cls.CallStatic("getInstance"));
    NativeBridge::Call(instance, "VirBrator", {int64_t{20}});
    NativeBridge::Call(instance, "VirBrator", {int64_t{50}});
    auto* tool = dynamic_cast<engine::DesktopDeviceTool*>(instance.get());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->vibrations(), (std::vector<int64_t>{20, 50}));
}

TEST_F(NativeBridgeTest, MissingClassFailsItsCallsWithALogLine) {
    engine::LogCapture log;
    auto cls = NativeBridge::Instance().Bind("com.example.Missing");
    EXPECT_FALSE(cls.valid());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(cls.CallStatic("getInstance")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(NativeBridge::Call(nullptr, "VirBrator")));
    // Three steps fail above, the Bind, the CallStatic on the invalid class and the Call on a null
    // instance, and three error lines are expected.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "native"), 3);
}

TEST_F(NativeBridgeTest, MessagesReachTheNamedActiveObjectOnTheMainThread) {
    auto* hidden = engine::GameObject::Create("AdsReceiver");
    // The inactive namesake is created first and the active one sits below a root, so the lookup
    // must both skip inactive objects and search children.
    hidden->SetActive(false);
    auto* hiddenReceiver = hidden->AddComponent<Receiver>();
    auto* root = engine::GameObject::Create("Root");
    auto* target = engine::GameObject::Create("AdsReceiver", root)->AddComponent<Receiver>();

    NativeBridge::Instance().SendMessage("AdsReceiver", "OnAdClosed", "rewarded");
    EXPECT_TRUE(target->got.empty());  // delivered by the frame loop, not from the sender's thread
    Frames(1);
    EXPECT_EQ(target->got, (std::vector<std::string>{"OnAdClosed:rewarded"}));
    EXPECT_TRUE(hiddenReceiver->got.empty());
}

}  // namespace
