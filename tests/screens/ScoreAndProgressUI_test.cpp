// The score display: bar positions between targets, stars lighting once, the counting number
// and the reset at a level start.
#include "src/screens/ScoreAndProgressUI.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using ZemraGame::ScoreAndProgressUI;
using ZemraGame::StarObj;

// Tests the score display at three depths: the plain calculation in ProgressFor, a display built
// from a small JSON tree, and the shipped template. AddScore changes the total and the star flags
// at once, while the bar (0.2 s), the number (1 s) and the flying stars catch up over the
// following frames, so the tests step frames before they look at those. NewGameInit supplies the
// targets before any score is added, and also has to stop whatever is still moving from the level
// before.
constexpr std::array<int32_t, 3> kTargets{1000, 2000, 3000};

struct ProgressCase {
    int32_t score;
    float fill;
};

class ProgressForTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressForTest, EachTargetSitsAtItsMarkWithStraightLinesBetween) {
    const auto [score, fill] = GetParam();
    // The three marks are the bar positions of the three targets, and a score between two targets
    // is interpolated: 1500 lies halfway from 0.35 to 0.64, which gives 0.495.
    EXPECT_NEAR(ScoreAndProgressUI::ProgressFor(score, kTargets, {0.35f, 0.64f, 0.95f}), fill, 1e-5f)
        << score;
}

// Covers both sides of the targets. The last one is special: 2999 still follows the line towards
// 0.95 (0.64 + 0.999 * 0.31 = 0.94969), but 3000 and anything above fill the bar to 1.
INSTANTIATE_TEST_SUITE_P(Targets1000To3000, ProgressForTest,
                         ::testing::Values(ProgressCase{0, 0.f}, ProgressCase{500, 0.175f},
                                           ProgressCase{999, 0.34965f}, ProgressCase{1000, 0.35f},
                                           ProgressCase{1500, 0.495f}, ProgressCase{2000, 0.64f},
                                           ProgressCase{2500, 0.795f}, ProgressCase{2999, 0.94969f},
                                           ProgressCase{3000, 1.f}, ProgressCase{99999, 1.f}));

TEST(ProgressForEdges, EqualOrMissingTargetsNeverDivideByZero) {
    // Equal targets skip their empty span.
    const std::array<float, 3> marks{0.35f, 0.64f, 0.95f};
    // A score of 1000 reaches the first two targets together. The span between them has zero
    // width, so the result must be the second mark and not a division of 0 by 0.
    EXPECT_FLOAT_EQ(ScoreAndProgressUI::ProgressFor(1000, std::array<int32_t, 3>{1000, 1000, 2000}, marks),
                    0.64f);
    // Missing targets are never reached: the bar stops short of full.
    const float oneTarget = ScoreAndProgressUI::ProgressFor(5000, std::vector<int32_t>{1000}, marks);
    // With one target of 1000, a score of 5000 has passed the first mark but must stay short of
    // the second, whose target does not exist.
    EXPECT_GE(oneTarget, 0.35f);
    EXPECT_LT(oneTarget, 0.64f);
    // With no targets at all, a score of 0 still has to give an empty bar.
    EXPECT_FLOAT_EQ(ScoreAndProgressUI::ProgressFor(0, std::vector<int32_t>{}, marks), 0.f);
}

