#pragma once
// The window in which a level is played. It owns the level controller for the whole run, wires
// it to the screen's containers and heads-up display, starts each level, slides the board into
// view, lets the new-bubble introduction run before the first shot, and turns a won level into
// the closing fireworks, the bonus for the shots left over and the win window.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "src/board/BoardGeometry.h"
#include "src/board/BubbleBaseType.h"
#include "src/board/BubbleLevelCFG.h"
#include "src/shooting/BubbleGame.h"
#include "src/shooting/BubbleSpriteFactory.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/WindowBase.h"

namespace engine {
class RectTransform;
}

namespace ZemraGame {

class GameHud;

class GameScreen : public engine::Cloneable<GameScreen, WindowBase> {
public:
    static constexpr float kRowHeight = Games::BoardGeometry::kTileHeight;  // board units per row
    static constexpr float kFlashTime = 0.5f;     // seconds of the scroll after a turn
    static constexpr float kEntrySpeed = 2500.f;  // board units per second of the entrance
    static constexpr int kEndSound = 27;
    static constexpr int32_t kFirstLevelWithAdvert = 7;  // levels before it never get the start interstitial
    static constexpr int64_t kBonusVibrationMs = 18;

    engine::RectTransform* bubbleParents = nullptr;
    engine::RectTransform* effectParents = nullptr;
    engine::RectTransform* fallingParents = nullptr;
    engine::RectTransform* endFireWorkParents = nullptr;
    std::unique_ptr<Games::BubbleGame> bubbleGame;
    Games::BubbleSpriteFactory spriteFactory;
    GameHud* uiGroup = nullptr;
    engine::RectTransform* rect_BubbleContainer = nullptr;
    std::array<engine::RectTransform*, 2> worldLocatedTransform{};
    int32_t nowRealID = 0;
    Games::BubbleLevelCFG nowCFG;
    int32_t bubbleRow = 0, bubbleColumn = 0;
    // Design units kept free along the bottom edge while the advert banner shows, so that the
    // launcher and the tools bar stay above it: a 50 dp banner on a 360 dp wide phone.
    float bannerSpace = 150.f;
    // The groups kept to the bottom edge ("bannerRaised[i]" in the template), lifted whole by
    // the banner's room while it shows.
    std::vector<engine::RectTransform*> bannerRaised;

    // Child paths of the fields above ("worldLocatedTrasn[0]" …), resolved on wake.
    Games::TemplatePaths paths;

    GameScreen() = default;
    GameScreen(const GameScreen& other);
    void Awake() override;
    void Update() override;
    // The layer and listener of the turn's feedback (score numbers, praise, shake, combo pops).
    void AttachFeedback();
    void OnDestroy() override;

    void AwakeWindow() override;
    void Init();
    // par = [BubbleLevelCFG, int32 level number].
    void OpenWindow(ValueList par) override;
    void RestartWindow();
    void CloseWindow() override;

    // Scrolls the board to its target in 0.5 s; the level controller calls it after each turn.
    void FlashContent();
    engine::Vector2 WorldPosToBubblePos(engine::Vector2 worldPos);
    std::shared_ptr<const engine::Sprite> OnGetBubbleSprite(Games::BubbleBaseType spriteType);
    void OnGameOver() { GameEnd(); }
    void OnClickSetting();
    void FindBubble();
    Games::BubbleGame* BubbleGame() { return bubbleGame.get(); }
    // The game screen once the window manager has created it, else null.
    static GameScreen* Current();

    // Vertical position of the board container for `rows` rows in use: 0 up to 9 rows, then one
    // row height for each further row.
    static float BoardScrollTarget(int32_t rows);

private:
    void ShowBubbles();
    // The introduction of the level's new kinds; `onClose` runs when it closes, or at once when
    // the level has nothing to introduce.
    void OpenNewBubbleIntroduce(std::function<void()> onClose);
    void OnIntroduceClosed();
    void GameEnd();
    void FireWork(int count);
    void OpenWinWindow();
    float ScrollTarget();
    // Lifts the bottom groups above the banner while it shows, and lowers them after.
    void KeepBannerSpace();

    engine::TweenHandle scroll_, counter_;
    float keptBannerSpace_ = 0.f;
    engine::Sequence fireworkSeq_, bonusSeq_;
};

}  // namespace ZemraGame
