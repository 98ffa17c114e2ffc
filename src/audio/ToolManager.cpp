#include "src/audio/ToolManager.h"

#include "engine/time/Routine.h"

namespace ZemraGame {

namespace {

engine::Routine SecondPulse(ToolManager* tools, int64_t milliseconds, int64_t interval) {
    co_await engine::DelayMs(static_cast<int>(interval));
    tools->Vibrate(milliseconds);
}

}  // namespace

void ToolManager::Init() {
    jc = engine::NativeBridge::Instance().Bind(kPluginClass);
    auto value = jc.CallStatic("getInstance");
    if (auto* obj = std::get_if<std::shared_ptr<engine::NativeObject>>(&value)) instance = *obj;
}

void ToolManager::Vibrate(int64_t milliseconds) {
    engine::NativeBridge::Call(instance, "VirBrator", {milliseconds});
}

void ToolManager::SuccessVibrate(int64_t milliseconds) {
    Vibrate(milliseconds);
}

void ToolManager::FailVibrate(int64_t milliseconds, int64_t interval) {
    Vibrate(milliseconds);
    // The tools live as long as the process, so the pending pulse never outlives them.
    engine::StartAsync(SecondPulse(this, milliseconds, interval));
}

void ToolManager::GoToGoogleStore() {
    // The device opens its own addresses: the store's scheme goes to its store app.
    engine::NativeBridge::Call(instance, "OpenURL", {std::string(kStoreAddress) + packageName});
}

}  // namespace ZemraGame
