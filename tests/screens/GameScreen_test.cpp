// The game screen built from its shipped template in the shipped scene "Game": the board's
// entrance and scroll, the input gate, the heads-up display and the end of a won level.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/time/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawer.h"
#include "screens/GameScreenFixture.h"
#include "src/screens/ScoreAndProgressUI.h"
#include "src/shooting/FireWorkBoom.h"
#include "src/shooting/TurnFlow.h"

namespace screenstest {
namespace {

using ZemraGame::GameScreen;

TEST(BoardScrollTest, NineRowsStayPutAndEachFurtherRowScrollsOneRowHeight) {
    const std::pair<int, float> cases[] = {{0, 0.f}, {9, 0.f}, {10, 84.f}, {12, 252.f}, {30, 1764.f}};
    for (auto [rows, target] : cases)
        EXPECT_FLOAT_EQ(GameScreen::BoardScrollTarget(rows), target) << rows << " rows";
}

class GameScreenTest : public GameScreenFixture {};

TEST_F(GameScreenTest, TheBoardSlidesInAt2500UnitsPerSecondAndInputOpensOnlyAfterIt) {
    Open(StripedLevel(9, 20), 3);
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_FLOAT_EQ(screen->rect_BubbleContainer->anchoredPosition().y, -1620.f);
    EXPECT_FALSE(screen->bubbleGame->IsCanShoot());
    EXPECT_FALSE(screen->bubbleGame->IsCanClickTool());

    // 1620 units at 2500 per second: about 39 frames.
    Frames(30);
    EXPECT_FALSE(screen->bubbleGame->IsCanShoot());
    EXPECT_NEAR(BoardY(), -1620.f + 2500.f * 30.f / 60.f, 45.f);  // at a constant speed
    const int more = FramesUntilPlayable();
    ASSERT_GT(more, 0);
    EXPECT_NEAR(30 + more, 1620.f / 2500.f * 60.f, 2.f);
    EXPECT_TRUE(screen->bubbleGame->IsCanClickTool());
    EXPECT_FLOAT_EQ(BoardY(), 0.f);
    // The board counter has counted up to the bubbles that count.
    const int32_t onBoard = screen->bubbleGame->GetBubbleReduceCount(true);
    EXPECT_EQ(onBoard, 5 * 11 + 4 * 10);
    EXPECT_EQ(hud->GetReduceBallCount(), onBoard);
    EXPECT_EQ(hud->txt_BubbleCount->text, std::to_string(onBoard));
    EXPECT_EQ(hud->txt_LevelID->text, "LevelID:501    RealID:3");
}

TEST_F(GameScreenTest, TheBoardSettlesAtItsScrollTargetAndFollowsItAfterATurn) {
    Open(StripedLevel(12, 20), 3);
    ASSERT_GT(FramesUntilPlayable(), 0);
    EXPECT_FLOAT_EQ(BoardY(), 252.f);

    Open(StripedLevel(9, 20), 4);
    ASSERT_GT(FramesUntilPlayable(), 0);
    EXPECT_FLOAT_EQ(BoardY(), 0.f);

    // A turn that leaves the board deeper scrolls it in half a second.
    screen->rect_BubbleContainer->SetLocalPosition({0.f, 400.f, 0.f});
    screen->FlashContent();
    Frames(15);
    EXPECT_GT(BoardY(), 0.f);
    Frames(16);
    EXPECT_FLOAT_EQ(BoardY(), 0.f);
}

TEST_F(GameScreenTest, LocatorsSitOnTheFirstTwoCellsAndConvertWorldPointsToBoardUnits) {
    Open(StripedLevel(9, 20), 3);
    ASSERT_GT(FramesUntilPlayable(), 0);
    const auto cell = ZemraGame::Games::BubbleUtils::GetBubbleWorldPos(0, 1);
    const engine::Vector2 local = screen->WorldPosToBubblePos(cell.xy());
    EXPECT_NEAR(local.x, 156.f, 0.01f);
    EXPECT_NEAR(local.y, -54.f, 0.01f);
    // The board's top-left corner sits just under the top bar, full width.
    const auto corner = screen->rect_BubbleContainer->position();
    EXPECT_NEAR(corner.x / 0.01f, 0.f, 0.5f);
    EXPECT_NEAR(corner.y / 0.01f, 1660.f, 0.5f);
}

TEST_F(GameScreenTest, TheRocketTipShowsOnceAtItsIntroductionLevel) {
    player.nowPlayLevel = 5;
    Open(StripedLevel(9, 20), 5);
    ASSERT_GT(FramesUntilPlayable(), 0);
    ASSERT_NE(hud->obj_Level, nullptr);
    EXPECT_TRUE(hud->obj_Level->activeSelf());
    EXPECT_EQ(hud->txt_Info->text, "61");  // the id itself without a game manager
    Frames(20);
    EXPECT_FLOAT_EQ(hud->obj_Level->transform().localScale.x, 1.f);
    Frames(5 * 60);
    EXPECT_FALSE(hud->obj_Level->activeSelf());  // gone 5 s after it appeared

    hud->ShowInfoTips(61, true, true);
    EXPECT_FALSE(hud->obj_Level->activeSelf());
    Open(StripedLevel(9, 20), 5);
    ASSERT_GT(FramesUntilPlayable(), 0);
    EXPECT_FALSE(hud->obj_Level->activeSelf());

    // Another id still shows, and HideInfoTips takes it away.
    hud->ShowInfoTips(63, false, false);
    EXPECT_TRUE(hud->obj_Level->activeSelf());
    Frames(6 * 60);
    EXPECT_TRUE(hud->obj_Level->activeSelf());
    hud->HideInfoTips();
    EXPECT_FALSE(hud->obj_Level->activeSelf());
}

TEST_F(GameScreenTest, AHardLevelSweepsItsBannerDownAndHidesIt) {
    Open(StripedLevel(9, 20, true), 3);
    ASSERT_NE(hud->hardLevel, nullptr);
    auto& banner = hud->hardLevel->transform();
    EXPECT_TRUE(hud->hardLevel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(banner.localPosition().y, -148.f);
    EXPECT_EQ(hud->txt_HardLevel->text, "71");
    Frames(60);  // halfway down, fully shown
    EXPECT_NEAR(banner.localPosition().y, -148.f - 0.5f * 792.f, 15.f);
    EXPECT_FLOAT_EQ(hud->hardLevel->alpha, 1.f);
    Frames(55);
    EXPECT_LT(hud->hardLevel->alpha, 1.f);  // fading after 1.8 s
    Frames(10);
    EXPECT_FALSE(hud->hardLevel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(banner.localPosition().y, -940.f);
}

TEST_F(GameScreenTest, TheSettingsButtonIsIgnoredWhileToolClicksAreRefused) {
    Open(StripedLevel(9, 20), 3);
    ASSERT_NE(hud->btn_Setting, nullptr);
    hud->btn_Setting->onClick.Invoke();  // still sliding in
    EXPECT_FALSE(screen->bubbleGame->isOpenUI);
    EXPECT_EQ(ui->Created("BubbleSettingWindow"), nullptr);

    ASSERT_GT(FramesUntilPlayable(), 0);
    hud->btn_Setting->onClick.Invoke();
    EXPECT_TRUE(screen->bubbleGame->isOpenUI);
    ZemraGame::WindowBase* settings = ui->Created("BubbleSettingWindow");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsOpen());
}

TEST_F(GameScreenTest, TheDisplayKeepsItsCounterDrawOrderAndTopFade) {
    hud->FlashBubbleReduce(40);
    hud->AddBallCount(-3);
    EXPECT_EQ(hud->GetReduceBallCount(), 37);
    EXPECT_EQ(hud->txt_BubbleCount->text, "37");

    ASSERT_NE(hud->groupCanvas, nullptr);
    hud->SetShootCanvas();
    EXPECT_EQ(hud->groupCanvas->sortingOrder, 30);
    EXPECT_EQ(hud->groupCanvas->sortingLayerName, "UI");
    hud->SetUnShootCanvas();
    EXPECT_EQ(hud->groupCanvas->sortingOrder, 10);

    ASSERT_NE(hud->group_TopFade, nullptr);
    EXPECT_FLOAT_EQ(hud->rect_Top->sizeDelta.y, 960.f);
    hud->HideTopFade();
    EXPECT_TRUE(hud->isFadeAni);
    Frames(15);
    EXPECT_FLOAT_EQ(hud->group_TopFade->alpha, 0.15f);
    EXPECT_FALSE(hud->isFadeAni);
    hud->ShowTopFade();
    EXPECT_FLOAT_EQ(hud->group_TopFade->alpha, 1.f);
    // Shown again in the middle of a fade: opaque at once, and the fade does not come back.
    hud->HideTopFade();
    Frames(3);
    hud->ShowTopFade();
    Frames(20);
    EXPECT_FLOAT_EQ(hud->group_TopFade->alpha, 1.f);
}

TEST_F(GameScreenTest, TheToolEffectQueuesItsAnimationWithTheMatchingPicture) {
    Open(StripedLevel(9, 20), 3);
    ASSERT_NE(hud->skeletonGraphic, nullptr);
    hud->AddGetToolEffect(false);
    EXPECT_TRUE(hud->skeletonGraphic->gameObject()->activeSelf());
    auto* entry = hud->skeletonGraphic->AnimationState().GetCurrent(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, "fireball");
    EXPECT_FALSE(entry->loop);
    auto* rig = hud->skeletonGraphic->gameObject()->Find("Skeleton");
    EXPECT_TRUE(rig->FindChild("fireball")->activeSelf());
    EXPECT_FALSE(rig->FindChild("bomb")->activeSelf());
    hud->AddGetToolEffect(true);  // queued after the running one
    EXPECT_EQ(hud->skeletonGraphic->AnimationState().GetCurrent(1)->name, "fireball");
    Frames(80);
    EXPECT_EQ(hud->skeletonGraphic->AnimationState().GetCurrent(1)->name, "bomb");
}

// Won levels: fireworks, the bonus for each shot left over, then the win window.
class GameEndTest : public GameScreenFixture {
protected:
    int Fireworks() const {
        std::vector<ZemraGame::Games::FireWorkBoom*> out;
        screen->endFireWorkParents->gameObject()->GetComponentsInChildren(out, false);
        return static_cast<int>(out.size());
    }
    ZemraGame::WindowBase* Win() const { return ui->Created("BubbleWinGameWindow"); }
    static std::vector<nlohmann::json> TraceLines(const std::filesystem::path& file,
                                                  const std::string& event) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_object() && j.value("event", "") == event) lines.push_back(j);
        }
        return lines;
    }
};

