#pragma once
// Vibration and the store page through the game's device plugin, reached by class name.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/native/NativeBridge.h"

namespace ZemraGame {

class ToolManager {
public:
    static constexpr const char* kPluginClass = "com.ZemraGame.AndroidTool.AndroidTool";
    static constexpr const char* kStoreAddress = "market://details?id=";
    // The store page of this game.
    const std::string packageName = "com.ZemraGame.ZududaRirazev";

    // Binds the plugin class and takes its single instance.
    void Init();
    void Vibrate(int64_t milliseconds);
    void SuccessVibrate(int64_t milliseconds);
    // Two pulses, the second `interval` milliseconds after the first, without blocking.
    void FailVibrate(int64_t milliseconds, int64_t interval);
    // Asks the device to open "market://details?id=" + packageName.
    void GoToGoogleStore();

private:
    engine::NativeClass jc;
    std::shared_ptr<engine::NativeObject> instance;
};

}  // namespace ZemraGame
