/*
 * Presents the launcher and switches it between ordinary bubbles and a chosen tool. Init wires the
 * handlers, NewGameInit gives the held pieces back to their pools, and InitBubble fills the
 * current and next slots. A tool click passes through OnClickTool, which either enters tool mode
 * by InitShootType or opens the purchase window, whose callback leads back to the same click.
 * Cancelling goes through InitShootType again with the normal type. EndGameTopAni launches one
 * remaining shot per call, using up the held bubbles before it makes new ones.
 */
#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/TweenFactory.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/app/GameManager.h"
#include "src/board/BubbleRule.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/BubbleGame.h"
#include "src/shooting/IGameHud.h"
#include "src/shooting/IToolBar.h"
#include "src/shooting/ShootToolBubble.h"
#include "src/shooting/ShooterController.h"
#include "src/shooting/ShootingServices.h"
#include "src/ui/ExtensionTool.h"
#include "src/ui/UIManager.h"

namespace ZemraGame::Games {

using VexoTool::Utils::ExtensionTool;

namespace {

constexpr int kCancelCaptionText = 68;
constexpr int kClickAudio = 32;
// Longer than the 0.2 seconds in which the tool piece grows, so a callback waiting on the cancel
// button's tween comes after the piece has reached full size.
constexpr float kCancelGrowSeconds = 0.25f;
constexpr float kLauncherGrowSeconds = 0.2f;
constexpr float kEndLaunchGrowSeconds = 0.1f;

// Both conversions go by number, so each tool must keep the same value in ToolType and ShootType.
ToolType ToTool(ShootType type) {
    return static_cast<ToolType>(static_cast<int32_t>(type));
}
ShootType ToShot(ToolType type) {
    return static_cast<ShootType>(static_cast<int32_t>(type));
}

// A piece that is held and still out of its pool.
bool Issued(const VexoTool::Utils::PoolElement* piece) {
    // A held pointer can outlast the piece's return to its pool, so null alone is not enough;
    // testing the flag as well keeps a piece from being returned twice.
    return piece != nullptr && !piece->isInPool;
}

int32_t ToolTipText(ToolType type) {
    switch (type) {
        case ToolType::Bomb:
            return 60;
        case ToolType::Rocket:
            return 62;
        case ToolType::Thunder:
            return 64;
        case ToolType::RainBow:
            return 66;
    }
    return 0;
}

}  // namespace

void ShooterController::Init(std::function<void(const ShootInfo&)> onShoot,
                             std::function<void()> onClickChange, BubbleGame* game) {
    onBubbleShoot = std::move(onShoot);
    onClickChangeBall = std::move(onClickChange);
    bubbleGame = game;
    if (txt_Cancel != nullptr)
        if (GameManager* gm = GameManager::Instance())
            txt_Cancel->SetText(gm->GetLocalizationText(kCancelCaptionText).first);
    // Through the member: a later Init's swap handler is the one the area calls.
    if (obj_ClickChange != nullptr)
        OnClick(obj_ClickChange, [this](engine::PointerEventData&, ValueList&) {
            if (onClickChangeBall) onClickChangeBall();
        });
    if (toolController != nullptr) toolController->Init([this](ToolType type) { OnClickTool(type); });
    if (btn_CancelTool != nullptr) {
        // 0 means no listener is registered yet. Removing the old one keeps a repeated Init from
        // cancelling several times on one click.
        if (cancelListener_ != 0) btn_CancelTool->onClick.RemoveListener(cancelListener_);
        cancelListener_ = btn_CancelTool->onClick.AddListener([this] { OnCancelClickTool(); });
    }
    isMouseDown = false;
    shootInfo = ShootInfo();
}

void ShooterController::NewGameInit(int32_t realGameID) {
    nowRealGameID = realGameID;
    if (toolController != nullptr) toolController->NewGameInit(realGameID);
    isMouseDown = false;
    // Walks over the addresses of the two fields, so the fields themselves are cleared and not
    // just copies of them.
    for (Bubble** held : {&currentBubble, &nextBubble}) {
        if (Issued(*held)) (*held)->InPool(0.f);
        *held = nullptr;
    }
    ReturnToolBubble();
    // The grow tween is stopped before the button is hidden, so it does not go on scaling a button
    // that belongs to the previous game.
    cancelTween_.Kill();
    if (btn_CancelTool != nullptr) ExtensionTool::Hide(btn_CancelTool->gameObject());
    if (txt_ReduceCount != nullptr) ExtensionTool::Show(txt_ReduceCount->gameObject());
    ExtensionTool::Show(obj_UITools);
}

// The slot is simply overwritten: a piece it held before is not returned to the pool here, so the
// caller must have dealt with it. Passing null empties the slot. The collider is switched off
// because a waiting piece is not part of the board.
void ShooterController::InitBubble(Bubble* b, bool isCurrent) {
    (isCurrent ? currentBubble : nextBubble) = b;
    if (b == nullptr) return;
    b->Init();
    b->SetPosAndScale(GetBubbleSetPos(isCurrent), isCurrent ? currentBubbleScale : nextBubbleScale);
    b->SetColliderEnable(false);
}

engine::Vector3 ShooterController::GetBubbleSetPos(bool isCurrent) const {
    // Checked first because size() - 1 on an empty list would wrap round to a huge index. With a
    // single anchor both bubbles share it.
    if (currentToNextPos.empty()) return {};
    return AnchorWorld(isCurrent ? 0 : currentToNextPos.size() - 1);
}

// The starting anchor is left out, since the piece already stands there. With four anchors the
// forward path is 1, 2, 3 and the backward one 2, 1, 0; fewer than two anchors give an empty path.
std::vector<engine::Vector3> ShooterController::GetExchangePath(bool isForward) const {
    std::vector<engine::Vector3> path;
    const size_t n = currentToNextPos.size();
    if (n < 2) return path;
    path.reserve(n - 1);
    if (isForward) {
        for (size_t i = 1; i < n; ++i)
            path.push_back(AnchorWorld(i));
    } else {
        // The index is unsigned, so it is tested before it is decremented: from 3 the body sees 2,
        // 1, 0 and the loop stops without wrapping.
        for (size_t i = n - 1; i-- > 0;)
            path.push_back(AnchorWorld(i));
    }
    return path;
}

// Only a bubble whose colour is missing from the game's list is recoloured. If the list holds red
// alone, a red bubble stays as it is and one of another colour becomes red. An empty list changes
// nothing.
void ShooterController::FlashBubbleColor(const std::vector<Bubble*>& bubbles) {
    if (bubbleGame == nullptr) return;
    std::vector<BubbleBaseType> colors = bubbleGame->GetBubbleContainsColor();
    if (colors.empty()) return;
    for (Bubble* b : bubbles) {
        if (b == nullptr) continue;
        if (std::find(colors.begin(), colors.end(), b->bubbleBaseType1) != colors.end()) continue;
        // Shuffled again for each bubble, so two that need a new colour are drawn independently
        // and may get the same one.
        ExtensionTool::ShuffleList(colors);
        b->SetTypeOneSprite(colors.front());
    }
}

void ShooterController::SetReduceCount(int32_t count) {
    if (txt_ReduceCount != nullptr) txt_ReduceCount->SetText(std::to_string(count));
}

void ShooterController::ReturnToolBubble() {
    if (Issued(nowToolBubble)) nowToolBubble->InPool(0.f);
    nowToolBubble = nullptr;
}

// OnAniEnd may be empty. In tool mode it waits for the cancel button's tween, or runs at once when
// no button is shown; in that case it runs before the tool piece is created and must not count on
// nowToolBubble.
void ShooterController::InitShootType(ShootType type, std::function<void()> OnAniEnd) {
    shootType = type;
    engine::GameObject* cancel = btn_CancelTool != nullptr ? btn_CancelTool->gameObject() : nullptr;
    engine::GameObject* reduce = txt_ReduceCount != nullptr ? txt_ReduceCount->gameObject() : nullptr;
    cancelTween_.Kill();

    if (type != ShootType::Normal) {
        // The two bubbles are hidden but stay held, so the switch back to normal can show the same
        // pieces again.
        if (currentBubble != nullptr) ExtensionTool::Hide(currentBubble->gameObject());
        if (nextBubble != nullptr) ExtensionTool::Hide(nextBubble->gameObject());
        ExtensionTool::Hide(obj_UITools);
        ExtensionTool::Hide(reduce);
        PlayerDataAsset* player = bubbleGame != nullptr ? bubbleGame->Player() : nullptr;
        // The level that introduces the tool offers no way back.
        if (player != nullptr && BubbleRule::IsShowToolTips(ToTool(type), nowRealGameID, *player)) {
            ExtensionTool::Hide(cancel);
            if (OnAniEnd) OnAniEnd();
        } else if (cancel != nullptr) {
            cancel->transform().SetLocalScale({0.f, 0.f, 0.f});
            ExtensionTool::Show(cancel);
            cancelTween_ = engine::DOScale(cancel->transform(), 1.f, kCancelGrowSeconds);
            if (OnAniEnd) cancelTween_.OnComplete(std::move(OnAniEnd));
        } else if (OnAniEnd) {
            OnAniEnd();
        }
        // A tool chosen over another one gives the first back.
        ReturnToolBubble();
        // The previous piece has to be returned before this assignment, which overwrites the only
        // pointer kept to it here.
        if (bubbleGame != nullptr)
            nowToolBubble = bubbleGame->GetToolBubble<ShootToolBubble>(type, trans_ShootParents);
        if (nowToolBubble != nullptr) {
            nowToolBubble->InitTool();
            nowToolBubble->SetPosAndScale(GetBubbleSetPos(true), 0.f);
            engine::DOScale(nowToolBubble->transform(), currentToolScale, kLauncherGrowSeconds);
        } else {
            engine::Log::Error("no tool piece of kind " + std::to_string(static_cast<int32_t>(type)));
        }
        return;
    }

    // Recoloured before they are scaled to zero and grown, so the bubbles come back already
    // wearing a colour from the game's list.
    FlashBubbleColor({currentBubble, nextBubble});
    bool callbackPlaced = false;
    for (auto [b, scale] :
         {std::pair{currentBubble, currentBubbleScale}, std::pair{nextBubble, nextBubbleScale}}) {
        if (b == nullptr) continue;
        b->transform().SetLocalScale({0.f, 0.f, 0.f});
        ExtensionTool::Show(b->gameObject());
        engine::TweenHandle grow = engine::DOScale(b->transform(), scale, kLauncherGrowSeconds);
        // The next bubble's tween ends the switch; without one the current bubble's does.
        if (OnAniEnd && (b == nextBubble || nextBubble == nullptr)) {
            grow.OnComplete(OnAniEnd);
            callbackPlaced = true;
        }
    }
    // Reached with the callback still waiting only when neither bubble is held, as there is then
    // no tween to carry it.
    if (OnAniEnd && !callbackPlaced) OnAniEnd();
    ExtensionTool::Show(obj_UITools);
    ExtensionTool::Show(reduce);
    ExtensionTool::Hide(cancel);
    ReturnToolBubble();
}

// The sources are tried in order: free by the level's rule, free by the game's flags, owned, and
// last the purchase window. Nothing is deducted here, so cancelling the tool has nothing to
// refund.
void ShooterController::OnClickTool(ToolType toolType) {
    if (bubbleGame == nullptr || !bubbleGame->IsCanClickTool() || isL3NewGuide) return;
    PlayerDataAsset* player = bubbleGame->Player();
    if (player != nullptr && BubbleRule::IsFreeTool(toolType, nowRealGameID, *player)) {
        InitShootType(ToShot(toolType), nullptr);
        PlayShootingAudio(kToolAudio);
        CheckIsShowTips(nowRealGameID, toolType);
        return;
    }
    CheckIsShowTips(nowRealGameID, toolType);
    if ((toolType == ToolType::Bomb && bubbleGame->isFreeBomb) ||
        (toolType == ToolType::Rocket && bubbleGame->isFreeRocket)) {
        InitShootType(ToShot(toolType), nullptr);
        PlayShootingAudio(kToolAudio);
        return;
    }
    if (player != nullptr && player->GetToolCount(toolType) > 0) {
        PlayShootingAudio(kToolAudio);
        InitShootType(ToShot(toolType), nullptr);
        return;
    }

    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) {
        engine::Log::Error("no window manager for the tool purchase window");
        return;
    }
    WindowBase* window = ui->GetBubbleToolPurchaseWindow();
    // Play is held only while the window is really there to release it again on close.
    if (window == nullptr) return;
    bubbleGame->isOpenUI = true;
    // The window receives its arguments by position. The callback is wrapped in std::function
    // explicitly because std::any keeps the exact type, and a bare lambda could not be read back
    // as a std::function.
    window->OpenWindow({std::any(toolType), std::any(std::function<void(ToolType)>(
                                                [this](ToolType bought) { FlashTool(bought); }))});
}