TEST_F(GameEndTest, ThreeShotsLeftPlayFireworksAndThreeBonusStepsBeforeTheWinWindow) {
    const auto trace = std::filesystem::temp_directory_path() / "zr_screen_game_end.jsonl";
    ASSERT_TRUE(engine::Trace::Open(trace));
    Open(StripedLevel(2, 3), 6);
    ASSERT_GT(FramesUntilPlayable(), 0);
    auto* shooter = screen->bubbleGame->shooter.get();
    ASSERT_EQ(shooter->maxShotIndex - shooter->nowShootIndex, 3);
    const int32_t before = hud->GetNowScore();

    screen->OnGameOver();
    std::vector<std::string> counts;  // the shot counter as the bonus steps walk it down
    int frames = 0;
    for (; frames < 120 && (Win() == nullptr || !Win()->IsOpen()); ++frames) {
        Frames(1);
        const std::string& shown = hud->shooterUI->txt_ReduceCount->text;
        if (counts.empty() || counts.back() != shown) counts.push_back(shown);
    }
    ASSERT_NE(Win(), nullptr);
    EXPECT_TRUE(Win()->IsOpen());
    // 0.1 s, three steps of 0.1 s, then 0.25 + 0.1 + 0.2 + 0.45 s: 1.4 s.
    EXPECT_NEAR(frames, 84, 2);
    ASSERT_GE(counts.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(counts.end() - 3, counts.end()),
              (std::vector<std::string>{"2", "1", "0"}));
    // Five from the firework line, one per bonus step and seven in the closing volley.
    EXPECT_EQ(Fireworks(), 5 + 3 + 7);
    // The cleared board falls (100 each), each step adds its bonus (50 k + 50) and one fall.
    const int32_t cleared = 11 + 10;
    EXPECT_EQ(hud->GetNowScore(), before + 100 * cleared + (100 + 150 + 200) + 3 * 100);

    engine::Trace::Close();
    const auto won = TraceLines(trace, "level_won");
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0]["level"], 6);
    EXPECT_EQ(won[0]["score"], hud->GetNowScore());
    EXPECT_EQ(won[0]["stars"], 2);  // targets 1000, 2000, 3000
    std::filesystem::remove(trace);
}

