/*
 * Carries out two device calls, vibrating and opening an address, through SDL. Call picks the
 * action by method name; both actions record the request before acting on it, so the records also
 * hold requests that were refused or had no effect. Addresses pass through DesktopAddress before
 * they can reach the opener. The headless flag governs the opening of pages, while rumbling
 * depends on whether SDL's game controller subsystem is running.
 */
#include "engine/native/DesktopDeviceTool.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/native/NativeBridge.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr std::string_view kStoreScheme = "market://details?id=";
constexpr std::string_view kStoreWebPage = "https://play.google.com/store/apps/details?id=";
// A rumble longer than this is cut: nothing the game asks for lasts that long.
constexpr int64_t kLongestRumbleMs = 5000;

}  // namespace

void DesktopDeviceTool::Register(bool headless) {
    auto instance = std::make_shared<DesktopDeviceTool>(headless);
    NativeBridge::Instance().RegisterClass(
        kClassName, [instance](const std::string& method, const NativeArgs&) -> NativeValue {
            if (method == "getInstance") return std::static_pointer_cast<NativeObject>(instance);
            Log::Error(std::string("AndroidTool has no static ") + method);
            return {};
        });
}

// OpenURL answers with a bool; a vibration and an unknown method both give monostate.
NativeValue DesktopDeviceTool::Call(const std::string& method, const NativeArgs& args) {
    if (method == "OpenURL") return OpenURL(args);
    if (method != "VirBrator") {
        Log::Error("AndroidTool has no method " + method);
        return {};
    }
    // The variant keeps the exact integer type, so both widths are tried. A missing argument or
    // one of another type leaves 0, which is still recorded but rumbles nothing.
    int64_t ms = 0;
    if (!args.empty()) {
        if (auto* v = std::get_if<int64_t>(&args[0]))
            ms = *v;
        else if (auto* w = std::get_if<int32_t>(&args[0]))
            ms = *w;
    }
    vibrations_.push_back(ms);
    Log::Debug("vibrate " + std::to_string(ms) + " ms");
    Rumble(ms);
    return {};
}

std::string DesktopDeviceTool::DesktopAddress(std::string_view url) {
    std::string address(url);
    if (url.substr(0, kStoreScheme.size()) == kStoreScheme)
        address = std::string(kStoreWebPage) + std::string(url.substr(kStoreScheme.size()));
    // Only web pages: the opener must never be handed a file, a program or a mail draft from here.
    if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0) return {};
    return Application::IsOpenableURL(address) ? address : std::string();
}

NativeValue DesktopDeviceTool::OpenURL(const NativeArgs& args) {
    const auto* url = !args.empty() ? std::get_if<std::string>(&args[0]) : nullptr;
    if (url == nullptr) {
        Log::Error("AndroidTool OpenURL needs the address as text");
        return false;
    }
    openRequests_.push_back(*url);
    const std::string address = DesktopAddress(*url);
    if (address.empty()) {
        Log::Warning("AndroidTool OpenURL refused an address it cannot open");
        return false;
    }
    // Headless answers true as if the page had opened, but leaves opened_ alone, so openedCount
    // counts successful SDL calls only.
    if (headless_) {
        Log::Debug("open page (headless, not opened): " + address);
        return true;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning(std::string("open page failed: ") + SDL_GetError());
        return false;
    }
    ++opened_;
    Log::Debug("open page: " + address);
    return true;
}

void DesktopDeviceTool::Rumble(int64_t milliseconds) {
    if (milliseconds <= 0 || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    // The cut comes before the cast, because a large 64-bit value would wrap in 32 bits. A request
    // of 12000 ms rumbles for 5000.
    const Uint32 duration = static_cast<Uint32>(std::min(milliseconds, kLongestRumbleMs));
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // Each pad is opened once and kept: SDL counts every open, and closes them all on quit.
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        // SDL returns null here for a pad nobody has opened. A pad opened elsewhere is found but
        // is not in pads_, so it is opened again to give this object its own count.
        if (pad == nullptr || std::find(pads_.begin(), pads_.end(), pad) == pads_.end()) {
            pad = SDL_GameControllerOpen(i);
            if (pad == nullptr) continue;
            pads_.push_back(pad);
        }
        SDL_GameControllerRumble(pad, 0x7fff, 0x7fff, duration);
    }
}

}  // namespace engine
