#pragma once
// The level map: an endless road of level buttons, six a section, drawn with seven section
// objects that are re-assigned to level ranges as the player scrolls; with the player's gold, a
// button that plays the current level, a free-gold button, a settings button and, in developer
// mode, buttons that move the player's progress.
#include <array>
#include <cstdint>

#include "engine/tween/TweenHandle.h"
#include "src/board/BubbleLevelCFG.h"
#include "src/save/BubbleLevelDataAsset.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/WindowBase.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
}  // namespace engine

namespace ZemraGame {

class LevelGroupRoad;

class BubbleSelectLevelWindow : public engine::Cloneable<BubbleSelectLevelWindow, WindowBase> {
public:
    static constexpr float offSetY = 720.f;  // height of one road section
    static constexpr int32_t kSectionCount = 7;
    static constexpr int32_t kMiddleObject = 3;
    static constexpr float kContentPadding = 72.f;
    static constexpr int32_t kLevelText = 3;

    engine::ScrollRect* scroll_Rect = nullptr;
    LevelGroupRoad* levelGroups = nullptr;  // the section template
    std::array<LevelGroupRoad*, kSectionCount> level_Groups{};
    engine::Text* nowTextLevel = nullptr;
    engine::Button* obj_BtnLevel = nullptr;
    engine::Button* btn_AddGold = nullptr;
    engine::Text* txt_NowGold = nullptr;
    engine::Button* btn_Setting = nullptr;
    engine::GameObject* obj_Btns = nullptr;
    Games::BubbleLevelCFG nowLevelCFG;
    int32_t nowPlayLevel = 0;
    int32_t starCount = 0;
    BubbleLevelDataInfo levelInfo;
    int32_t nowItemMaxCount = 0;
    int32_t midIndex = 0;
    bool isAutoFlash = false;
    float limitHeight = 0.f;

    // Child paths of the fields above, resolved on wake; the developer buttons below obj_Btns.
    Games::TemplatePaths paths;

    BubbleSelectLevelWindow() = default;
    BubbleSelectLevelWindow(const BubbleSelectLevelWindow& other) : Cloneable(other), paths(other.paths) {}
    void Awake() override;

    // Wires the buttons and builds the seven sections of the road.
    void AwakeWindow() override;
    // No parameters: re-locates the road to the player's progress and refreshes the texts.
    void OpenWindow(ValueList par) override;

    // Shows the road around section `t`: the content moves to -720 t - 720 and the sections follow.
    void OnLocatedToTargetLevel(int32_t t);
    // Re-assigns the sections to the scroll position; called on every scroll change.
    void OnFlashItems();

    void OnClickPlay();
    void OnClickAddGold();
    void OnClickSetting();
    // Developer actions.
    void Z_TestChangeOpenWindow(int32_t setLevel);
    void Z_AddGold(int32_t setGold);

    // Content height for `sections` sections.
    static float ContentHeight(int32_t sections) { return sections * offSetY + kContentPadding; }

private:
    void SetContentHeight();
    void PlaceSection(int32_t object, int32_t section);
    void FlashTexts();
    void ShowGold();
    engine::RectTransform* Content() const;

    engine::TweenHandle locate_;
};

}  // namespace ZemraGame