TEST_F(GameEndTest, NoShotLeftOpensTheWinWindowAtOnceWithoutFireworks) {
    Open(StripedLevel(2, 3), 6);
    ASSERT_GT(FramesUntilPlayable(), 0);
    auto* shooter = screen->bubbleGame->shooter.get();
    shooter->nowShootIndex = shooter->maxShotIndex;  // the winning shot was the last
    screen->OnGameOver();
    ASSERT_NE(Win(), nullptr);
    EXPECT_TRUE(Win()->IsOpen());
    Frames(30);
    EXPECT_EQ(Fireworks(), 0);
}

TEST_F(GameEndTest, SixOrMoreShotsLeftFireOneRocketPerShotInTheFireworkLine) {
    Open(StripedLevel(2, 8), 6);
    ASSERT_GT(FramesUntilPlayable(), 0);
    screen->OnGameOver();
    Frames(2 * 60);
    EXPECT_EQ(Fireworks(), 8 + 8 + 7);
}

// Whether some pixel of the square around (x, y) (picture pixels, y down) is within `tolerance`
// of the colour.
bool ShowsNear(const engine::PixelBuffer& px, int x, int y, int half, engine::Color c, int tolerance) {
    for (int py = std::max(0, y - half); py < std::min(px.height(), y + half); ++py)
        for (int pxx = std::max(0, x - half); pxx < std::min(px.width(), x + half); ++pxx) {
            auto p = px.At(pxx, py);
            if (std::abs(p.r - static_cast<int>(std::lround(c.r * 255))) <= tolerance &&
                std::abs(p.g - static_cast<int>(std::lround(c.g * 255))) <= tolerance &&
                std::abs(p.b - static_cast<int>(std::lround(c.b * 255))) <= tolerance)
                return true;
        }
    return false;
}

