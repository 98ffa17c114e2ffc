#pragma once
// Desktop stand-in of the game's device plugin "com.ZemraGame.AndroidTool.AndroidTool":
// getInstance() gives its single instance; Vibrate(milliseconds) logs the vibration and
// rumbles connected gamepads; OpenURL(address) opens the store page, or any http(s) page, with
// the desktop's URL opener. A headless stand-in records the address and opens nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/native/NativeValue.h"

struct _SDL_GameController;

namespace engine {

class DesktopDeviceTool : public NativeObject {
public:
    static constexpr const char* kClassName = "com.ZemraGame.AndroidTool.AndroidTool";
    // Adds the class to the native bridge. Headless unless the game has a window.
    static void Register(bool headless = true);

    explicit DesktopDeviceTool(bool headless = true) : headless_(headless) {}
    NativeValue Call(const std::string& method, const NativeArgs& args) override;

    // Every vibration asked for so far, in milliseconds (the developer panel and tests read it).
    const std::vector<int64_t>& vibrations() const { return vibrations_; }
    // Every address asked to be opened, as asked, whether or not it was opened.
    const std::vector<std::string>& openRequests() const { return openRequests_; }
    // How many of them went to the desktop's opener.
    int openedCount() const { return opened_; }
    bool headless() const { return headless_; }

    // The address a desktop opens for a device address: the store's own scheme becomes its web
    // page. Empty when the result is not an address we hand on (see Application::IsOpenableURL).
    static std::string DesktopAddress(std::string_view url);

private:
    NativeValue OpenURL(const NativeArgs& args);
    void Rumble(int64_t milliseconds);

    bool headless_;
    std::vector<int64_t> vibrations_;
    std::vector<std::string> openRequests_;
    int opened_ = 0;
    std::vector<_SDL_GameController*> pads_;
};

}  // namespace engine
