#pragma once
// One on/off switch of the settings windows: a button with an "on" and an "off" picture and a
// label. A tap flips it at once and reports the new state; the pictures follow a moment later,
// and taps in between are ignored so a double tap cannot switch it twice.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "src/config/ConfigManager.h"
#include "src/shooting/TemplatePaths.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace ZemraGame {

class BubbleSettingIcon : public engine::Cloneable<BubbleSettingIcon> {
public:
    // Seconds from a tap to the picture swap; further taps wait for it.
    static constexpr float kSwitchTime = 0.075f;

    using OnSwitch = std::function<void(int32_t id, bool isOpen)>;

    engine::Button* obj_Icon = nullptr;
    engine::GameObject* obj_Open = nullptr;
    engine::GameObject* obj_Close = nullptr;
    engine::Text* txt_Name = nullptr;
    bool isOpen = false;
    engine::Sequence seq;
    bool isCanClick = true;

    // Child paths of the fields above, resolved on wake.
    Games::TemplatePaths paths;

    BubbleSettingIcon() = default;
    BubbleSettingIcon(const BubbleSettingIcon& other) : Cloneable(other), paths(other.paths) {}
    void Awake() override;

    // Shows `state`, labels the switch and makes a tap call `onClick(id, newState)`; the
    // button's other listeners are dropped.
    void Init(int32_t id, bool state, OnSwitch onClick, const TextAndFont& text);
    // What a tap does.
    void OnToggle();

private:
    void Bind();
    void ShowState(bool on);

    int32_t id_ = 0;
    OnSwitch onClick_;
    bool bound_ = false;
};

}  // namespace ZemraGame
