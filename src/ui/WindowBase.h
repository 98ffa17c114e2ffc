#pragma once
// What every window is: a panel and its mask on one of the five layers, shown and hidden by
// the window itself. The window object stays active; only the panel and the mask switch.
#include <string>

#include "src/ui/UIClickHelper.h"
#include "src/ui/ValueList.h"
#include "src/ui/WindowLayer.h"

namespace ZemraGame {

class WindowBase : public UIClickHelper {
public:
    engine::GameObject* _mainObj = nullptr;
    engine::GameObject* _maskObj = nullptr;
    WindowLayer layer = WindowLayer::Layer0;
    bool isShowAudio = true;
    // Template paths of the panel and the mask, resolved when the window wakes.
    std::string pendingMain, pendingMask;

    // Subclasses that override Awake call this first.
    void Awake() override;

    // Once, right after the window is created: windows bind their controls here.
    virtual void AwakeWindow() {}
    // Shows the panel and the mask, then plays the open sound (18) when isShowAudio.
    virtual void OpenWindow(ValueList par);
    // Hides both, then plays the close sound (19) when isShowAudio.
    virtual void CloseWindow();
    // Hides both without a sound.
    virtual void CloseWindowMute();
    // Refreshes the contents.
    virtual void FlashWindow() {}

    // The panel is shown.
    bool IsOpen() const;
    // Re-points the panel and mask of a copied template at the copy's objects.
    void OnCloned(const engine::CloneMap& map) override;

protected:
    WindowBase() = default;
    WindowBase(const WindowBase& other);
};

// A window with no behaviour of its own beyond closing on its "btn_Close" child: for simple
// notices, and for windows whose own screens are still to come.
class GenericWindow : public engine::Cloneable<GenericWindow, WindowBase> {
public:
    void AwakeWindow() override;
};

}  // namespace ZemraGame
