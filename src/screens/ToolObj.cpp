/*
 * Runs one tool button: works out from the player's level whether the tool is locked, shows the
 * owned count, the free sign or the charge, and passes clicks on with the tool's kind. Awake
 * resolves the widgets from child paths, and Init wires the click. CheckIsLock sets isLock, which
 * Init, FlashUI and DoProgress obey, so NewGameInit calls it before refreshing the count. During a
 * level DoProgress takes the charge: a full one on a locked tool goes through Lend, and a later
 * smaller one restores the lock.
 */
#include "src/screens/ToolObj.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "src/app/GameManager.h"
#include "src/board/BubbleRule.h"
#include "src/ui/ExtensionTool.h"

namespace ZemraGame {

namespace {

using VexoTool::Utils::ExtensionTool;

constexpr int kGlowTrack = 0;

void SetShown(engine::GameObject* obj, bool shown) {
    if (shown)
        ExtensionTool::Show(obj);
    else
        ExtensionTool::Hide(obj);
}

}  // namespace

// The widget pointers stay null in a copy, because they point at the source's children; the copied
// paths let the copy's own Awake find its own. The click callback, the lent and listening flags
// and the fill tween also start fresh, so a copy needs its own Init.
ToolObj::ToolObj(const ToolObj& other)
    : Cloneable(other),
      toolType(other.toolType),
      reduceColor(other.reduceColor),
      isLock(other.isLock),
      nowlevelID(other.nowlevelID),
      isFreeTool(other.isFreeTool),
      isFull(other.isFull),
      playerData(other.playerData),
      paths(other.paths) {}

void ToolObj::Awake() {
    startAni = paths.Get<engine::SkeletonGraphic>(*this, "startAni");
    obj_Click = paths.Get<engine::Button>(*this, "obj_Click");
    image_Progress = paths.Get<engine::Image>(*this, "image_Progress");
    obj_CountShow = paths.Object(*this, "obj_CountShow");
    img_Tool = paths.Get<engine::Image>(*this, "img_Tool");
    txt_Count = paths.Get<engine::Text>(*this, "txt_Count");
    obj_Lock = paths.Object(*this, "obj_Lock");
}

int32_t ToolObj::UnlockLevel(ToolType type) {
    switch (type) {
        case ToolType::Bomb:
            return Games::BubbleRule::BOMBLOCKLEVEL;
        case ToolType::Thunder:
            return Games::BubbleRule::THUNDERLOCKLEVEL;
        case ToolType::RainBow:
            return Games::BubbleRule::RAINBOWLOCKLEVEL;
        case ToolType::Rocket:
            return Games::BubbleRule::ROCKETLOCKLEVEL;
    }
    // Reached for a value outside the four kinds, which then unlocks with the bomb.
    return Games::BubbleRule::BOMBLOCKLEVEL;
}

// Null when there is neither a set record nor a reachable save; callers then assume level 1, no
// owned tools and no free tool.
const PlayerDataAsset* ToolObj::Player() const {
    if (playerData != nullptr) return playerData;
    GameManager* gm = GameManager::Instance();
    DataManager* data = gm != nullptr ? gm->GetDataManager() : nullptr;
    return data != nullptr ? data->GetSaveDataAsset<PlayerDataAsset>() : nullptr;
}

void ToolObj::Init(std::function<void(ToolType)> onClick) {
    // Kept even when the button is locked, because Lend later wires the click to this same
    // callback.
    onClick_ = std::move(onClick);
    // The lock at this moment decides; a lock shown later changes only the display.
    if (isLock || obj_Click == nullptr) return;
    // Clearing first keeps a repeated Init from calling back twice for one click.
    obj_Click->onClick.RemoveAllListeners();
    obj_Click->onClick.AddListener([this] {
        if (onClick_) onClick_(toolType);
    });
    listening_ = true;
}

void ToolObj::Lend() {
    lent_ = true;
    isLock = false;
    if (img_Tool != nullptr) img_Tool->color = engine::Color::White();
    SetShown(obj_Lock, false);
    // Relocking leaves the listener in place, so a second lend has nothing to add; the isLock test
    // below keeps such a button silent between lends.
    if (listening_ || obj_Click == nullptr) return;
    // A button locked since the start answers only while a charge lends it.
    obj_Click->onClick.RemoveAllListeners();
    obj_Click->onClick.AddListener([this] {
        if (!isLock && onClick_) onClick_(toolType);
    });
    listening_ = true;
}

void ToolObj::CheckIsLock() {
    const PlayerDataAsset* player = Player();
    const int32_t level = player != nullptr ? player->nowPlayLevel : 1;
    // Reaching the unlock level exactly is enough to open the tool.
    isLock = level < UnlockLevel(toolType);
    if (isLock) {
        HideGlow();
        SetShown(obj_CountShow, false);
        if (img_Tool != nullptr) img_Tool->color = reduceColor;
        SetShown(obj_Lock, true);
    } else {
        SetShown(obj_CountShow, !isFull);
        if (img_Tool != nullptr) img_Tool->color = engine::Color::White();
        SetShown(obj_Lock, false);
    }
}

void ToolObj::NewGameInit(int32_t levelID) {
    nowlevelID = levelID;
    // These resets come before CheckIsLock, which reads isFull to decide on the badge. The old
    // fill tween must stop as well, or it would overwrite the amount set below.
    isFull = false;
    lent_ = false;
    fill_.Kill();
    CheckIsLock();
    const PlayerDataAsset* player = Player();
    isFreeTool = player != nullptr && Games::BubbleRule::IsFreeTool(toolType, levelID, *player);
    if (isFreeTool) {
        if (image_Progress != nullptr) {
            SetShown(image_Progress->gameObject(), true);
            image_Progress->fillAmount = 1.f;
        }
        SetShown(obj_CountShow, true);
        // FlashUI skips free tools, so a later count refresh does not replace this sign.
        if (txt_Count != nullptr) txt_Count->SetText("∞");
        PlayGlow("idle", true);
    } else {
        SetShown(obj_CountShow, !isLock);
        if (image_Progress != nullptr) {
            image_Progress->fillAmount = 0.f;
            SetShown(image_Progress->gameObject(), false);
        }
        HideGlow();
        FlashUI();
    }
}

void ToolObj::FlashUI() {
    if (isFreeTool || isLock || txt_Count == nullptr) return;
    const PlayerDataAsset* player = Player();
    const int32_t count = player != nullptr ? player->GetToolCount(toolType) : 0;
    txt_Count->SetText(count <= 0 ? "+" : std::to_string(count));
}

void ToolObj::DoProgress(float progress) {
    if (isFreeTool) return;
    // On a locked tool a charge of 0.5 is ignored and 1 lends it, then carries on below to show
    // the full bar. Lend clears isLock, so a following 0.4 reaches the next branch and locks the
    // tool again.
    if (isLock) {
        if (progress < 1.f) return;
        Lend();
    } else if (lent_ && progress < 1.f) {
        // The lent charge is spent: the tool is locked again, as the player's level says.
        lent_ = false;
        isFull = false;
        fill_.Kill();
        if (image_Progress != nullptr) {
            image_Progress->fillAmount = 0.f;
            SetShown(image_Progress->gameObject(), false);
        }
        CheckIsLock();
        return;
    }
    isFull = progress >= 1.f;
    SetShown(obj_CountShow, !isFull);
    if (!isFull) FlashUI();
    if (startAni != nullptr) {
        // Exactly 1 loops the idle glow, a part charge such as 0.5 plays its clip once, and 0
        // hides the glow.
        if (progress == 1.f)
            PlayGlow("idle", true);
        else if (progress != 0.f)
            PlayGlow("play", false);
        else
            HideGlow();
    }
    if (image_Progress == nullptr) return;
    SetShown(image_Progress->gameObject(), true);
    // Stops the previous fill, so two tweens never pull the bar towards different amounts.
    fill_.Kill();
    fill_ = engine::DOFillAmount(*image_Progress, progress, kFillTime);
}

void ToolObj::SetUIState() {
    SetShown(obj_CountShow, !isFull);
}

void ToolObj::PlayGlow(const char* clip, bool loop) {
    if (startAni == nullptr) return;
    SetShown(startAni->gameObject(), true);
    startAni->AnimationState().SetAnimation(kGlowTrack, clip, loop);
}

void ToolObj::HideGlow() {
    if (startAni == nullptr) return;
    startAni->AnimationState().ClearTracks();
    SetShown(startAni->gameObject(), false);
}

}  // namespace ZemraGame
