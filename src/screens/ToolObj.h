#pragma once
// One button of the tools bar: whether the tool is unlocked, how many the player owns, whether it
// is free in this level, and for the bomb and the rocket the charge bar that the turn flow fills.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "src/save/PlayerDataAsset.h"
#include "src/shooting/TemplatePaths.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace ZemraGame {

class ToolObj : public engine::Cloneable<ToolObj> {
public:
    static constexpr float kFillTime = 0.2f;  // seconds of the charge bar's fill

    ToolType toolType = ToolType::Bomb;
    engine::SkeletonGraphic* startAni = nullptr;  // the charged / free glow; may be absent
    engine::Button* obj_Click = nullptr;
    engine::Image* image_Progress = nullptr;
    engine::GameObject* obj_CountShow = nullptr;
    engine::Image* img_Tool = nullptr;
    // Tint of a locked tool's picture; an unlocked one is drawn as it is.
    engine::Color reduceColor{0.42f, 0.42f, 0.46f, 1.f};
    engine::Text* txt_Count = nullptr;
    engine::GameObject* obj_Lock = nullptr;
    bool isLock = true;
    int32_t nowlevelID = 0;
    bool isFreeTool = false;
    bool isFull = false;
    // The record whose level and counts the button shows; the save data's player when none.
    PlayerDataAsset* playerData = nullptr;
    // Child paths of the fields above, resolved on wake.
    Games::TemplatePaths paths;

    ToolObj() = default;
    ToolObj(const ToolObj& other);
    void Awake() override;

    // Unless locked now, the button calls `onClick` with the tool's kind.
    void Init(std::function<void(ToolType)> onClick);
    void CheckIsLock();
    void NewGameInit(int32_t levelID);
    // The owned count, or "+" when there is none; a free or locked tool keeps its badge.
    void FlashUI();
    // Charge 0 to 1; ignored while free. A full charge (a free tool held) on a level where the tool
    // is still locked lends it for this level: shown and usable until the charge is spent.
    void DoProgress(float progress);
    // The tool is lent by a full charge although the player's level still locks it.
    bool lent() const { return lent_; }
    void SetUIState();

    // The player level from which the tool can be used.
    static int32_t UnlockLevel(ToolType type);

private:
    void Lend();
    std::function<void(ToolType)> onClick_;
    bool listening_ = false;
    bool lent_ = false;
    const PlayerDataAsset* Player() const;
    void PlayGlow(const char* clip, bool loop);
    void HideGlow();

    engine::TweenHandle fill_;
};

}  // namespace ZemraGame
