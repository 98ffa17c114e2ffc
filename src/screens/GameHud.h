#pragma once
// The heads-up display of the game screen: the board counter (bubbles left to clear), the level
// label, the score bar, the settings button, the tool-gain effect, the hard-level banner, the
// information tips and the top strip that fades while the player aims over it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "src/board/BubbleLevelCFG.h"
#include "src/shooting/IGameHud.h"
#include "src/shooting/TemplatePaths.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace ZemraGame {

namespace Games {
class ShooterController;
}
class ScoreAndProgressUI;

class GameHud : public engine::Cloneable<GameHud>, public Games::IGameHud {
public:
    static constexpr int kToolEffectTrack = 1;
    static constexpr int kToolEffectSound = 22;
    static constexpr int kShootOrder = 30;    // drawing order while a shot flies
    static constexpr int kUnShootOrder = 10;  // and otherwise
    static constexpr float kTopFadeAlpha = 0.15f;
    static constexpr float kTopFadeTime = 0.2f;
    static constexpr float kTipShowTime = 0.25f;
    static constexpr float kTipStayTime = 5.f;

    Games::ShooterController* shooterUI = nullptr;
    engine::Button* btn_Setting = nullptr;
    engine::Text* txt_BubbleCount = nullptr;
    engine::Text* txt_LevelID = nullptr;
    int32_t nowReduceBallCount = 0;
    std::vector<int32_t> targetScore;
    ScoreAndProgressUI* scoreAndProgressUI = nullptr;
    engine::RectTransform* rect_Top = nullptr;
    engine::SkeletonGraphic* skeletonGraphic = nullptr;
    std::string effectAniName;
    engine::Canvas* groupCanvas = nullptr;
    engine::CanvasGroup* group_TopFade = nullptr;
    bool isFadeAni = false;
    engine::TweenHandle seq;
    engine::CanvasGroup* hardLevel = nullptr;
    engine::Text* txt_HardLevel = nullptr;
    engine::Sequence hardLevelSeq;
    engine::GameObject* obj_Level = nullptr;
    engine::Text* txt_Info = nullptr;
    engine::Sequence infoTipsSeq;
    std::vector<int32_t> showTips;  // tip ids already shown; never cleared

    // Child paths of the fields above, resolved on wake.
    Games::TemplatePaths paths;

    GameHud() = default;
    GameHud(const GameHud& other);
    void Awake() override;

    void Init(std::function<void()> onSettingClick);
    void NewGame(const Games::BubbleLevelCFG& nowCFG, int32_t levelID);
    void ShowHardLevel();

    // IGameHud.
    void AddScore(int32_t score) override;
    int32_t GetNowScore() const override;
    void FlashBubbleReduce(int32_t count) override;
    int32_t GetReduceBallCount() const override { return nowReduceBallCount; }
    void AddBallCount(int32_t count) override { FlashBubbleReduce(count + nowReduceBallCount); }
    void AddGetToolEffect(bool isBomb) override;
    void SetShootCanvas() override;
    void SetUnShootCanvas() override;
    void ShowTopFade() override;
    void HideTopFade() override;
    void ShowInfoTips(int32_t id, bool isAutoDisappear, bool isSureShow) override;
    void HideInfoTips() override;

private:
    void SetDrawOrder(int order);
};

}  // namespace ZemraGame
