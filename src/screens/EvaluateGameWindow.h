#pragma once
// The satisfaction survey: five stars, then a thank-you page that opens the store page (five
// stars) or an advice page with a text field (fewer). Every step is reported to analytics.
#include <cstdint>
#include <string>
#include <vector>

#include "src/screens/EvaluateStar.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/WindowBase.h"

namespace engine {
class Button;
class InputField;
class Image;
class Text;
}  // namespace engine

namespace ZemraGame {

class EvaluateGameWindow : public engine::Cloneable<EvaluateGameWindow, WindowBase> {
public:
    static constexpr int kStarCount = 5;
    static constexpr int32_t kClickSound = 3;

    int32_t nowPlayCount = -1;
    int32_t playScore = -1;
    std::string playerAdvice;
    engine::GameObject* EnjoyPanel = nullptr;
    engine::Text* txt_EnjoyTitle = nullptr;
    std::vector<EvaluateStar*> stars;
    engine::Button* btn_EnjoySubmit = nullptr;
    engine::Text* txt_Submit = nullptr;
    engine::Button* btn_NotNow = nullptr;
    engine::Text* txt_NotNow = nullptr;
    engine::GameObject* MessagePanel = nullptr;
    engine::Text* txt_messageTitle = nullptr;
    engine::Text* txt_MessageTitle = nullptr;
    engine::InputField* input = nullptr;
    engine::Button* btn_MessageSubMit = nullptr;
    engine::Text* txt_MessageSubmit = nullptr;
    engine::Button* btn_MessageBack = nullptr;
    engine::Text* txt_MessageBack = nullptr;
    engine::GameObject* ThankPanel = nullptr;
    engine::Text* txt_ThankTitle = nullptr;
    engine::Image* img_ThankIcon = nullptr;
    engine::Button* btn_ThankBack = nullptr;
    engine::Text* txt_ThankBack = nullptr;

    // Child paths of the fields above ("stars" as a list of five), resolved on wake.
    Games::TemplatePaths paths;

    EvaluateGameWindow() = default;
    EvaluateGameWindow(const EvaluateGameWindow& other) : Cloneable(other), paths(other.paths) {}
    void Awake() override;

    // The texts, once.
    void AwakeWindow() override;
    // par = [int32 play count]. Starts again at the stars with nothing chosen.
    void OpenWindow(ValueList par) override;

    void OnClickStar(int32_t index);
    void OnClickSubmit();
    void OnClickNotNow();
    void OnClickMessageSubmit();
    void OnClickMessageBack();
    void OnClickThankBack();

private:
    void ResetPages();
    static void PlayClick();
};

}  // namespace ZemraGame
