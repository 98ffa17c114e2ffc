#pragma once
// Desktop stand-in of the game's device plugin "com.ZemraGame.AndroidTool.AndroidTool":
// getInstance() gives its single instance; VirBrator(milliseconds) logs the vibration and
// rumbles a connected gamepad, when SDL's game controller support is running.
#include <cstdint>
#include <vector>

#include "engine/native/NativeValue.h"

namespace engine {

class DesktopDeviceTool : public NativeObject {
public:
    static constexpr const char* kClassName = "com.ZemraGame.AndroidTool.AndroidTool";
    // Adds the class to the native bridge.
    static void Register();

    NativeValue Call(const std::string& method, const NativeArgs& args) override;
    // Every vibration asked for so far, in milliseconds (the developer panel and tests read it).
    const std::vector<int64_t>& vibrations() const { return vibrations_; }

private:
    void Rumble(int64_t milliseconds);
    std::vector<int64_t> vibrations_;
};

}  // namespace engine
