#include "engine/native/DesktopDeviceTool.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/native/NativeBridge.h"
#include "engine/platform/Log.h"

namespace engine {

void DesktopDeviceTool::Register() {
    auto instance = std::make_shared<DesktopDeviceTool>();
    NativeBridge::Instance().RegisterClass(
        kClassName, [instance](const std::string& method, const NativeArgs&) -> NativeValue {
            if (method == "getInstance") return std::static_pointer_cast<NativeObject>(instance);
            Log::Error(std::string("AndroidTool has no static ") + method);
            return {};
        });
}

NativeValue DesktopDeviceTool::Call(const std::string& method, const NativeArgs& args) {
    if (method != "VirBrator") {
        Log::Error("AndroidTool has no method " + method);
        return {};
    }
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

void DesktopDeviceTool::Rumble(int64_t milliseconds) {
    if (milliseconds <= 0 || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    const Uint32 duration = static_cast<Uint32>(std::min<int64_t>(milliseconds, 5000));
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // SDL keeps opened controllers reference-counted; the window layer holds them open.
        SDL_GameController* pad = SDL_GameControllerOpen(i);
        if (pad == nullptr) continue;
        SDL_GameControllerRumble(pad, 0x7fff, 0x7fff, duration);
    }
}

}  // namespace engine
