/*
 * Runs one switch: Init sets the state, label and tap action, and OnToggle flips the state,
 * reports it and swaps the pictures after a delay. isCanClick is the lock between a tap and its
 * swap.
 */
#include "src/screens/BubbleSettingIcon.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/ExtensionTool.h"

namespace ZemraGame {

using VexoTool::Utils::ExtensionTool;

void BubbleSettingIcon::Awake() {
    Bind();
}

void BubbleSettingIcon::Bind() {
    // The window may set a switch up before the panel holding it has woken.
    if (bound_) return;
    // Binding happens once, from Awake or Init, whichever comes first. A clone starts unbound, as
    // the copy constructor takes only the paths, and so finds its own children.
    bound_ = true;
    obj_Icon = paths.Get<engine::Button>(*this, "obj_Icon");
    obj_Open = paths.Object(*this, "obj_Open");
    obj_Close = paths.Object(*this, "obj_Close");
    txt_Name = paths.Get<engine::Text>(*this, "txt_Name");
}

void BubbleSettingIcon::ShowState(bool on) {
    if (on) {
        ExtensionTool::Show(obj_Open);
        ExtensionTool::Hide(obj_Close);
    } else {
        ExtensionTool::Hide(obj_Open);
        ExtensionTool::Show(obj_Close);
    }
}

void BubbleSettingIcon::Init(int32_t id, bool state, OnSwitch onClick, const TextAndFont& text) {
    Bind();
    // A swap still pending from the last opening would undo the state shown now.
    seq.Kill();
    id_ = id;
    onClick_ = std::move(onClick);
    // The killed swap would have released this lock, so it must be released here.
    isCanClick = true;
    isOpen = state;
    ShowState(isOpen);
    if (txt_Name != nullptr) {
        txt_Name->SetText(text.first);
        txt_Name->fontIndex = text.second;
    }
    if (obj_Icon != nullptr) {
        obj_Icon->onClick.RemoveAllListeners();
        obj_Icon->onClick.AddListener([this] { OnToggle(); });
    }
}

void BubbleSettingIcon::OnToggle() {
    if (!isCanClick) return;
    isCanClick = false;
    isOpen = !isOpen;
    // The owner hears of the new state at once, before the pictures change.
    if (onClick_) onClick_(id_, isOpen);
    seq.Kill();
    seq = engine::DOSequence();
    seq.AppendInterval(kSwitchTime)
        .AppendCallback([this] {
            ShowState(isOpen);
            isCanClick = true;
        })
        .SetLink(gameObject());
}

}  // namespace ZemraGame