void ShooterController::CheckIsShowTips(int32_t nowRealID, ToolType type) {
    PlayerDataAsset* player = bubbleGame != nullptr ? bubbleGame->Player() : nullptr;
    if (player == nullptr || uiGroup == nullptr) return;
    if (BubbleRule::IsShowToolTips(type, nowRealID, *player))
        uiGroup->ShowInfoTips(ToolTipText(type), true, false);
}

// The bought tool takes the same route as a tap on the bar, so all the checks of OnClickTool apply
// to it again.
void ShooterController::FlashTool(ToolType buyType) {
    if (toolController != nullptr) toolController->FlashUI();
    OnClickTool(buyType);
}

void ShooterController::OnCancelClickTool() {
    PlayShootingAudio(kClickAudio);
    InitShootType(ShootType::Normal, nullptr);
}

engine::RectTransform* ShooterController::FallingLayer() const {
    return bubbleGame != nullptr && bubbleGame->ani != nullptr ? bubbleGame->ani->GetFallingParent()
                                                               : nullptr;
}

// Without a bubble or a falling layer nothing happens, and the bubble keeps its present parent.
void ShooterController::PlaceOnFallingLayer(Bubble* b) const {
    engine::RectTransform* falling = FallingLayer();
    if (b != nullptr && falling != nullptr) b->gameObject()->SetParent(falling->gameObject(), true);
}