TEST_F(GameScreenTest, ALevelInPlayDrawsTheBoardColoursAndTheLauncherBubble) {
    Open(StripedLevel(9, 20), 3);
    ASSERT_GT(FramesUntilPlayable(), 0);
    Frames(40);  // past the launcher's refill and the start-up flash
    engine::SoftwareRenderer renderer;
    engine::UIDrawer drawer;
    const auto shot = std::filesystem::temp_directory_path() / "zr_game_screen.png";
    ASSERT_TRUE(drawer.RenderFrame(renderer, shot));
    ASSERT_TRUE(std::filesystem::exists(shot));
    const auto& px = renderer.pixels();
    const engine::Color kinds[] = {
        engine::Color::FromBytes(213, 94, 0),    engine::Color::FromBytes(240, 228, 66),
        engine::Color::FromBytes(0, 114, 178),   engine::Color::FromBytes(0, 158, 115),
        engine::Color::FromBytes(204, 121, 167), engine::Color::FromBytes(86, 180, 233)};
    // Every colour of the board shows in the board's rows (under the top bar, y 260 to 1016).
    for (const auto& c : kinds)
        EXPECT_TRUE(ShowsNear(px, 540, 640, 380, c, 24)) << c.r << "," << c.g << "," << c.b;
    // The launcher's first bubble is red: its colour shows at the launcher (design y 330).
    EXPECT_TRUE(ShowsNear(px, 540, 1920 - 330, 40, kinds[0], 24));
    // Above the board's last row the background shows, not bubble colour.
    EXPECT_FALSE(ShowsNear(px, 540, 1300, 30, kinds[0], 24));
}

}  // namespace
}  // namespace screenstest
