#pragma once
// The window after a won level: counts the score up, slides the result panel in, awards and
// records the stars, pays the win gold, hands out the first-win tool gift and offers the next
// level (normal or hard), a replay or the level map. The buttons wait for the result to finish.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "src/board/BubbleLevelCFG.h"
#include "src/save/PlayerDataAsset.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/WindowBase.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace ZemraGame {

class BubbleWinGameWindow : public engine::Cloneable<BubbleWinGameWindow, WindowBase> {
public:
    static constexpr int32_t kWinGold = 15;
    static constexpr float kOpenTime = 0.2f;      // seconds of the body's pop-in
    static constexpr float kCountTime = 0.3f;     // seconds of the score count
    static constexpr float kSlideDelay = 0.3f;    // from the count's start to the slide
    static constexpr float kSlideTime = 0.5f;     // seconds of the panel's slide
    static constexpr float kStarsDelay = 0.5f;    // from the slide's start to the stars
    static constexpr float kStarInterval = 0.3f;  // between two stars
    static constexpr float kPanelStartY = 247.f;
    static constexpr float kPanelEndY = -60.f;
    static constexpr int kStarTrack = 1;
    static constexpr int kStarSound = 28;

    engine::CanvasGroup* clickGroup = nullptr;
    engine::Text* txt_Level = nullptr;
    engine::Text* txt_Score = nullptr;
    engine::Text* txt_Gold = nullptr;
    engine::Text* txt_Next_Normal = nullptr;
    engine::Text* txt_Next_Hard = nullptr;
    engine::RectTransform* rect_Di = nullptr;
    engine::Button* btn_Close = nullptr;
    engine::Button* btn_Restart = nullptr;
    engine::Button* btn_Next_Normal = nullptr;
    engine::Button* btn_Next_Hard = nullptr;
    engine::GameObject* normalObj = nullptr;
    engine::GameObject* hardObj = nullptr;
    Games::BubbleLevelCFG nowCFG;
    std::array<engine::SkeletonGraphic*, 3> graphy{};
    int32_t nowRealLevel = 0;
    int32_t getStarCount = 0;

    // Child paths of the fields above ("graphy[0]" …), resolved on wake.
    Games::TemplatePaths paths;

    BubbleWinGameWindow() = default;
    BubbleWinGameWindow(const BubbleWinGameWindow& other)
        : Cloneable(other), nowCFG(other.nowCFG), paths(other.paths) {}
    void Awake() override;
    void OnDestroy() override;

    void AwakeWindow() override;
    // par = [BubbleLevelCFG, int32 final score, int32 level number].
    void OpenWindow(ValueList par) override;
    void CloseWindow() override;

    void OnClickClose();
    void OnClickRestart();
    void OnClickNextLevel();

    // Stars for a score: how many of the targets it reaches (a score equal to a target earns it).
    static int32_t CountStars(const std::vector<int32_t>& targets, int32_t score);
    // The tool a first win of `level` gives, if any: 2 bomb, 5 rocket, 8 thunder, 12 rainbow.
    static bool FirstWinGift(int32_t level, ToolType& gift);

private:
    void StartResult(int32_t score);
    void ShowScore(int32_t value);
    void RecordResult(int32_t score);
    void ShowStar(int32_t index);
    void ResultDone();
    void SetButtonsOn(bool on);
    void Report(const char* action) const;

    engine::TweenHandle scale_, counter_;
    engine::Sequence resultSeq_;
};

}  // namespace ZemraGame
