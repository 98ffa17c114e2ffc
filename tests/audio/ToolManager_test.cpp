/*
 * Drives the tool manager through the native bridge to a desktop device object that records what
 * it is asked to do. The fixture fetches that same device from the bridge, so the tests can read
 * back the vibration pulses and store requests the manager caused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/native/DesktopDeviceTool.h"
#include "engine/native/NativeBridge.h"
#include "src/audio/ToolManager.h"
#include "support/EngineFixture.h"

namespace {

class ToolManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The bridge is emptied first so nothing registered earlier remains, and the device class
        // is registered before Init and the Bind below look for it.
        engine::NativeBridge::Instance().Reset();
        engine::DesktopDeviceTool::Register();
        tools_.Init();
        auto cls = engine::NativeBridge::Instance().Bind(engine::DesktopDeviceTool::kClassName);
        device_ = std::get<std::shared_ptr<engine::NativeObject>>(cls.CallStatic("getInstance"));
    }
    void TearDown() override {
        engine::NativeBridge::Instance().Reset();
        EngineFixture::TearDown();
    }
    const std::vector<int64_t>& Pulses() const {
        return static_cast<engine::DesktopDeviceTool&>(*device_).vibrations();
    }
    ZemraGame::ToolManager tools_;
    std::shared_ptr<engine::NativeObject> device_;
};

TEST_F(ToolManagerTest, FailurePulsesTwiceTheIntervalApartWithoutBlocking) {
    tools_.FailVibrate(50, 90);
    EXPECT_EQ(Pulses(), (std::vector<int64_t>{50}));
    // The 90 ms count from the start of the first pulse, not its end: counting from the end would
    // mean 140 ms, or nine frames instead of six.
    Frames(5);  // 83 ms of frames: not yet
    EXPECT_EQ(Pulses().size(), 1u);
    Frames(1);  // 100 ms
    EXPECT_EQ(Pulses(), (std::vector<int64_t>{50, 50}));
    tools_.SuccessVibrate(20);
    EXPECT_EQ(Pulses().back(), 20);
}

TEST_F(ToolManagerTest, StorePageIsAskedOfTheDevice) {
    tools_.GoToGoogleStore();
    const auto& device = static_cast<engine::DesktopDeviceTool&>(*device_);
    EXPECT_EQ(device.openRequests(),
              (std::vector<std::string>{"market://details?id=com.ZemraGame.ZududaRirazev"}));
    EXPECT_EQ(device.openedCount(), 0);  // the stand-in registered for tests is headless
}

}  // namespace
