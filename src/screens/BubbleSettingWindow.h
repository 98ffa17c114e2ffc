#pragma once
// The settings window over a level: sound, music and vibration switches, and the ways out of the
// pause: continue, restart the level, or quit to the level map. The game screen pauses play before
// opening it; continue lifts the pause.
#include <array>
#include <cstdint>

#include "engine/tween/TweenHandle.h"
#include "src/save/SettingDataAsset.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/WindowBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ZemraGame {

class BubbleSettingIcon;
class GameScreen;

class BubbleSettingWindow : public engine::Cloneable<BubbleSettingWindow, WindowBase> {
public:
    static constexpr float kOpenTime = 0.25f;  // seconds of the panel's pop-in
    static constexpr int32_t kFrom = 1;        // "from" of the switch reports: in a level

    engine::Button* btn_Close = nullptr;
    engine::Button* btn_Restart = nullptr;
    engine::Button* btn_Quit = nullptr;
    SettingDataAsset* settingData = nullptr;
    engine::Text* txt_Title = nullptr;
    engine::Text* txt_Restart = nullptr;
    engine::Text* txt_Quit = nullptr;
    std::array<BubbleSettingIcon*, 3> icons{};
    int32_t nowRealId = -1;

    // Child paths of the fields above ("icons[0]" …), resolved on wake.
    Games::TemplatePaths paths;

    BubbleSettingWindow() = default;
    BubbleSettingWindow(const BubbleSettingWindow& other) : Cloneable(other), paths(other.paths) {}
    void Awake() override;

    void AwakeWindow() override;
    // par = [int32 level number].
    void OpenWindow(ValueList par) override;

    void OnContinue();
    void OnRestart();
    void OnQuit();

private:
    // The game screen this window pauses, once the window manager has made it.
    static GameScreen* FindGameScreen();
    void Report(const char* action) const;

    engine::TweenHandle scale_;
};

}  // namespace ZemraGame