// Builds its own small display, so a changed layout in the shipped template does not affect these
// tests. Each test starts after NewGameInit with targets 1000, 2000 and 3000.
class ScoreAndProgressUITest : public screenstest::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        using nlohmann::json;
        // The component refers to its children by name, so the names in its fields and those in
        // the child list have to match. The bar starts half full, so an empty bar at level start
        // can only come from NewGameInit.
        json data = {{"name", "ScoreAndProgressUI"},
                     {"components", json::array({{{"type", "ScoreAndProgressUI"},
                                                  {"img_Star", {"Star1", "Star2", "Star3"}},
                                                  {"image_Progress", "Ui_ProgressFill"},
                                                  {"txt_Score", "txt_Score"}}})},
                     {"children",
                      json::array({{{"name", "Ui_ProgressFill"},
                                    {"components", json::array({{{"type", "Image"},
                                                                 {"imageType", "Filled"},
                                                                 {"fillMethod", "Horizontal"},
                                                                 {"fillAmount", 0.5}}})}},
                                   {{"name", "txt_Score"}, {"components", json::array({{{"type", "Text"}}})}},
                                   StarData("Star1"),
                                   StarData("Star2"),
                                   StarData("Star3")})}};
        root = engine::PrefabBuilder::Build(data);
        ASSERT_NE(root, nullptr);
        ui = root->GetComponent<ScoreAndProgressUI>();
        ASSERT_NE(ui, nullptr);
        for (StarObj* star : ui->img_Star)
            ASSERT_NE(star, nullptr);
        // Three non-null entries could still be one and the same star; this makes sure that names
        // lead to separate children.
        ASSERT_NE(ui->img_Star[0], ui->img_Star[1]);
        ASSERT_NE(ui->image_Progress, nullptr);
        ASSERT_NE(ui->txt_Score, nullptr);
        ui->NewGameInit(kTargets);
    }

    float Fill() const { return ui->image_Progress->fillAmount; }
    const std::string& ScoreText() const { return ui->txt_Score->text; }
    // Reads the flag kept by each star, which is separate from the display's own isGetStar; one
    // test compares both.
    std::array<bool, 3> Lit() const {
        return {ui->img_Star[0]->isShow, ui->img_Star[1]->isShow, ui->img_Star[2]->isShow};
    }

    engine::GameObject* root = nullptr;
    ScoreAndProgressUI* ui = nullptr;
};

TEST_F(ScoreAndProgressUITest, LevelStartShowsNothing) {
    EXPECT_EQ(ui->GetNowScore(), 0);
    EXPECT_EQ(ScoreText(), "0");
    EXPECT_FLOAT_EQ(Fill(), 0.f);
    for (StarObj* star : ui->img_Star)
        EXPECT_FALSE(AnyPartShown(*star));
}

TEST_F(ScoreAndProgressUITest, ReachingATargetLightsItsStarAsTheBarReachesItsMark) {
    ui->AddScore(1000);
    EXPECT_EQ(ui->GetNowScore(), 1000);
    // Both sets of flags change within AddScore itself, before a frame has run; only the bar needs
    // time.
    EXPECT_EQ(Lit(), (std::array{true, false, false}));
    EXPECT_EQ(ui->isGetStar, (std::array{true, false, false}));
    Frames(4);
    // After four frames the bar must be under way, which rules out a jump straight to the mark.
    EXPECT_GT(Fill(), 0.f);
    EXPECT_LT(Fill(), 0.35f);
    Frames(10);  // past 0.2 s
    EXPECT_FLOAT_EQ(Fill(), 0.35f);

    ui->AddScore(500);
    Frames(14);
    EXPECT_NEAR(Fill(), 0.495f, 1e-5f);
    // A total of 1500 moves the bar on to 0.495 but reaches no further target, so the second star
    // stays dark.
    EXPECT_EQ(Lit(), (std::array{true, false, false}));

    ui->AddScore(1500);
    Frames(14);
    EXPECT_FLOAT_EQ(Fill(), 1.f);
    EXPECT_EQ(Lit(), (std::array{true, true, true}));
}

TEST_F(ScoreAndProgressUITest, AStarLightsOnlyOnce) {
    // 1200 passes the first target only, which leaves a single star to follow through its whole
    // flight.
    ui->AddScore(1200);
    Frames(120);  // star 1 has landed in its slot
    StarObj& first = *ui->img_Star[0];
    ASSERT_FALSE(Shown(first.normalStar));
    ASSERT_TRUE(Shown(first.startAni));
    ui->AddScore(100);
    // Adding nothing also runs the target check again, with a total of 1300 that is still above
    // the first target.
    ui->AddScore(0);
    EXPECT_FALSE(Shown(first.normalStar)) << "a lit star must not be born again";
    Frames(120);
    EXPECT_TRUE(Shown(first.obj_Effect));
}

// A single addition may pass several targets, so all of them have to be checked in one call. The
// surplus over 3000 must not push the bar past 1.
TEST_F(ScoreAndProgressUITest, OneJumpPastEveryTargetLightsAllStarsAndFillsTheBar) {
    ui->AddScore(4200);
    EXPECT_EQ(Lit(), (std::array{true, true, true}));
    Frames(14);
    EXPECT_FLOAT_EQ(Fill(), 1.f);
    Frames(240);
    for (StarObj* star : ui->img_Star)
        EXPECT_TRUE(Shown(star->obj_Effect));
}

