#pragma once
// The offer when the last shot is gone and the board is not cleared: five more shots and a free
// rocket for a rewarded advert. Declining it leads to the fail window.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/TweenHandle.h"
#include "src/board/BubbleLevelCFG.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/WindowBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ZemraGame {

class NoStepRequireWindow : public engine::Cloneable<NoStepRequireWindow, WindowBase> {
public:
    static constexpr int32_t ONCEADDBUBBLECOUNT = 5;
    static constexpr int32_t ONCEADDROCKETCOUNT = 1;
    static constexpr float kOpenTime = 0.2f;  // seconds of the body's pop-in

    engine::Button* btn_Close = nullptr;
    engine::Button* btn_Get = nullptr;
    Games::BubbleLevelCFG nowCFG;
    int32_t nowRealGameID = 0;
    std::function<void(int32_t, int32_t)> onAddBubbleCount;
    engine::Text* txt_Title = nullptr;
    engine::Text* txt_Des = nullptr;
    engine::Text* txt_Get = nullptr;

    // Child paths of the fields above, resolved on wake.
    Games::TemplatePaths paths;

    NoStepRequireWindow() = default;
    NoStepRequireWindow(const NoStepRequireWindow& other) : Cloneable(other), paths(other.paths) {}
    void Awake() override;
    void OnDestroy() override;

    void AwakeWindow() override;
    // par = [BubbleLevelCFG, std::function<void(int32_t, int32_t)> shot grant, int32 level number].
    void OpenWindow(ValueList par) override;

    void OnClickGet();
    void OnClickClose();
    // The advert's result: watched to the end grants the shots and closes; otherwise the offer stays.
    void OnGetBall(bool isReward);

private:
    void Report(const char* action) const;

    engine::TweenHandle scale_;
    // Advert results can arrive after the window is gone; they hold this weakly.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace ZemraGame
