#pragma once
// Gives a fixed amount of gold for a rewarded advert watched to the end. Opened by the tool
// purchase window when the gold does not reach a price, and from the level map.
#include <cstdint>
#include <functional>

#include "engine/tween/TweenHandle.h"
#include "src/save/PlayerDataAsset.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/WindowBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ZemraGame {

class BubbleFreeGoldWindow : public engine::Cloneable<BubbleFreeGoldWindow, WindowBase> {
public:
    static constexpr float kOpenTime = 0.25f;  // seconds of the panel's pop-in
    static constexpr int32_t kRewardGold = 100;
    static constexpr const char* kPlacement = "FreeAddGold";

    engine::GameObject* obj_GoldCount = nullptr;
    engine::Text* txt_Gold = nullptr;
    engine::Text* txt_Title = nullptr;
    engine::Text* txt_Des = nullptr;
    engine::Text* txt_Get = nullptr;
    engine::Button* btn_Get = nullptr;
    engine::Button* btn_CloseWindow = nullptr;
    std::function<void(int32_t)> onGetGold;
    // Level number for the reports; −1 from the level map.
    int32_t nowRealID = -1;

    // Child paths of the fields above, resolved on wake.
    Games::TemplatePaths paths;

    BubbleFreeGoldWindow() = default;
    BubbleFreeGoldWindow(const BubbleFreeGoldWindow& other) : Cloneable(other), paths(other.paths) {}
    void Awake() override;

    void AwakeWindow() override;
    // par = [std::function<void(int32_t)> given the gold added (may be empty), int32 level or −1].
    void OpenWindow(ValueList par) override;
    // Base close; the gold badge goes with it.
    void CloseWindow() override;

    // Asks for the rewarded advert.
    void OnClickGet();
    // The advert's outcome: watched to the end pays out and closes; anything else leaves the window open.
    void OnAdResult(bool isReward);
    void OnClickClose();

    // The player record the game is using: the running level's, else the save data's; null
    // before either exists.
    static PlayerDataAsset* Player();

private:
    void Report(const char* action) const;

    engine::TweenHandle scale_;
};

}  // namespace ZemraGame