TEST_F(ScoreAndProgressUITest, TheNumberCountsUpInOneSecondAndEndsOnTheExactScore) {
    ui->AddScore(997);
    // Half of the one-second count, so the number must lie strictly between start and end. With
    // the 32 frames below it comes to 62, just over the second.
    Frames(30);
    const int half = std::stoi(ScoreText());
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 997);
    Frames(32);
    EXPECT_EQ(ScoreText(), "997");

    // A new addition mid-count restarts from the previous total.
    ui->AddScore(1000);
    Frames(20);
    ui->AddScore(13);
    Frames(1);
    // The second count goes from 997 to 1997 and is cut off after 20 frames. The third starts from
    // 1997, not from the lower number on display, and heads for 2010.
    EXPECT_GE(std::stoi(ScoreText()), 1997);
    EXPECT_LT(std::stoi(ScoreText()), 2010);
    Frames(62);
    EXPECT_EQ(ScoreText(), "2010");
    EXPECT_EQ(ui->GetNowScore(), 2010);
}

TEST_F(ScoreAndProgressUITest, RestartingMidAnimationResetsEverythingForTheNewLevel) {
    ui->AddScore(2500);
    Frames(70);  // the number still counts, both stars are flying
    // Called without waiting for the stars to land, as a restart in the middle of play would do.
    ui->NewGameInit(std::array<int32_t, 3>{500, 900, 1200});
    EXPECT_EQ(ui->GetNowScore(), 0);
    EXPECT_EQ(ui->isGetStar, (std::array{false, false, false}));
    EXPECT_EQ(ScoreText(), "0");
    EXPECT_FLOAT_EQ(Fill(), 0.f);
    // Five seconds give any animation left over from the old level time to write into the number,
    // the bar or the stars; none may do so.
    Frames(300);
    EXPECT_EQ(ScoreText(), "0");
    EXPECT_FLOAT_EQ(Fill(), 0.f);
    for (StarObj* star : ui->img_Star)
        EXPECT_FALSE(AnyPartShown(*star));

    // The new targets count from nothing.
    ui->AddScore(500);
    // 500 would light nothing under the old first target of 1000, so this also proves that the new
    // targets are in use.
    EXPECT_EQ(Lit(), (std::array{true, false, false}));
    Frames(70);
    EXPECT_FLOAT_EQ(Fill(), 0.35f);
    EXPECT_EQ(ScoreText(), "500");
}

}  // namespace

namespace {

class ShippedScoreBarTest : public screenstest::ScreensFixture {};

TEST_F(ShippedScoreBarTest, TemplateResolvesWithEveryStarOnItsTargetMark) {
    std::ifstream in(std::string(ZR_ASSETS_DIR) + "/prefabs/ScoreAndProgressUI.json");
    // A missing or malformed template makes parse throw, which ends the test as a failure.
    engine::GameObject* root = engine::PrefabBuilder::Build(nlohmann::json::parse(in));
    ASSERT_NE(root, nullptr);
    auto* ui = root->GetComponent<ScoreAndProgressUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->image_Progress, nullptr);
    ASSERT_NE(ui->txt_Score, nullptr);
    EXPECT_EQ(ui->image_Progress->type, engine::ImageType::Filled);
    EXPECT_EQ(ui->image_Progress->fillMethod, engine::FillMethod::Horizontal);

    const engine::RectTransform& bar = ui->image_Progress->transform();
    // Takes the bar's position as its middle, so half the width leads to the left edge.
    const float left = bar.position().x - bar.size().x / 2;
    for (size_t i = 0; i < ui->img_Star.size(); ++i) {
        ASSERT_NE(ui->img_Star[i], nullptr);
        EXPECT_NE(ui->img_Star[i]->startAni, nullptr);
        // Ties the layout to the calculation: on a bar 100 wide, the star with interval 0.35
        // belongs 35 from the left edge. Moving a star in the template without changing
        // progressInterval, or the reverse, fails here.
        EXPECT_NEAR(ui->img_Star[i]->transform().position().x, left + ui->progressInterval[i] * bar.size().x,
                    0.5f)
            << i;
    }

    ui->NewGameInit(kTargets);
    // Exactly the last target, so reaching it must count as passing it: full bar and all three
    // stars.
    ui->AddScore(3000);
    Frames(240);
    EXPECT_EQ(ui->txt_Score->text, "3000");
    EXPECT_FLOAT_EQ(ui->image_Progress->fillAmount, 1.f);
    for (StarObj* star : ui->img_Star)
        EXPECT_TRUE(Shown(star->obj_Effect));
}

}  // namespace
