#pragma once
// The window after a level is lost (the extra shots were declined): a replay or the level map.
// A lost level costs nothing and records nothing.
#include <cstdint>

#include "engine/tween/Sequence.h"
#include "src/board/BubbleLevelCFG.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/WindowBase.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace ZemraGame {

class BubbleFailGameWindow : public engine::Cloneable<BubbleFailGameWindow, WindowBase> {
public:
    static constexpr float kOpenTime = 0.2f;      // seconds of the body's pop-in
    static constexpr float kSlideTime = 0.5f;     // seconds of the panel's slide after it
    static constexpr float kButtonsDelay = 0.3f;  // from the slide's start to the buttons
    static constexpr float kPanelStartY = 247.f;
    static constexpr float kPanelEndY = -60.f;
    static constexpr int kFailSound = 29;

    engine::CanvasGroup* clickGroup = nullptr;
    engine::Button* btn_Close = nullptr;
    engine::Button* btn_Restart = nullptr;
    engine::RectTransform* rect_Di = nullptr;
    Games::BubbleLevelCFG nowCFG;
    engine::Text* txt_Title = nullptr;
    engine::Text* txt_Lose = nullptr;
    engine::Text* txt_NoSteps = nullptr;
    int32_t nowRealID = 0;

    // Child paths of the fields above, resolved on wake.
    Games::TemplatePaths paths;

    BubbleFailGameWindow() = default;
    BubbleFailGameWindow(const BubbleFailGameWindow& other) : Cloneable(other), paths(other.paths) {}
    void Awake() override;
    void OnDestroy() override;

    void AwakeWindow() override;
    // par = [BubbleLevelCFG, int32 level number].
    void OpenWindow(ValueList par) override;

    void OnClickRestart();
    void OnClickClose();

private:
    void SetButtonsOn(bool on);
    void Report(const char* action) const;

    engine::Sequence openSeq_;
};

}  // namespace ZemraGame
