/*
 * Sells one tool for gold during a level. OpenWindow takes the tool type and an optional callback,
 * looks up the offer and copies the player's gold into goldCount, which the panel shows and checks
 * first. OnBuyTool either opens the free-gold window, whose callback raises goldCount, or takes
 * the price from the record, closes the panel and runs the callback. The record stays decisive: a
 * sale also needs enough gold there.
 */
#include "src/screens/BubbleToolPurchaseWindow.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/app/GameManager.h"
#include "src/screens/BubbleFreeGoldWindow.h"
#include "src/screens/GameScreen.h"
#include "src/ui/ExtensionTool.h"
#include "src/ui/UIManager.h"

namespace ZemraGame {

namespace {

using VexoTool::Utils::ExtensionTool;

// By tool type − 1: bomb, thunder, rainbow, rocket.
constexpr std::array<BubbleToolPurchaseWindow::Offer, 4> kOffers = {{
    {100, 35, 39, "bomb"},
    {100, 37, 41, "lightning"},
    {250, 38, 42, "rainbow"},
    {150, 36, 40, "rocket"},
}};

// Without a game manager the id is returned as text and `font` stays untouched, so callers set it
// to a default beforehand.
std::string Localized(int32_t id, int32_t* font) {
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr) return std::to_string(id);
    auto [value, f] = gm->GetLocalizationText(id);
    if (font != nullptr) *font = f;
    return value;
}

void SetText(engine::Text* text, std::string value, int32_t font) {
    if (text == nullptr) return;
    text->SetText(std::move(value));
    text->fontIndex = font;
}

SDKManager* Sdk() {
    GameManager* gm = GameManager::Instance();
    return gm != nullptr ? gm->GetSDKManager() : nullptr;
}

}  // namespace

// Type 2 gives index 1, the thunder offer at 100 gold. A type outside 1 to 4 falls back to the
// last row, so the returned reference is valid for any value.
const BubbleToolPurchaseWindow::Offer& BubbleToolPurchaseWindow::OfferOf(ToolType type) {
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < 4 ? kOffers[static_cast<size_t>(index)] : kOffers[3];
}

void BubbleToolPurchaseWindow::Awake() {
    WindowBase::Awake();
    btn_Close = paths.Get<engine::Button>(*this, "btn_Close");
    btn_Buy = paths.Get<engine::Button>(*this, "btn_Buy");
    img_Tool = paths.Get<engine::Image>(*this, "img_Tool");
    // The key is spelled "txt_Coast", unlike the field, and must match the one stored in `paths`.
    txt_Cost = paths.Get<engine::Text>(*this, "txt_Coast");
    txt_Des = paths.Get<engine::Text>(*this, "txt_Des");
    txt_Title = paths.Get<engine::Text>(*this, "txt_Title");
    obj_GoldCount = paths.Object(*this, "obj_GoldCount");
    txt_Gold = paths.Get<engine::Text>(*this, "txt_Gold");
    // Slots follow tool type - 1, like the offers. An empty name is skipped, and OpenWindow leaves
    // the picture alone when a slot is null.
    for (size_t i = 0; i < sps.size(); ++i)
        if (!spriteNames[i].empty()) sps[i] = engine::SpriteLibrary::Instance().Get(spriteNames[i]);
}

void BubbleToolPurchaseWindow::AwakeWindow() {
    if (btn_Close != nullptr) {
        btn_Close->onClick.RemoveAllListeners();
        btn_Close->onClick.AddListener([this] { OnClickClose(); });
    }
    if (btn_Buy != nullptr) {
        btn_Buy->onClick.RemoveAllListeners();
        btn_Buy->onClick.AddListener([this] { OnBuyTool(); });
    }
}