// Each call launches a single piece. With both slots filled, the first call uses the current
// bubble, the second the next one, and the third and later calls make new bubbles. A launched
// piece is dropped from its slot, which is what moves the following call on.
void ShooterController::EndGameTopAni() {
    // Leaving tool mode first returns the tool piece and shows the held bubbles, which would
    // otherwise be launched while hidden.
    if (shootType != ShootType::Normal) InitShootType(ShootType::Normal, nullptr);

    // A held bubble already back in its pool was used elsewhere; it is forgotten and skipped.
    if (currentBubble != nullptr && !Issued(currentBubble)) currentBubble = nullptr;
    if (currentBubble != nullptr) {
        PlaceOnFallingLayer(currentBubble);
        currentBubble->EndGameFallBall();
        currentBubble = nullptr;
        return;
    }
    if (nextBubble != nullptr && !Issued(nextBubble)) nextBubble = nullptr;
    if (nextBubble != nullptr) {
        Bubble* b = std::exchange(nextBubble, nullptr);
        PlaceOnFallingLayer(b);
        // Its grow-back of a tool switch just before may still run and would hold it small.
        engine::TweenManager::Instance().Kill(b->gameObject());
        engine::DOScale(b->transform(), 1.f, kEndLaunchGrowSeconds);
        b->EndGameFallBall();
        return;
    }

    if (bubbleGame == nullptr) return;
    // One of the five first colours, red to purple.
    const auto color = static_cast<BubbleBaseType>(engine::Random::Range(1, 6));
    // This piece is never stored in a slot, so NewGameInit will not return it to the pool.
    Bubble* b = bubbleGame->GetNewBubble(color, trans_ShootParents);
    if (b == nullptr) return;
    b->transform().anchorMin = {0.5f, 0.5f};
    b->transform().anchorMax = {0.5f, 0.5f};
    b->Init();
    b->SetPosAndScale(GetBubbleSetPos(false), 0.f);
    // A new piece starts at the next slot with scale 0 and changes parent only once it has grown,
    // 0.1 seconds later, though its fall is requested right away. The layer is looked up now and
    // captured, so the callback does not need the controller.
    engine::DOScale(b->transform(), 1.f, kEndLaunchGrowSeconds).OnComplete([b, falling = FallingLayer()] {
        if (falling != nullptr) b->gameObject()->SetParent(falling->gameObject(), true);
    });
    b->EndGameFallBall();
}

}  // namespace ZemraGame::Games
