#pragma once
// Introduces a new bubble kind before the first shot of the ten levels that bring one in. The
// game screen opens it after every board entrance and waits for its close callback; on any
// other level the callback runs at once and nothing shows.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/tween/TweenHandle.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/WindowBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ZemraGame {

class NewBubbleIntroduceWindow : public engine::Cloneable<NewBubbleIntroduceWindow, WindowBase> {
public:
    static constexpr float kOpenTime = 0.2f;  // seconds of the panel's pop-in
    static constexpr size_t kIconCount = 10;

    // What a level introduces: the picture among obj_ShowICon and the two texts.
    struct Introduction {
        int32_t level;
        int32_t icon;
        int32_t nameText;
        int32_t desText;
    };
    // The introduction of level number `level`, none when it brings in no new kind.
    static std::optional<Introduction> Find(int32_t level);

    engine::Text* txt_Title = nullptr;
    engine::Text* txt_ToolName = nullptr;
    engine::Text* txt_ToolDes = nullptr;
    engine::Text* txt_OK = nullptr;
    std::array<engine::GameObject*, kIconCount> obj_ShowICon{};
    engine::Button* btn_Close = nullptr;
    engine::Button* btn_OK = nullptr;
    int32_t toolNameID = 0;
    int32_t toolDesID = 0;
    int32_t showToolIndex = 0;
    bool isOpenWindow = false;
    std::function<void()> onCloseWindow;

    // Child paths of the fields above ("obj_ShowICon[0]" …), resolved on wake.
    Games::TemplatePaths paths;

    NewBubbleIntroduceWindow() = default;
    NewBubbleIntroduceWindow(const NewBubbleIntroduceWindow& other) : Cloneable(other), paths(other.paths) {}
    void Awake() override;

    void AwakeWindow() override;
    // par = [int32 level number, std::function<void()> called when the introduction is over].
    void OpenWindow(ValueList par) override;
    void CloseWindow() override;

    // The close and OK buttons: closes, then hands the level back through the callback.
    void OnClickClose();

private:
    engine::TweenHandle scale_;
};

}  // namespace ZemraGame
