/*
 * Keeps a window's open state in the active flag of its panel: opening and closing switch panel
 * and mask, write a trace event and may play a sound, and IsOpen reads the flag back. Paths are
 * resolved on waking, and a clone's pointers are moved to its own objects afterwards.
 */
#include "src/ui/WindowBase.h"

#include "engine/time/Trace.h"
#include "src/app/GameManager.h"
#include "src/ui/ExtensionTool.h"

namespace ZemraGame {

namespace {

void Sound(int32_t id) {
    // Without a game manager the window still opens and closes, just silently.
    if (GameManager* gm = GameManager::Instance()) gm->PlayAudio(id);
}

void TraceWindow(const char* event, const engine::GameObject* window) {
    if (engine::Trace::enabled() && window != nullptr)
        engine::Trace::Event(event, {{"name", window->name()}});
}

}  // namespace

WindowBase::WindowBase(const WindowBase& other)
    : UIClickHelper(other),
      _mainObj(other._mainObj),
      _maskObj(other._maskObj),
      layer(other.layer),
      isShowAudio(other.isShowAudio),
      pendingMain(other.pendingMain),
      pendingMask(other.pendingMask) {}

void WindowBase::Awake() {
    if (_mainObj == nullptr && !pendingMain.empty()) _mainObj = gameObject()->Find(pendingMain);
    if (_maskObj == nullptr && !pendingMask.empty()) _maskObj = gameObject()->Find(pendingMask);
}

void WindowBase::OnCloned(const engine::CloneMap& map) {
    _mainObj = engine::Remap(map, _mainObj);
    _maskObj = engine::Remap(map, _maskObj);
}

void WindowBase::OpenWindow(ValueList) {
    VexoTool::Utils::ExtensionTool::Show(_mainObj);
    VexoTool::Utils::ExtensionTool::Show(_maskObj);
    TraceWindow("window_open", gameObject());
    if (isShowAudio) Sound(18);
}

void WindowBase::CloseWindow() {
    VexoTool::Utils::ExtensionTool::Hide(_mainObj);
    VexoTool::Utils::ExtensionTool::Hide(_maskObj);
    TraceWindow("window_close", gameObject());
    if (isShowAudio) Sound(19);
}

void WindowBase::CloseWindowMute() {
    VexoTool::Utils::ExtensionTool::Hide(_mainObj);
    VexoTool::Utils::ExtensionTool::Hide(_maskObj);
    TraceWindow("window_close", gameObject());
}

bool WindowBase::IsOpen() const {
    // Looks at the panel's own flag and not at its parents, which is why TopOpenWindow also checks
    // that the window is active in the hierarchy.
    return _mainObj != nullptr && _mainObj->activeSelf();
}

void GenericWindow::AwakeWindow() {
    if (engine::GameObject* close = gameObject()->Find("btn_Close"))
        OnClick(close, [this](engine::PointerEventData&, ValueList&) { CloseWindow(); });
}

}  // namespace ZemraGame
