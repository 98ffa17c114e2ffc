#pragma once
// The settings window of the level map: sound, music and vibration switches and the game's
// version.
#include <array>
#include <cstdint>
#include <string>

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

class BubbleLevelChooseSettingWindow : public engine::Cloneable<BubbleLevelChooseSettingWindow, WindowBase> {
public:
    static constexpr float kOpenTime = 0.25f;  // seconds of the panel's pop-in
    static constexpr int32_t kFrom = 0;        // "from" of the reports: the level map

    engine::Button* btn_Close = nullptr;
    engine::Text* txt_Title = nullptr;
    engine::Text* txt_Version = nullptr;
    std::array<BubbleSettingIcon*, 3> icons{};
    SettingDataAsset* settingData = nullptr;

    // Child paths of the fields above ("icons[0]" …), resolved on wake.
    Games::TemplatePaths paths;

    BubbleLevelChooseSettingWindow() = default;
    BubbleLevelChooseSettingWindow(const BubbleLevelChooseSettingWindow& other)
        : Cloneable(other), paths(other.paths) {}
    void Awake() override;

    void AwakeWindow() override;
    // No parameters.
    void OpenWindow(ValueList par) override;

    // Text 55 with its "{0}" filled by `version`.
    static std::string VersionText(const std::string& format, const std::string& version);

private:
    engine::TweenHandle scale_;
};

}  // namespace ZemraGame
