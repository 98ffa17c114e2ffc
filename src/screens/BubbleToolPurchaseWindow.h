#pragma once
// Sells one booster tool for gold. Opened by the aiming controller when the player owns none of
// the chosen tool; when the gold does not reach the price it sends the player to the free-gold
// window and stays open, counting the gold that comes back.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "src/save/PlayerDataAsset.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/WindowBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ZemraGame {

class GameScreen;

class BubbleToolPurchaseWindow : public engine::Cloneable<BubbleToolPurchaseWindow, WindowBase> {
public:
    static constexpr float kOpenTime = 0.25f;  // seconds of the panel's pop-in
    static constexpr int32_t kBuySound = 16;

    // One row of the price list.
    struct Offer {
        int32_t price;
        int32_t titleText;
        int32_t desText;
        const char* analyticsName;
    };
    // The offer for a tool; the rocket's for a value outside the four tools.
    static const Offer& OfferOf(ToolType type);

    // Tool pictures by tool type − 1, loaded from `spriteNames` on wake.
    std::array<std::shared_ptr<const engine::Sprite>, 4> sps{};
    engine::Button* btn_Close = nullptr;
    engine::Button* btn_Buy = nullptr;
    engine::Image* img_Tool = nullptr;
    engine::Text* txt_Cost = nullptr;
    engine::Text* txt_Des = nullptr;
    engine::Text* txt_Title = nullptr;
    engine::GameObject* obj_GoldCount = nullptr;
    engine::Text* txt_Gold = nullptr;
    ToolType nowPurchaseToolType = ToolType::Bomb;
    std::function<void(ToolType)> onBuySuccess;
    int32_t buyCost = 0;
    std::string titleName;
    std::string des;
    // The gold shown: the player's gold at opening, kept in step with what this window adds or spends.
    int32_t goldCount = 0;

    std::array<std::string, 4> spriteNames;
    // Child paths of the fields above, resolved on wake.
    Games::TemplatePaths paths;

    BubbleToolPurchaseWindow() = default;
    BubbleToolPurchaseWindow(const BubbleToolPurchaseWindow& other)
        : Cloneable(other), spriteNames(other.spriteNames), paths(other.paths) {}
    void Awake() override;

    void AwakeWindow() override;
    // par = [ToolType, std::function<void(ToolType)> called after a purchase].
    void OpenWindow(ValueList par) override;
    // Base close, then play may go on.
    void CloseWindow() override;

    void OnBuyTool();
    // Gold brought back by the free-gold window.
    void OnAddGoldEnd(int32_t addGold);
    void OnClickClose();

private:
    // The game screen this window pauses, once the window manager has made it.
    static GameScreen* FindGameScreen();
    void ShowGold();

    engine::TweenHandle scale_;
};

}  // namespace ZemraGame
