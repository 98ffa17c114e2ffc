/*
 * Checks how a pointer position becomes contacts, a target cell, guide dots and highlights, and
 * when a release turns them into a shot. The usual path is AimAt, a look at the controller's
 * fields, then Release and a look at shots; the payment test skips the pointer and calls
 * ShootBubble itself. Expected points are worked out by hand from the launcher at (540, 300), side
 * walls at 0 and 1080 and the ceiling at 1700. Aim state, pieces and shots outlive a loop pass, so
 * cases clear what the next one would trip over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shooting/AimFixture.h"
#include "src/board/BaseBubble.h"
#include "src/shooting/RocketBubble.h"

using namespace shootingtest;

namespace {

using T = BubbleBaseType;
using engine::Vector2;
using engine::Vector3;

// Equals 0.01 design units at the fixture's scale.
constexpr float kEps = 1e-4f;  // world units

// Compares x and y only; a difference in z goes unnoticed.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
}

// Distance of `p` from the segment a-b, and how far along the segment its foot lies.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b, float* along) {
    const Vector2 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    // A path can hold the same contact twice, which makes a leg of zero length. Such a leg counts
    // as its start point instead of dividing by zero.
    float t = len2 > 0.f ? Vector2::Dot(p - a, ab) / len2 : 0.f;
    // A foot beyond either end is pulled back to that end, so a dot cannot match the extension of
    // a leg.
    t = std::clamp(t, 0.f, 1.f);
    *along = t * std::sqrt(len2);
    return Vector2::Distance(p, a + ab * t);
}

class AimTest : public AimFixture {};

TEST_F(AimTest, TemplateWiresTheController) {
    ASSERT_NE(aim, nullptr);
    EXPECT_NE(aim->pointController, nullptr);
    EXPECT_EQ(aim->toolController, tools);
    EXPECT_EQ(aim->uiGroup, hud);
    EXPECT_NE(aim->btn_CancelTool, nullptr);
    ASSERT_EQ(aim->currentToNextPos.size(), 2u);
    EXPECT_EQ(aim->currentToNextPos[1]->gameObject()->name(), "Anchor1");
    EXPECT_FLOAT_EQ(aim->currentBubbleScale, 1.1f);
    EXPECT_FLOAT_EQ(aim->nextBubbleScale, 0.5f);
    EXPECT_FLOAT_EQ(aim->currentToolScale, 0.9f);
    // The launcher seen through world space lands on its design position.
    EXPECT_NEAR(Launcher().x, kLauncher.x, 1e-3f);
    EXPECT_NEAR(Launcher().y, kLauncher.y, 1e-3f);
    // The anchor is checked in world units too, because the path and the dots start from it.
    ExpectNear(aim->currentToNextPos[0]->position(), World(540.f, 300.f), "anchor 0 in world units");
    ASSERT_NE(aim->pointController->pointObj, nullptr);
    ASSERT_EQ(aim->pointController->color_Bomb.size(), 3u);
    EXPECT_EQ(aim->pointController->color_Bomb[2], engine::Color::White());
}

TEST_F(AimTest, PressThresholdAndAngleLimits) {
    Place(3, 5, T::Red);
    struct Case {
        const char* name;
        Vector2 pointer;
        bool accepted;
    };
    // Each group isolates one rule. The offset (30, 84) lies at about 70 degrees, so only the
    // height can refuse it, and the Toward points are about 174 units up, so only the angle can.
    // Both limits are exclusive: exactly 84, 5 and 175 are refused.
    const Case cases[] = {
        {"exactly 84 above", kLauncher + Vector2{30.f, 84.f}, false},
        {"84.01 above", kLauncher + Vector2{30.f, 84.01f}, true},
        {"below the launcher", kLauncher + Vector2{0.f, -200.f}, false},
        {"5 degrees", Toward(5.0), false},
        {"5.01 degrees", Toward(5.01), true},
        {"175 degrees", Toward(175.0), false},
        {"174.99 degrees", Toward(174.99), true},
        {"straight up", Toward(90.0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AimAt(c.pointer);
        EXPECT_EQ(!aim->dotsHidden, c.accepted);
        EXPECT_EQ(!VisibleDots().empty(), c.accepted);
        // Refused cases follow accepted ones on the same controller, so this also shows that a
        // target from the case before cannot be fired.
        Release();
        EXPECT_EQ(shots.size(), c.accepted ? 1u : 0u);
        EXPECT_TRUE(aim->dotsHidden) << "every release hides the guide";
        shots.clear();
    }
}

TEST_F(AimTest, OnlyAReleaseAfterAValidHeldFrameShoots) {
    Place(3, 5, T::Red);
    const Vector2 valid = Toward(80.0);
    const Vector2 low = kLauncher + Vector2{0.f, 50.f};
    // About 105 units above the launcher, so it passes the height limit and is refused for its
    // angle alone.
    const Vector2 flat = Toward(3.0);

    // A valid aim that then drops below the threshold, or turns too flat, shoots nothing; the
    // earlier target survives but the release looks at the hidden guide first.
    for (Vector2 last : {flat, low}) {
        AimAt(valid);
        ASSERT_TRUE(aim->hitDetected);
        Drag(last);
        Release();
        EXPECT_TRUE(shots.empty());
    }
    EXPECT_FLOAT_EQ(aim->lastAngle, -1000.f) << "the pointer below the threshold drops the aim";

    // A quick tap (down and up within one frame) has no held frame.
    Push(engine::InputEvent::Down(valid));
    Push(engine::InputEvent::Up(valid));
    Frames(1);
    EXPECT_TRUE(shots.empty());
    EXPECT_FALSE(aim->isMouseDown);

    // Pressing on the aim point itself: the press frame computes nothing, release shoots nothing.
    Press(valid);
    EXPECT_TRUE(aim->dotsHidden);
    Release();
    EXPECT_TRUE(shots.empty());

    // The real thing: exactly one shot, however many frames it is held.
    AimAt(valid);
    Drag(valid);
    Drag(valid);
    Release();
    // Extra frames after the release give a repeated shot the chance to show up.
    Frames(2);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FALSE(aim->hitDetected);
    EXPECT_FLOAT_EQ(aim->lastAngle, -1000.f);
    EXPECT_FALSE(aim->btn_CancelTool->gameObject()->activeSelf());
}

TEST_F(AimTest, PathsThroughTheField) {
    struct Case {
        const char* name;
        bool withBubble;
        Vector2 pointer;
        std::vector<Vector3> hits;  // empty: checked by hand below
        int row, column;
    };
    // Bubble (5, 5) sits at design (588, 1226). Aims from (540, 300).
    const Case cases[] = {
        {"straight up to the ceiling", false, kLauncher + Vector2{0.f, 900.f}, {World(540.f, 1700.f)}, 0, 5},
        {"two bounces to the ceiling",
         false,
         kLauncher + Vector2{-1000.f, 700.f},
         {World(0.f, 678.f), World(1080.f, 1434.f), World(1080.f, 1434.f), World(700.f, 1700.f)},
         0,
         7},
        {"into a bubble", true, Vector2{588.f, 1226.f}, {}, 6, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bubble* b = c.withBubble ? Place(5, 5, T::Blue) : nullptr;
        AimAt(c.pointer);
        ASSERT_TRUE(aim->hitDetected);
        if (!c.hits.empty()) {
            ASSERT_EQ(aim->hitsPoint.size(), c.hits.size());
            for (size_t i = 0; i < c.hits.size(); ++i)
                ExpectNear(aim->hitsPoint[i], c.hits[i], "contact");
        } else {
            // One contact, on the bubble's surface, facing the launcher.
            ASSERT_EQ(aim->hitsPoint.size(), 1u);
            const Vector3 centre = b->transform().position();
            // 0.485 world units is the collider's radius, 48.5 in design units.
            EXPECT_NEAR(Vector3::Distance(aim->hitsPoint[0], centre), 0.485f, 1e-3f);
            EXPECT_LT(aim->hitsPoint[0].y, centre.y);
            ExpectNear(aim->colliderPos, centre, "collider centre");
            // Mirroring the bubble's centre through the contact gives the place where the flying
            // bubble would touch it, about (583, 1129). In row 6 that is nearer to column 5 at x
            // 540 than to column 6 at 636, hence the expected cell (6, 5).
            ExpectNear(aim->endPos, aim->hitsPoint[0] * 2.f - centre, "mirrored centre");
        }
        EXPECT_EQ(aim->nowCorrectRow, c.row);
        EXPECT_EQ(aim->nowCorrectColumn, c.column);
        // cell.y is negative, counted down from the board's top edge, so adding it to kBoardTop
        // gives the design height.
        const Vector3 cell = BubbleUtils::GetBubbleLocalPos(c.row, c.column);
        ExpectNear(aim->correctPos, World(cell.x, kBoardTop + cell.y), "cell centre");

        Release();
        ASSERT_EQ(shots.size(), 1u);
        const ShootInfo& shot = shots[0];
        EXPECT_EQ(shot.targetRow, c.row);
        EXPECT_EQ(shot.targetColumn, c.column);
        ExpectNear(shot.targetPosWorld, aim->correctPos, "target");
        ASSERT_EQ(shot.psoInfo.size(), aim->hitsPoint.size());
        // The shot must carry exactly the contacts that the guide showed, so the comparison has no
        // tolerance.
        EXPECT_TRUE(std::equal(shot.psoInfo.begin(), shot.psoInfo.end(), aim->hitsPoint.begin()));
        EXPECT_FALSE(static_cast<bool>(shot.onShootFinish));
        shots.clear();
        if (b != nullptr) {
            bg.level.SetBubble(5, 5, nullptr);
            b->InPool(0.f);
        }
    }
}

TEST_F(AimTest, GuideDotsFollowTheFlownLegsAtFixedSpacing) {
    AimAt(kLauncher + Vector2{-1000.f, 700.f});
    ASSERT_EQ(aim->hitsPoint.size(), 4u);

    // For an ordinary shot hitsPoint leaves out the launcher, so it is put in front to complete
    // the first leg.
    std::vector<Vector3> legs = {aim->currentToNextPos[0]->position()};
    legs.insert(legs.end(), aim->hitsPoint.begin(), aim->hitsPoint.end());
    float total = 0.f;
    for (size_t i = 1; i < legs.size(); ++i)
        total += Vector3::Distance(legs[i - 1], legs[i]);

    // Every dot sits on a leg, at 0.3, 0.6, 0.9 ... along the path, the spacing carried across
    // each bounce, and none past the path's end.
    const std::vector<BubblePointObj*> dots = VisibleDots();
    // The path is about 24.41 world units long, and 24.41 / 0.3 = 81.4 gives 81 dots. The small
    // addition keeps rounding from losing a dot when the length is an exact multiple of the
    // spacing.
    ASSERT_EQ(static_cast<int>(dots.size()), static_cast<int>(std::floor(total / 0.3f + 1e-4f)));
    for (size_t k = 0; k < dots.size(); ++k) {
        const Vector2 p = dots[k]->transform().position().xy();
        float start = 0.f, best = 1e9f, at = 0.f;
        for (size_t i = 1; i < legs.size(); ++i) {
            float along = 0.f;
            const float d = DistanceToSegment(p, legs[i - 1].xy(), legs[i].xy(), &along);
            // The nearest leg decides how far along the path the dot is: the lengths of the legs
            // before it plus the distance along it. At a bounce two legs tie, but both give the
            // same total.
            if (d < best) best = d, at = start + along;
            start += Vector3::Distance(legs[i - 1], legs[i]);
        }
        EXPECT_LT(best, kEps) << "dot " << k << " off the path";
        EXPECT_NEAR(at, 0.3f * static_cast<float>(k + 1), 1e-3f) << "dot " << k;
        // Green because the fixture loads a green bubble into the launcher.
        EXPECT_EQ(dots[k]->img_Point->color, aim->pointController->color_GreenBubble);
    }
    Release();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(std::equal(shots[0].psoInfo.begin(), shots[0].psoInfo.end(), aim->hitsPoint.begin()));

    // A shorter path reuses the dots; the pool keeps the rest, hidden.
    const int made = aim->pointController->PointCount();
    AimAt(kLauncher + Vector2{0.f, 900.f});
    EXPECT_EQ(aim->pointController->PointCount(), made);
    EXPECT_EQ(VisibleDots().size(), static_cast<size_t>(std::floor(14.f / 0.3f)));
}

TEST_F(AimTest, DotsPulseInOppositePhaseAndToolsCycleColours) {
    aim->shootType = ShootType::Bomb;
    AimAt(kLauncher + Vector2{0.f, 900.f});
    const auto& bomb = aim->pointController->color_Bomb;
    std::vector<BubblePointObj*> dots = VisibleDots();
    ASSERT_GE(dots.size(), 4u);
    // The colours repeat along the path: with three bomb colours, dot 3 has the colour of dot 0
    // again.
    for (size_t k = 0; k < dots.size(); ++k)
        EXPECT_EQ(dots[k]->img_Point->color, bomb[k % bomb.size()]) << k;

    auto scale = [&](size_t k) { return dots[k]->transform().localScale.x; };
    // The held frame inside AimAt has already moved the pulse, so the scales are off 1 by now.
    // Even and odd dots start in opposite directions.
    EXPECT_GT(scale(0), 1.f);
    EXPECT_LT(scale(1), 1.f);
    Frames(18);  // one 0.3 s step later the two have swapped sides
    EXPECT_LT(scale(0), 1.f);
    EXPECT_GT(scale(1), 1.f);
    EXPECT_FLOAT_EQ(scale(0) + scale(1), 2.f) << "the pulses mirror each other";
}

TEST_F(AimTest, RecomputesOnlyBeyondALittleMoreThanAThirdOfADegree) {
    Place(3, 5, T::Red);
    AimAt(Toward(80.0));
    const float first = aim->lastAngle;
    EXPECT_NEAR(first, 80.f, 1e-3f);
    const std::vector<Vector3> path = aim->hitsPoint;

    // The difference is taken from the angle last computed, not from the last pointer. 80.3 is 0.3
    // away from 80 and keeps the path; 80.36 is only 0.06 further on but 0.36 away from 80, so the
    // path is computed again.
    Drag(Toward(80.3));
    EXPECT_FLOAT_EQ(aim->lastAngle, first) << "0.3 degrees keeps the path";
    EXPECT_EQ(aim->hitsPoint, path);
    EXPECT_FALSE(aim->dotsHidden);

    Drag(Toward(80.36));
    EXPECT_NEAR(aim->lastAngle, 80.36f, 1e-3f);
    EXPECT_NE(aim->hitsPoint, path);

    // A refused angle hides the guide but keeps the path; coming back shows that path again.
    const std::vector<Vector3> kept = aim->hitsPoint;
    const size_t dots = VisibleDots().size();
    Drag(Toward(3.0));
    EXPECT_TRUE(VisibleDots().empty());
    // 80.5 is 0.14 away from the stored 80.36, so the old path is shown again and is also the one
    // fired, not a path for 80.5.
    Drag(Toward(80.5));
    EXPECT_EQ(aim->hitsPoint, kept);
    EXPECT_EQ(VisibleDots().size(), dots);
    Release();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].psoInfo, kept);
}

TEST_F(AimTest, TopFadeHidesOnlyOverATallBoard) {
    // The rows are counted down to the lowest piece, so row 8 gives 9 rows and row 9 gives 10, the
    // first count at which aiming hides the fade.
    for (int lowest : {8, 9}) {
        SCOPED_TRACE(lowest);
        Bubble* b = Place(lowest, 0, T::Red);
        ASSERT_EQ(bg.GetNowRows(), lowest + 1);
        // Reset per case, because the expected value is the exact number of hide calls made by one
        // aim.
        hud->topFadeHidden = 0;
        AimAt(Toward(80.0));
        EXPECT_EQ(hud->topFadeHidden, lowest + 1 >= 10 ? 1 : 0);
        const int shown = hud->topFadeShown;
        Release();
        EXPECT_EQ(hud->topFadeShown, shown + 1) << "a shot shows it again";
        bg.level.SetBubble(lowest, 0, nullptr);
        b->InPool(0.f);
    }
}

TEST_F(AimTest, BlockedShootingDropsThePressAndTheGuide) {
    Place(3, 5, T::Red);
    AimAt(Toward(80.0));
    ASSERT_FALSE(aim->dotsHidden);
    // Opened while the pointer is held and without a new event, so the frame itself has to notice
    // the block and drop the press.
    bg.isOpenUI = true;
    const int shown = hud->topFadeShown;
    Frames(1);
    EXPECT_FALSE(aim->isMouseDown || aim->isUserPressing);
    EXPECT_TRUE(aim->dotsHidden);
    EXPECT_TRUE(VisibleDots().empty());
    EXPECT_GT(hud->topFadeShown, shown);
    // Shooting is allowed again before the release, so the missing shot comes from the dropped
    // press and not from the block.
    bg.isOpenUI = false;
    Release();
    EXPECT_TRUE(shots.empty());
}

TEST_F(AimTest, RocketFliesThroughBubblesToTheWall) {
    aim->shootType = ShootType::Rocket;
    Place(5, 5, T::Blue);
    AimAt(Vector2{588.f, 1226.f});
    ASSERT_TRUE(aim->hitDetected);
    // Unlike an ordinary shot, the rocket's list starts with the launcher. The second entry is the
    // first contact, while correctPos lies further on at the wall.
    ASSERT_EQ(aim->hitsPoint.size(), 2u);
    ExpectNear(aim->hitsPoint[0], World(kLauncher.x, kLauncher.y), "launcher");
    // The line rises 926 for 48 sideways. The ceiling is 1400 above the launcher, so the rocket
    // drifts about 72.6 and meets it near x 612.6.
    const float ceilingX = 540.f + 1400.f * 48.f / 926.f;
    EXPECT_LT(aim->hitsPoint[1].y, World(0.f, 1226.f).y) << "first contact is the bubble's surface";
    ExpectNear(aim->correctPos, World(ceilingX, kBoardTop), "the wall behind the bubble");
    // A rocket stops at a wall and not in a cell, and -1 for row and column says so.
    EXPECT_EQ(aim->nowCorrectRow, -1);
    EXPECT_EQ(aim->nowCorrectColumn, -1);

    // The capture starts after AimAt, so the single error counted belongs to the one frame run
    // with a rocket aim and no rocket piece.
    engine::LogCapture log;
    Frames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Rocket is Null!"), 1);

    auto* rocket = bg.GetToolBubble<RocketBubble>(ShootType::Rocket, &canvas->transform());
    ASSERT_NE(rocket, nullptr);
    aim->nowToolBubble = rocket;
    Frames(1);
    ASSERT_NE(rocket->rect_Contain, nullptr);
    // The picture points up when unrotated, so a quarter turn is taken off the aim angle: about 87
    // degrees gives a tilt of about -3.
    EXPECT_FLOAT_EQ(rocket->rect_Contain->localRotationZ, aim->lastAngle - 90.f);

    Release();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].targetRow, -1);
    ASSERT_EQ(shots[0].psoInfo.size(), 2u);
}

TEST_F(AimTest, HighlightsOfTheTools) {
    // The rocket corridor: bubbles within 96 board units of the aim line, never iced ones.
    aim->shootType = ShootType::Rocket;
    Bubble* onLine = Place(2, 5, T::Red);         // x 540
    Bubble* iced = Place(3, 4, T::Blue, T::Ice);  // x 492, 48 off the line
    Bubble* beside = Place(3, 5, T::Green);       // x 588
    Bubble* far = Place(4, 3, T::Yellow);         // x 348
    // Aims straight up along x 540. The green piece is 48 off the line and lit; the iced one is
    // just as close and stays dark because of its ice; the yellow one is 192 off and too far.
    AimAt(kLauncher + Vector2{0.f, 900.f});
    // Compared as sets, because the order of the highlighted pieces is not part of the rule.
    const std::set<BaseBubble*> lit(aim->lightBubble.begin(), aim->lightBubble.end());
    EXPECT_EQ(lit, (std::set<BaseBubble*>{onLine, beside}));
    EXPECT_EQ(aim->GetRocketLightBubble(), aim->lightBubble);
    EXPECT_TRUE(onLine->img_BubbleSpriteEffect->activeSelf());
    EXPECT_FALSE(iced->img_BubbleSpriteEffect->activeSelf());
    EXPECT_FALSE(far->img_BubbleSpriteEffect->activeSelf());
    Release();
    EXPECT_TRUE(aim->lightBubble.empty());
    EXPECT_FALSE(onLine->img_BubbleSpriteEffect->activeSelf()) << "the shot takes the highlight away";
    // The shot empties lightBubble, but the corridor is still handed out afterwards, since the
    // flying rocket needs the pieces once the highlight is gone.
    EXPECT_EQ(aim->GetRocketLightBubble().size(), 2u) << "the rocket piece still reads its corridor";

    // Thunder: the whole target row, whatever the column.
    for (Bubble* b : {onLine, iced, beside, far}) {
        bg.level.SetBubble(b->row, b->column, nullptr);
        b->InPool(0.f);
    }
    aim->shootType = ShootType::Thunder;
    Place(5, 5, T::Red);  // aimed at from below: the shot rests in row 6
    std::set<BaseBubble*> row6 = {Place(6, 0, T::Blue), Place(6, 1, T::Green), Place(6, 10, T::Purple)};
    // Sits in the target row but is iced, so it must be missing from the result. The piece in row
    // 7 shows that the highlight stays within a single row.
    Place(6, 9, T::Cyan, T::Ice);
    Place(7, 0, T::Yellow);
    AimAt(Vector2{588.f, 1226.f});
    ASSERT_EQ(aim->nowCorrectRow, 6);
    EXPECT_EQ(std::set<BaseBubble*>(aim->lightBubble.begin(), aim->lightBubble.end()), row6);

    aim->shootType = ShootType::Normal;
    // Moves the aim by about 2 degrees, well past the limit for computing it again. The pieces are
    // still in place, so the shot type alone empties the highlight.
    Drag(Vector2{620.f, 1226.f});
    EXPECT_TRUE(aim->lightBubble.empty()) << "an ordinary shot lights nothing";
}

TEST_F(AimTest, ToolShotsArePaidOnce) {
    struct Case {
        const char* name;
        ShootType type;
        bool freeBomb, freeRocket;
        int32_t level;  // the running level and the player's current level
        int stockAfter, flashes;
        std::vector<float> bombProgress, rocketProgress;
    };
    const Case cases[] = {
        {"bomb from stock", ShootType::Bomb, false, false, 20, 2, 1, {}, {}},
        {"free bomb", ShootType::Bomb, true, false, 20, 3, 0, {0.f}, {}},
        {"free rocket", ShootType::Rocket, false, true, 20, 3, 0, {}, {0.f}},
        {"rocket from stock while a free bomb waits", ShootType::Rocket, true, false, 20, 2, 1, {}, {}},
        {"thunder in its introduction level", ShootType::Thunder, false, false, 8, 3, 0, {}, {}},
        {"thunder elsewhere", ShootType::Thunder, false, false, 20, 2, 1, {}, {}},
        {"ordinary shot", ShootType::Normal, false, false, 20, 3, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An ordinary shot has no tool of its own; the bomb stock is watched to see that it stays
        // at 3. For the other types ShootType and ToolType share their numbers, which the cast
        // relies on.
        const auto tool = c.type == ShootType::Normal
                              ? ZemraGame::ToolType::Bomb
                              : static_cast<ZemraGame::ToolType>(static_cast<int32_t>(c.type));
        // Assigning in place resets the counts and keeps the address that the game's playerData
        // points to.
        player = {};
        player.nowPlayLevel = c.level;
        // Tops the stock up to exactly 3 whatever the default is, so a result of 2 means that one
        // was paid.
        player.UseTool(tool, 3 - player.GetToolCount(tool));
        tools->flashes = 0;
        tools->bombProgress.clear();
        tools->rocketProgress.clear();
        bg.isFreeBomb = c.freeBomb;
        bg.isFreeRocket = c.freeRocket;
        // The thunder is free only when the running level and the player's level are both 8, so
        // each case sets the two to the same number.
        aim->nowRealGameID = c.level;
        aim->shootType = c.type;

        aim->ShootBubble(aim->shootInfo);
        EXPECT_EQ(player.GetToolCount(tool), c.stockAfter);
        EXPECT_EQ(tools->flashes, c.flashes);
        // A free shot resets its own charge bar with one call of zero. A shot paid from stock
        // makes no such call, and the list stays empty.
        EXPECT_EQ(tools->bombProgress, c.bombProgress);
        EXPECT_EQ(tools->rocketProgress, c.rocketProgress);
        // Only a bomb shot uses up the free bomb; the case that fires a rocket leaves it waiting.
        EXPECT_EQ(bg.isFreeBomb, c.freeBomb && c.type != ShootType::Bomb);
        EXPECT_FALSE(bg.isFreeRocket);
        EXPECT_EQ(shots.size(), 1u);
        shots.clear();
    }
}

TEST_F(AimTest, FirstShotEndsTheLevelOneGuide) {
    Bubble* red = Place(3, 5, T::Red);
    red->NewGuideShowEffect();
    ASSERT_TRUE(red->obj_NewGuideEffect->activeSelf());
    // Set by hand to stand in for the guide that is running. The shot has to clear this flag and
    // also switch off the effect on the board piece; either one left over would keep the guide
    // going.
    aim->isL1NewGuide2 = true;
    AimAt(Toward(80.0));
    Release();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FALSE(aim->isL1NewGuide2);
    EXPECT_FALSE(red->obj_NewGuideEffect->activeSelf());
}

TEST(AimWalls, OtherWall) {
    engine::LogCapture log;
    EXPECT_EQ(ShooterController::GetOtherWallName("LeftWall"), "RightWall");
    EXPECT_EQ(ShooterController::GetOtherWallName("RightWall"), "LeftWall");
    // A name without an opposite side gives an empty string and one error. The capture is opened
    // before the calls so that this error is counted.
    EXPECT_EQ(ShooterController::GetOtherWallName("TopWall"), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "CheckError:TopWall"), 1);
}

}  // namespace
