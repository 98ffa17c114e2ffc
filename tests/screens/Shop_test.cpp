// Buying a tool from the game screen: the purchase window, the free-gold window it sends the player
// to when the gold is short, and the tool armed once it is bought. The whole game runs in-process.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayFixture.h"
#include "src/save/PlayerDataAsset.h"
#include "src/screens/BubbleFreeGoldWindow.h"
#include "src/screens/BubbleToolPurchaseWindow.h"
#include "src/screens/GameHud.h"
#include "src/shooting/ShooterController.h"

namespace screenstest {
namespace {

using ZemraGame::BubbleFreeGoldWindow;
using ZemraGame::BubbleToolPurchaseWindow;
using ZemraGame::PlayerDataAsset;
using ZemraGame::ToolType;
using ZemraGame::Games::ShootType;

// Boots a level with an emptied tool stock and drives the shop through the shooter and the
// windows' own buttons. Tests set the gold directly in the live player record and read the result
// from it.
class ShopTest : public gameplaytest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // Level 10 gives no tool away, so a tool the player lacks has to be bought.
        StartLevel(10);
        auto* gm = ZemraGame::GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        player = gm->GetDataManager()->GetSaveDataAsset<PlayerDataAsset>();
        ASSERT_NE(player, nullptr);
        // With a tool in stock, choosing it would arm it and the purchase window would not open.
        player->bombCount = player->thunderCount = player->rainBowCount = player->rocketCount = 0;
        shooter = screen()->uiGroup->shooterUI;
        ASSERT_NE(shooter, nullptr);
    }

    // A tool button pressed with none owned: the aiming controller opens the purchase window.
    BubbleToolPurchaseWindow* ChooseTool(ToolType type) {
        shooter->OnClickTool(type);
        auto* ui = ZemraGame::UIManager::Instance();
        return dynamic_cast<BubbleToolPurchaseWindow*>(ui->Created("BubbleToolPurchaseWindow"));
    }
    // Looks the window up without opening it. The result is null until the window has been
    // created, and it is still returned after closing, so callers check IsOpen as well.
    static BubbleFreeGoldWindow* FreeGold() {
        return dynamic_cast<BubbleFreeGoldWindow*>(
            ZemraGame::UIManager::Instance()->Created("BubbleFreeGoldWindow"));
    }
    // Runs the click handlers directly. A null button fails the test but does not end the calling
    // function.
    static void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }

    PlayerDataAsset* player = nullptr;
    ZemraGame::Games::ShooterController* shooter = nullptr;
};

TEST_F(ShopTest, ShortOfGoldABombGoesThroughTheFreeGoldAdvertAndIsArmedOnceBought) {
    // One gold short of the bomb's price of 100.
    player->goldCount = 99;
    BubbleToolPurchaseWindow* purchase = ChooseTool(ToolType::Bomb);
    ASSERT_NE(purchase, nullptr);
    ASSERT_TRUE(purchase->IsOpen());
    EXPECT_TRUE(game()->isOpenUI);
    EXPECT_FALSE(game()->IsCanShoot());
    EXPECT_EQ(purchase->txt_Gold->text, "99");
    EXPECT_EQ(purchase->txt_Cost->text, "100");
    Frames(20);
    EXPECT_TRUE(purchase->obj_GoldCount->activeSelf())
        << "the gold badge appears once the panel has popped in";

    // This purchase is refused: the free-gold window opens on top, the purchase window stays open,
    // and neither gold nor stock changes.
    Press(purchase->btn_Buy);
    BubbleFreeGoldWindow* freeGold = FreeGold();
    ASSERT_NE(freeGold, nullptr);
    EXPECT_TRUE(freeGold->IsOpen());
    EXPECT_TRUE(purchase->IsOpen());
    EXPECT_EQ(player->goldCount, 99);
    EXPECT_EQ(player->bombCount, 0);
    // The level started in SetUp is passed along from the purchase window.
    EXPECT_EQ(freeGold->nowRealID, 10);
    EXPECT_EQ(freeGold->txt_Gold->text, "99");
    EXPECT_EQ(freeGold->txt_Des->text, "Watch a video to get 100 coins!");

    // The advert comes back watched to the end.
    freeGold->OnAdResult(true);
    EXPECT_FALSE(freeGold->IsOpen());
    EXPECT_FALSE(freeGold->obj_GoldCount->activeSelf());
    EXPECT_EQ(player->goldCount, 199);
    // The purchase window keeps its own gold figure, so it must be brought up to date along with
    // the record: 99 plus 100 gives 199. A stale 99 would refuse the next purchase.
    EXPECT_EQ(purchase->goldCount, 199);
    EXPECT_EQ(purchase->txt_Gold->text, "199");
    EXPECT_TRUE(game()->isOpenUI) << "the purchase window still holds play";

    // The same button now succeeds: 199 less 100 leaves 99, and the window closes and releases
    // play.
    Press(purchase->btn_Buy);
    EXPECT_FALSE(purchase->IsOpen());
    EXPECT_EQ(player->goldCount, 99);
    // Owned until it is shot: choosing it again found the one just bought.
    EXPECT_EQ(player->bombCount, 1);
    EXPECT_FALSE(game()->isOpenUI);
    EXPECT_EQ(shooter->shootType, ShootType::Bomb);
}