void BubbleToolPurchaseWindow::OpenWindow(ValueList par) {
    // The gold display stays hidden during the pop-in and appears when the tween completes, or at
    // once when there is no panel to scale.
    ExtensionTool::Hide(obj_GoldCount);
    WindowBase::OpenWindow(par);
    if (_mainObj != nullptr) {
        engine::RectTransform& body = _mainObj->transform();
        scale_.Kill();
        body.SetLocalScale({0.f, 0.f, 0.f});
        scale_ = engine::DOScale(body, 1.f, kOpenTime).SetEase(engine::Ease::OutBack).OnComplete([this] {
            ExtensionTool::Show(obj_GoldCount);
        });
    } else {
        ExtensionTool::Show(obj_GoldCount);
    }

    if (const auto* type = !par.empty() ? std::any_cast<ToolType>(&par[0]) : nullptr)
        nowPurchaseToolType = *type;
    // Cleared first, so an opening without a callback cannot run the one from an earlier opening.
    // The cast needs exactly std::function<void(ToolType)>; a bare lambda in the list would not
    // match.
    onBuySuccess = nullptr;
    if (const auto* callback =
            par.size() > 1 ? std::any_cast<std::function<void(ToolType)>>(&par[1]) : nullptr)
        onBuySuccess = *callback;
    // A type of 0 becomes -1 and then a huge unsigned number, so the one size test below rejects
    // values at both ends.
    const auto index = static_cast<size_t>(static_cast<int>(nowPurchaseToolType) - 1);
    if (img_Tool != nullptr && index < sps.size() && sps[index] != nullptr) {
        img_Tool->sprite = sps[index];
        img_Tool->SetNativeSize();
    }

    const Offer& offer = OfferOf(nowPurchaseToolType);
    if (SDKManager* sdk = Sdk())
        sdk->LogShowEventWithPage("tool", "window", "show", {{"tool", offer.analyticsName}});
    // Kept in a field because OnBuyTool compares and charges this amount later.
    buyCost = offer.price;
    int32_t titleFont = 0, desFont = 0;
    titleName = Localized(offer.titleText, &titleFont);
    des = Localized(offer.desText, &desFont);
    SetText(txt_Cost, std::to_string(buyCost), 0);
    SetText(txt_Des, des, desFont);
    SetText(txt_Title, titleName, titleFont);

    // A copy taken at opening; OnAddGoldEnd and OnBuyTool keep it current while the panel is open.
    // Without a record it is 0, so the buy button leads to the free-gold window.
    const PlayerDataAsset* player = BubbleFreeGoldWindow::Player();
    goldCount = player != nullptr ? player->goldCount : 0;
    ShowGold();
}

// Play resumes on each way of closing, since both the close button and a purchase pass through
// here.
void BubbleToolPurchaseWindow::CloseWindow() {
    WindowBase::CloseWindow();
    if (GameScreen* screen = FindGameScreen())
        if (Games::BubbleGame* game = screen->BubbleGame()) game->isOpenUI = false;
}

void BubbleToolPurchaseWindow::OnBuyTool() {
    const Offer& offer = OfferOf(nowPurchaseToolType);
    if (SDKManager* sdk = Sdk())
        sdk->LogClickEventWithPage("tool", "content", "get", {{"tool", offer.analyticsName}});
    PlayerDataAsset* player = BubbleFreeGoldWindow::Player();
    // With 80 gold and a price of 100 the free-gold window opens and nothing is sold. Gold gained
    // there only raises the shown amount, so the player has to tap buy again.
    if (goldCount < buyCost || player == nullptr) {
        UIManager* ui = UIManager::Instance();
        WindowBase* freeGold = ui != nullptr ? ui->GetBubbleFreeGoldWindow() : nullptr;
        if (freeGold == nullptr) return;
        GameScreen* screen = FindGameScreen();
        const Games::BubbleGame* game = screen != nullptr ? screen->BubbleGame() : nullptr;
        // -1 tells the free-gold window that no level is running.
        const int32_t level = game != nullptr ? game->nowLevelRealID : -1;
        freeGold->OpenWindow(
            {std::function<void(int32_t)>([this](int32_t add) { OnAddGoldEnd(add); }), level});
        return;
    }
    // The shown gold can run ahead of the record only if something else spent it meanwhile;
    // never sell on gold the player no longer has.
    if (player->goldCount < buyCost) {
        // With 150 shown, 90 in the record and a price of 100, the display drops to 90 and this
        // tap ends. The next tap then takes the free-gold path.
        goldCount = player->goldCount;
        ShowGold();
        return;
    }
    if (GameManager* gm = GameManager::Instance()) gm->PlayAudio(kBuySound);
    // Record and shown copy go down by the same price, so 130 gold and a price of 100 leave 30 in
    // the copy without reading the record again.
    player->AddGold(-buyCost);
    goldCount -= buyCost;
    ShowGold();
    player->UseTool(nowPurchaseToolType, 1);
    // Closing before the callback clears isOpenUI first, so whatever the callback opens or pauses
    // is not undone by this close.
    CloseWindow();
    // Taken out first: the callback may open this window again with a new one.
    auto callback = std::move(onBuySuccess);
    onBuySuccess = nullptr;
    if (callback) callback(nowPurchaseToolType);
}

// Changes the shown copy and not the record. The gold must reach the record separately, or the
// next purchase stops at the record check.
void BubbleToolPurchaseWindow::OnAddGoldEnd(int32_t addGold) {
    goldCount += addGold;
    ShowGold();
}

void BubbleToolPurchaseWindow::OnClickClose() {
    CloseWindow();
    if (SDKManager* sdk = Sdk()) sdk->LogClickEventWithPage("tool", "content", "close");
}

GameScreen* BubbleToolPurchaseWindow::FindGameScreen() {
    return GameScreen::Current();
}

void BubbleToolPurchaseWindow::ShowGold() {
    if (txt_Gold != nullptr) txt_Gold->SetText(std::to_string(goldCount));
}

}  // namespace ZemraGame
