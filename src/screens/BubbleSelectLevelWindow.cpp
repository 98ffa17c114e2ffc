/*
 * Runs the level map on seven section objects that are moved along a growing scroll content.
 * AwakeWindow clones and places them, and OpenWindow scrolls to the player's level and refreshes
 * the texts. After that each scroll event reaches OnFlashItems, which works out the middle section
 * and re-assigns all seven when it changes. isAutoFlash mutes that path while the content is being
 * relocated. nowItemMaxCount and the content height have to change together, since the height is
 * derived from the count.
 */
#include "src/screens/BubbleSelectLevelWindow.h"

#include <any>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/ads/SDKManager.h"
#include "src/app/GameManager.h"
#include "src/screens/LevelGroupRoad.h"
#include "src/screens/LevelMapData.h"
#include "src/screens/ScreenText.h"
#include "src/ui/ExtensionTool.h"
#include "src/ui/UIManager.h"

namespace ZemraGame {

namespace {

using VexoTool::Utils::ExtensionTool;

// Developer buttons: progress steps and the gold they add.
constexpr int32_t kDevLevelStep = 1;
constexpr int32_t kDevLevelBigStep = 10;
constexpr int32_t kDevGold = 1000;

// Clears earlier listeners first, so wiring a button twice does not run its action twice.
void Wire(engine::Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

void BubbleSelectLevelWindow::Awake() {
    WindowBase::Awake();
    scroll_Rect = paths.Get<engine::ScrollRect>(*this, "scroll_Rect");
    levelGroups = paths.Get<LevelGroupRoad>(*this, "levelGroups");
    nowTextLevel = paths.Get<engine::Text>(*this, "nowTextLevel");
    obj_BtnLevel = paths.Get<engine::Button>(*this, "obj_BtnLevel");
    btn_AddGold = paths.Get<engine::Button>(*this, "btn_AddGold");
    txt_NowGold = paths.Get<engine::Text>(*this, "txt_NowGold");
    btn_Setting = paths.Get<engine::Button>(*this, "btn_Setting");
    obj_Btns = paths.Object(*this, "obj_Btns");
}

// Null while the scroll view or its content is unresolved, so callers test the result before use.
engine::RectTransform* BubbleSelectLevelWindow::Content() const {
    return scroll_Rect != nullptr && scroll_Rect->content != nullptr ? &scroll_Rect->content->transform()
                                                                     : nullptr;
}

void BubbleSelectLevelWindow::AwakeWindow() {
    // The scroll view sleeps inside the hidden panel; its content is needed now.
    if (scroll_Rect != nullptr && scroll_Rect->content == nullptr && !scroll_Rect->contentPath.empty())
        scroll_Rect->content = scroll_Rect->gameObject()->Find(scroll_Rect->contentPath);
    Wire(obj_BtnLevel, [this] { OnClickPlay(); });
    Wire(btn_AddGold, [this] { OnClickAddGold(); });
    Wire(btn_Setting, [this] { OnClickSetting(); });
    Wire(paths.Get<engine::Button>(*this, "btn_DevLevelUp"),
         [this] { Z_TestChangeOpenWindow(LevelMapData::NowPlayLevel() + kDevLevelStep); });
    Wire(paths.Get<engine::Button>(*this, "btn_DevLevelUp10"),
         [this] { Z_TestChangeOpenWindow(LevelMapData::NowPlayLevel() + kDevLevelBigStep); });
    // Stops at level 1: from level 1 the step gives 0, which max raises back to 1.
    Wire(paths.Get<engine::Button>(*this, "btn_DevLevelDown"),
         [this] { Z_TestChangeOpenWindow(std::max(1, LevelMapData::NowPlayLevel() - kDevLevelStep)); });
    // Z_AddGold takes the new total, not the increase, so the sum is made here: 250 gold becomes
    // 1250. A missing player record counts as 0.
    Wire(paths.Get<engine::Button>(*this, "btn_DevGold"), [this] {
        const PlayerDataAsset* player = LevelMapData::Player();
        Z_AddGold((player != nullptr ? player->goldCount : 0) + kDevGold);
    });
    // OnFlashItems yields middle sections of 3 or more, so 0 matches none and the first one it
    // finds is placed.
    midIndex = 0;
    isAutoFlash = true;

    engine::RectTransform* content = Content();
    if (levelGroups != nullptr && content != nullptr) {
        // The copies are parented to the scroll content so that they move with it, and Init runs
        // on each before PlaceSection calls its Flash. A copy without the component leaves a null
        // slot, which PlaceSection skips.
        for (size_t k = 0; k < level_Groups.size(); ++k) {
            engine::GameObject* copy =
                engine::GameObject::Instantiate(*levelGroups->gameObject(), content->gameObject());
            copy->SetName("LevelGroupRoad_" + std::to_string(k));
            copy->SetActive(true);
            level_Groups[k] = copy->GetComponent<LevelGroupRoad>();
            if (level_Groups[k] != nullptr) level_Groups[k]->Init();
        }
    }
    // The count comes before SetContentHeight, which reads it: 7 sections give 7 * 720 + 72 =
    // 5112.
    nowItemMaxCount = kSectionCount;
    for (int32_t k = 0; k < kSectionCount; ++k)
        PlaceSection(k, k);
    SetContentHeight();
    // Attached once the road is built and sized. The flag is tested at each event, so clearing it
    // silences the listener without removing it.
    if (scroll_Rect != nullptr)
        scroll_Rect->onValueChanged.AddListener([this](engine::Vector2) {
            if (isAutoFlash) OnFlashItems();
        });
}

// The target section is level / 6 + 1 in whole numbers: levels 1 to 5 give 1, level 6 gives 2 and
// level 20 gives 4.
void BubbleSelectLevelWindow::OpenWindow(ValueList par) {
    if (SDKManager* sdk = LevelMapData::SDK()) sdk->LogShowEventWithPage("home", "content", "show");
    GameManager* gm = GameManager::Instance();
    if (gm != nullptr && gm->isShowCheat)
        ExtensionTool::Show(obj_Btns);
    else
        ExtensionTool::Hide(obj_Btns);
    // Scroll events raised while the window opens would otherwise re-assign sections from the old
    // position.
    isAutoFlash = false;
    WindowBase::OpenWindow(std::move(par));
    // Located from the record, not from the last opening, so the road always meets the player.
    OnLocatedToTargetLevel(LevelMapData::NowPlayLevel() / 6 + 1);
    FlashTexts();
    isAutoFlash = true;
}

void BubbleSelectLevelWindow::FlashTexts() {
    ShowGold();
    nowPlayLevel = LevelMapData::NowPlayLevel();
    nowLevelCFG = LevelMapData::LevelCFG(nowPlayLevel);
    ScreenText::Set(nowTextLevel, kLevelText, {std::to_string(nowPlayLevel)});
    const BubbleLevelDataAsset* results = LevelMapData::LevelResults();
    const BubbleLevelDataInfo* info =
        results != nullptr ? results->CheckLevelInfoIsExist(nowPlayLevel) : nullptr;
    // A level without a stored result gets an empty entry and 0 stars, so values of the previously
    // shown level do not linger. The found entry is copied, so levelInfo does not depend on the
    // record's storage.
    levelInfo = info != nullptr ? *info : BubbleLevelDataInfo(nowPlayLevel, 0, 0);
    starCount = info != nullptr ? info->nowStar : 0;
}

void BubbleSelectLevelWindow::ShowGold() {
    const PlayerDataAsset* player = LevelMapData::Player();
    if (txt_NowGold != nullptr)
        txt_NowGold->SetText(std::to_string(player != nullptr ? player->goldCount : 0));
}

void BubbleSelectLevelWindow::SetContentHeight() {
    if (engine::RectTransform* content = Content()) content->sizeDelta.y = ContentHeight(nowItemMaxCount);
}

// Moves one of the seven objects to a road section and redraws it for that section. `object` must
// be 0 to 6, as the loops over kSectionCount ensure. Section 5 lands at y = 3600.
void BubbleSelectLevelWindow::PlaceSection(int32_t object, int32_t section) {
    LevelGroupRoad* road = level_Groups[static_cast<size_t>(object)];
    if (road == nullptr) return;
    road->transform().SetAnchoredPosition({0.f, offSetY * static_cast<float>(section)});
    road->Flash(section);
}

void BubbleSelectLevelWindow::OnLocatedToTargetLevel(int32_t t) {
    isAutoFlash = false;
    // Leaves five sections of room beyond the target. For t = 4 that is 9 sections, a height of
    // 6552, with the content moved to y = -3600.
    nowItemMaxCount = t + 5;
    SetContentHeight();
    engine::RectTransform* content = Content();
    if (content == nullptr) return;
    // Leftover scroll inertia would carry the content away from the target.
    if (scroll_Rect != nullptr) scroll_Rect->StopMovement();
    locate_.Kill();
    locate_ = engine::DOLocalMoveY(*content, -offSetY * static_cast<float>(t) - offSetY, 0.f)
                  .OnComplete([this, t] {
                      // Near the start the objects simply take sections 0 to 6. OnFlashItems could
                      // not do this for t = 1: the content is at -1440, and 1440 - 72 = 1368 is
                      // below its threshold of 1440.
                      if (t < 4) {
                          for (int32_t k = 0; k < kSectionCount; ++k)
                              PlaceSection(k, k);
                      } else {
                          // No computed middle equals -1, so the sections are redrawn even if the
                          // middle is the same as before. That matters when the player's progress
                          // has changed since the last drawing.
                          midIndex = -1;
                          OnFlashItems();
                      }
                      isAutoFlash = true;
                  })
                  .SetLink(gameObject());
}

void BubbleSelectLevelWindow::OnFlashItems() {
    engine::RectTransform* content = Content();
    if (content == nullptr) return;
    const float y = content->anchoredPosition().y;
    limitHeight = -0.5f * content->sizeDelta.y;
    // The road never ends: past half of it, one more section of room above.
    if (limitHeight > y) {
        // Adds one section per call and keeps the count in step with the height. It stands before
        // the early returns below, so the road also grows when the middle section stays the same.
        ++nowItemMaxCount;
        content->sizeDelta.y += offSetY;
    }
    const int32_t d = static_cast<int32_t>(std::fabs(y) - kContentPadding);
    // Below two sections the middle would be under 3 and the lowest object would get a negative
    // section number: d = 1439 gives m = 2 and a first section of -1.
    if (d < 2 * static_cast<int32_t>(offSetY)) return;
    // At y = -3600, d is 3528 and m is 3528 / 720 + 1 = 5, so the objects take sections 2 to 8.
    const int32_t m = d / static_cast<int32_t>(offSetY) + 1;
    // Scroll events come far more often than the middle changes, so redrawing all seven sections
    // is skipped until it does.
    if (m == midIndex) return;
    midIndex = m;
    for (int32_t s = 0; s < kSectionCount; ++s)
        PlaceSection(s, m - kMiddleObject + s);
}

// Reads the level and its configuration again at the tap instead of relying on the last refresh.
// The star count is the one FlashTexts stored. The info window receives level, hard flag, shot
// count and stars in this order.
void BubbleSelectLevelWindow::OnClickPlay() {
    nowPlayLevel = LevelMapData::NowPlayLevel();
    nowLevelCFG = LevelMapData::LevelCFG(nowPlayLevel);
    if (SDKManager* sdk = LevelMapData::SDK())
        sdk->LogClickEventWithPage("home", "content", "start", {{"level", nowPlayLevel}});
    if (UIManager* ui = UIManager::Instance())
        if (WindowBase* info = ui->GetBubbleLevelChooseInfoWindow())
            info->OpenWindow({nowPlayLevel, nowLevelCFG.isHard, nowLevelCFG.setlevelShootCount, starCount});
}

// The callback ignores the amount it is given and shows the record's gold. The -1 stands in the
// level's place, as no level is being played from here.
void BubbleSelectLevelWindow::OnClickAddGold() {
    if (UIManager* ui = UIManager::Instance())
        if (WindowBase* gold = ui->GetBubbleFreeGoldWindow())
            gold->OpenWindow({std::function<void(int32_t)>([this](int32_t) { ShowGold(); }), int32_t{-1}});
}

void BubbleSelectLevelWindow::OnClickSetting() {
    if (SDKManager* sdk = LevelMapData::SDK()) sdk->LogClickEventWithPage("home", "content", "setting");
    if (UIManager* ui = UIManager::Instance())
        if (WindowBase* setting = ui->GetBubbleLevelChooseSettingWindow()) setting->OpenWindow({});
}

// Goes through OpenWindow so that the road, texts and star count all follow the new level; this
// also logs another showing.
void BubbleSelectLevelWindow::Z_TestChangeOpenWindow(int32_t setLevel) {
    if (PlayerDataAsset* player = LevelMapData::Player()) player->nowPlayLevel = setLevel;
    OpenWindow({});
}

void BubbleSelectLevelWindow::Z_AddGold(int32_t setGold) {
    if (PlayerDataAsset* player = LevelMapData::Player()) player->goldCount = setGold;
    ShowGold();
}

}  // namespace ZemraGame