TEST_F(ShopTest, EachToolSellsAtExactlyItsPriceAndNotOneGoldBelow) {
    struct Case {
        ToolType type;
        int32_t price;
        const char* title;
        ShootType armed;
    };
    // Each row pairs a tool with its price, its title and the shot type it arms. Both sides of the
    // price are tried, so the rainbow is refused at 249 and sold at 250.
    const Case cases[] = {{ToolType::Bomb, 100, "Bomb", ShootType::Bomb},
                          {ToolType::Thunder, 100, "Lightning", ShootType::Thunder},
                          {ToolType::RainBow, 250, "Rainbow", ShootType::RainBow},
                          {ToolType::Rocket, 150, "Rocket", ShootType::Rocket}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // One gold short: sent to the free-gold window, nothing spent.
        player->goldCount = c.price - 1;
        BubbleToolPurchaseWindow* purchase = ChooseTool(c.type);
        ASSERT_NE(purchase, nullptr);
        EXPECT_EQ(purchase->txt_Title->text, c.title);
        EXPECT_EQ(purchase->txt_Cost->text, std::to_string(c.price));
        Press(purchase->btn_Buy);
        ASSERT_NE(FreeGold(), nullptr);
        EXPECT_TRUE(FreeGold()->IsOpen());
        EXPECT_EQ(player->goldCount, c.price - 1);
        // The free-gold window lies on top and is closed first. Play is handed back when the
        // purchase window under it closes too.
        Press(FreeGold()->btn_CloseWindow);
        Press(purchase->btn_Close);
        EXPECT_FALSE(game()->isOpenUI);

        // Exactly the price: bought, down to nothing, armed.
        player->goldCount = c.price;
        purchase = ChooseTool(c.type);
        Press(purchase->btn_Buy);
        // The window still exists from the refused attempt, so the check is that it stayed closed,
        // not that it is missing.
        EXPECT_FALSE(FreeGold()->IsOpen());
        EXPECT_FALSE(purchase->IsOpen());
        EXPECT_EQ(player->goldCount, 0);
        EXPECT_EQ(player->GetToolCount(c.type), 1);
        EXPECT_EQ(shooter->shootType, c.armed);
        // The bought tool is armed, so it is put down before the next one is chosen. A tool that
        // stays armed ends the test here and does not upset the later rows.
        shooter->OnCancelClickTool();
        Frames(20);
        ASSERT_EQ(shooter->shootType, ShootType::Normal);
        player->UseTool(c.type, -1);
    }
}

TEST_F(ShopTest, AnAdvertNotWatchedGivesNothingAndClosingHandsPlayBack) {
    player->goldCount = 40;
    BubbleToolPurchaseWindow* purchase = ChooseTool(ToolType::RainBow);
    ASSERT_NE(purchase, nullptr);
    Press(purchase->btn_Buy);
    BubbleFreeGoldWindow* freeGold = FreeGold();
    ASSERT_NE(freeGold, nullptr);

    // An unfinished advert leaves the window open, and both the record and the purchase window's
    // own figure must stay at 40.
    freeGold->OnAdResult(false);
    EXPECT_TRUE(freeGold->IsOpen());
    EXPECT_EQ(player->goldCount, 40);
    EXPECT_EQ(purchase->goldCount, 40);

    Press(freeGold->btn_CloseWindow);
    EXPECT_FALSE(freeGold->IsOpen());
    EXPECT_TRUE(purchase->IsOpen());
    // Closing the upper window is not enough, because the purchase window still blocks shooting.
    EXPECT_FALSE(game()->IsCanShoot());
    Press(purchase->btn_Close);
    EXPECT_FALSE(purchase->IsOpen());
    EXPECT_TRUE(game()->IsCanShoot());
    EXPECT_EQ(shooter->shootType, ShootType::Normal);
    EXPECT_EQ(player->rainBowCount, 0);
}

TEST_F(ShopTest, FromTheLevelMapTheFreeGoldWindowPaysTheCallerWithoutAPurchase) {
    player->goldCount = 5;
    BubbleFreeGoldWindow* freeGold =
        dynamic_cast<BubbleFreeGoldWindow*>(ZemraGame::UIManager::Instance()->GetBubbleFreeGoldWindow());
    ASSERT_NE(freeGold, nullptr);
    int32_t paid = 0;
    // Takes the callback first and the level id second; the map passes -1 where a level passes its
    // own number.
    freeGold->OpenWindow(
        {std::function<void(int32_t)>([&paid](int32_t gold) { paid += gold; }), int32_t{-1}});
    EXPECT_EQ(freeGold->nowRealID, -1);
    // Read with no frame stepped, so the gold badge must be visible as soon as this window opens.
    EXPECT_TRUE(freeGold->obj_GoldCount->activeSelf());
    EXPECT_EQ(freeGold->txt_Gold->text, "5");
    freeGold->OnAdResult(true);
    EXPECT_EQ(paid, 100);
    // The callback here adds just to the local total, so the window itself must have credited the
    // record: 5 plus 100.
    EXPECT_EQ(player->goldCount, 105);
    EXPECT_FALSE(freeGold->IsOpen());

    // Opened again without a callback: the gold still arrives.
    freeGold->OpenWindow({std::function<void(int32_t)>(), int32_t{-1}});
    freeGold->OnAdResult(true);
    EXPECT_EQ(paid, 100);
    EXPECT_EQ(player->goldCount, 205);
}

}  // namespace
}  // namespace screenstest
