#pragma once
// The level info window: the level's best stars and score, whether it is a hard level, its shot
// allowance, and the button that starts it.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/WindowBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ZemraGame {

class BubbleLevelChooseInfoWindow : public engine::Cloneable<BubbleLevelChooseInfoWindow, WindowBase> {
public:
    static constexpr float kOpenTime = 0.2f;  // seconds of the body's pop-in
    static constexpr int32_t kTitleText = 3;
    static constexpr int32_t kDesText = 8;
    static constexpr int32_t kStartText = 9;
    static constexpr int32_t kScoreText = 10;

    std::array<engine::GameObject*, 3> starts{};
    std::vector<engine::GameObject*> obj_Hards;
    std::vector<engine::GameObject*> obj_Normals;
    engine::Text* txt_Des = nullptr;
    engine::Text* txt_Title = nullptr;
    engine::Text* txt_Start = nullptr;
    // The best score; hidden while the level has no result.
    engine::Text* txt_Score = nullptr;
    engine::Button* btn_Close = nullptr;
    engine::Button* btn_Start = nullptr;
    int32_t realGameIndex = 0;

    // Child paths of the fields above ("starts[0]", "obj_Hards[0]" …), resolved on wake.
    Games::TemplatePaths paths;

    BubbleLevelChooseInfoWindow() = default;
    BubbleLevelChooseInfoWindow(const BubbleLevelChooseInfoWindow& other)
        : Cloneable(other), paths(other.paths) {}
    void Awake() override;

    void AwakeWindow() override;
    // par = [int32 level number, bool hard, int32 shot allowance, int32 best stars].
    void OpenWindow(ValueList par) override;

    // Closes this window and the map, and opens the level.
    void OnClickStart();
    void OnClickClose();

private:
    std::vector<engine::GameObject*> ObjectList(const char* field) const;

    engine::TweenHandle scale_;
};

}  // namespace ZemraGame
