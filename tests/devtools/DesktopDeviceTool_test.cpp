// The desktop stand-in of the device plugin: vibrations are logged and kept, addresses are
// checked, and a headless stand-in records the store page without opening anything.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/native/DesktopDeviceTool.h"
#include "engine/native/NativeBridge.h"
#include "engine/platform/Log.h"

namespace {

using engine::DesktopDeviceTool;

// Reaches the tool by class name through the native bridge, so the tests cover method lookup and
// argument passing as well as the tool itself.
class DesktopDeviceToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bridge is a singleton, so registrations left by earlier tests are dropped before the
        // tool is registered.
        engine::NativeBridge::Instance().Reset();
        DesktopDeviceTool::Register();
        auto cls = engine::NativeBridge::Instance().Bind(DesktopDeviceTool::kClassName);
        // std::get throws if the call returned something other than an object, which fails the
        // test here and not at a later use.
        object_ = std::get<std::shared_ptr<engine::NativeObject>>(cls.CallStatic("getInstance"));
    }
    void TearDown() override { engine::NativeBridge::Instance().Reset(); }
    // The cast is unchecked. It holds because object_ came from the class bound under this tool's
    // own name.
    DesktopDeviceTool& device() { return static_cast<DesktopDeviceTool&>(*object_); }

    std::shared_ptr<engine::NativeObject> object_;
};

TEST_F(DesktopDeviceToolTest, VibrationsAreLoggedAndKept) {
    engine::LogCapture log;
    engine::NativeBridge::Call(object_, "VirBrator", {int64_t{50}});
    // The bridge value may hold a 32-bit or a 64-bit integer. Both are accepted and kept as
    // int64_t, in call order.
    engine::NativeBridge::Call(object_, "VirBrator", {int32_t{15}});
    EXPECT_EQ(device().vibrations(), (std::vector<int64_t>{50, 15}));
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "vibrate 50 ms"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "vibrate 15 ms"), 1);
    engine::NativeBridge::Call(object_, "Shake", {});
    // An unknown method ends in a logged error; the call itself returns normally.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "AndroidTool has no method Shake"), 1);
}

TEST_F(DesktopDeviceToolTest, HeadlessRecordsTheStorePageWithoutOpeningIt) {
    EXPECT_TRUE(device().headless());
    engine::LogCapture log;
    const auto result =
        engine::NativeBridge::Call(object_, "OpenURL", {std::string("market://details?id=com.example.game")});
    // True means that the address was accepted. Nothing was opened, as openedCount below shows.
    EXPECT_EQ(result, engine::NativeValue(true));
    EXPECT_EQ(device().openRequests(), (std::vector<std::string>{"market://details?id=com.example.game"}));
    EXPECT_EQ(device().openedCount(), 0);
    // The log carries the converted web address, while openRequests keeps the market address as it
    // was asked for.
    EXPECT_EQ(log.Count("https://play.google.com/store/apps/details?id=com.example.game"), 1);
}

TEST_F(DesktopDeviceToolTest, OnlyWebPagesAreHandedOn) {
    // Each pair holds the address asked for and the one to open, where an empty text means
    // refusal. The https scheme is not enough: backticks and spaces inside the address are refused
    // too, and so is a market id with a space.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"market://details?id=com.example.game",
         "https://play.google.com/store/apps/details?id=com.example.game"},
        {"https://example.com/page", "https://example.com/page"},
        {"market://details?id=a b", ""},
        {"file:///etc/passwd", ""},
        {"mailto:someone@example.com", ""},
        {"https://x.org/`touch pwned`", ""},
        {"javascript:alert(1)", ""},
        {"", ""},
    };
    for (const auto& [asked, opened] : cases)
        EXPECT_EQ(DesktopDeviceTool::DesktopAddress(asked), opened) << asked;

    engine::LogCapture log;
    EXPECT_EQ(engine::NativeBridge::Call(object_, "OpenURL", {std::string("file:///etc/passwd")}),
              engine::NativeValue(false));
    // An argument of the wrong type gives false as well, but adds no second "refused" warning.
    EXPECT_EQ(engine::NativeBridge::Call(object_, "OpenURL", {int64_t{3}}), engine::NativeValue(false));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "refused"), 1);
    EXPECT_EQ(device().openRequests().size(), 1u);  // the address is recorded, the number is not
}

}  // namespace
