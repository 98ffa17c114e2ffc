/*
 * Drags and flings a scroll view and checks where its content ends up, how it comes to rest and
 * what it reports on the way. Input goes through the pointer helpers one frame at a time, and the
 * listener from SetUp records each reported vertical position. Position runs from 1 at the top to
 * 0 at the bottom, while the content's anchored y grows from 0 to 2000. Settle relies on the
 * recorded positions to tell whether the view still moves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

using engine::GameObject;
using engine::ScrollRect;
using engine::Vector2;

namespace {

// A 1000-high viewport over 3000-high content, starting at its top.
class ScrollRectTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* view = Box("scroll_Rect", canvas, 0, 460, 1080, 1000);
        scroll = view->AddComponent<ScrollRect>();
        content = GameObject::Create("Content", view);
        auto& t = content->transform();
        // Top anchors and a top pivot make anchoredPosition.y the distance scrolled: 0 at the top
        // and 3000 - 1000 = 2000 at the bottom.
        t.anchorMin = {0.f, 1.f};
        t.anchorMax = {1.f, 1.f};
        t.pivot = {0.5f, 1.f};
        t.sizeDelta = {0.f, 3000.f};
        scroll->content = content;
        scroll->onValueChanged.AddListener([this](Vector2 v) { positions.push_back(v.y); });
    }
    float Position() const { return scroll->verticalNormalizedPosition(); }
    // Presses at `y` and moves `step` a frame for `frames` frames, releasing at the last point.
    void Fling(float y, float step, int frames) {
        Press({540, y});
        for (int i = 1; i <= frames; ++i)
            MoveTo({540, y + step * i});
        Release({540, y + step * frames});
    }
    // Runs frames until the view stops moving (or a limit that a settled view never reaches).
    int Settle() {
        for (int i = 0; i < 1200; ++i) {
            // Rest needs both zero velocity and a frame that sent no notice. At least one frame is
            // run first, because lastCount may be left over from before the call; a settled view
            // therefore returns a frame count above 0, and -1 means it never settled.
            if (scroll->velocity() == 0.f && i > 0 && positions.size() == lastCount) return i;
            lastCount = positions.size();
            Frames(1);
        }
        return -1;
    }

    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    std::vector<float> positions;
    size_t lastCount = 0;
};

TEST_F(ScrollRectTest, DragMovesContentWithThePointer) {
    scroll->inertia = false;
    EXPECT_FLOAT_EQ(Position(), 1.f);
    Press({540, 900});
    // Ten moves of 50 carry the content up by 500 of its 2000 units, so the position becomes 1 -
    // 500 / 2000 = 0.75.
    for (float y = 950; y <= 1400; y += 50)
        MoveTo({540, y});
    Release({540, 1400});
    Frames(5);
    EXPECT_NEAR(content->transform().anchoredPosition().y, 500.f, 1e-3);
    EXPECT_NEAR(Position(), 0.75f, 1e-5);
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back(), 0.75f, 1e-5);

    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Position(), 0.5f, 1e-5);
    EXPECT_NEAR(content->transform().anchoredPosition().y, 1000.f, 1e-3);
}

TEST_F(ScrollRectTest, FlingCarriesOnThenComesToRest) {
    Fling(500, 40, 10);
    float atRelease = content->transform().anchoredPosition().y;
    EXPECT_GT(scroll->velocity(), 1000.f);
    Frames(1);
    EXPECT_GT(content->transform().anchoredPosition().y, atRelease) << "inertia keeps it going";
    EXPECT_GT(Settle(), 0) << "the speed decays to rest";
    float rest = content->transform().anchoredPosition().y;
    EXPECT_GT(rest, atRelease + 300.f);
    EXPECT_LT(rest, 2000.f) << "this fling stops before the end";
    // From here the comparisons are exact: a settled view may neither drift nor repeat its last
    // position to listeners.
    size_t notices = positions.size();
    Frames(60);
    EXPECT_EQ(content->transform().anchoredPosition().y, rest);
    EXPECT_EQ(positions.size(), notices) << "a view at rest sends no notices";
}

TEST_F(ScrollRectTest, PressStopsAGlidingView) {
    Fling(500, 40, 10);
    Frames(5);
    // The pointer is pressed but not moved, so the press alone has to stop the glide.
    Press({540, 800});
    Frames(1);
    float held = content->transform().anchoredPosition().y;
    Frames(30);
    EXPECT_EQ(scroll->velocity(), 0.f);
    EXPECT_EQ(content->transform().anchoredPosition().y, held);
}

class ScrollEndTest : public ScrollRectTest,
                      public ::testing::WithParamInterface<ScrollRect::MovementType> {};

// Flung hard past the bottom: elastic content overshoots while held and springs back; clamped
// content never passes the end. Both come to rest exactly on it.
TEST_P(ScrollEndTest, FlingPastTheEndSettlesOnIt) {
    scroll->movementType = GetParam();
    // Leaves 0.1 × 2000 = 200 units before the end, so the 600-unit drag below pulls 400 past it.
    scroll->SetVerticalNormalizedPosition(0.1f);
    Frames(1);
    // Keeps the smallest position seen; a value below 0 means the content went past its bottom
    // end.
    float lowest = 1.f;
    Press({540, 500});
    for (int i = 1; i <= 10; ++i) {
        MoveTo({540, 500.f + 60.f * i});
        lowest = std::min(lowest, Position());
    }
    Release({540, 1100});
    // The fling may carry on after the release, so the extreme is tracked for five more frames.
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        lowest = std::min(lowest, Position());
    }
    if (GetParam() == ScrollRect::MovementType::Elastic) {
        EXPECT_LT(lowest, 0.f);
        // Pulled 400 past the end, it gives way by less.
        EXPECT_GT(lowest * 2000.f, -400.f);
    } else {
        EXPECT_GE(lowest, 0.f);
    }
    EXPECT_GT(Settle(), 0);
    EXPECT_FLOAT_EQ(Position(), 0.f);
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition().y, 2000.f);
}

INSTANTIATE_TEST_SUITE_P(Movement, ScrollEndTest,
                         ::testing::Values(ScrollRect::MovementType::Elastic,
                                           ScrollRect::MovementType::Clamped));

TEST_F(ScrollRectTest, ButtonsInTheListClickOnlyWhenNotScrolled) {
    auto* item = GameObject::Create("item", content);
    auto& t = item->transform();
    t.anchorMin = t.anchorMax = {0.5f, 1.f};
    t.SetAnchoredPosition({0.f, -200.f});
    t.sizeDelta = {400.f, 200.f};
    int clicks = 0;
    item->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    // The item sits at design y 1160..1360 around x 540.
    Tap({540, 1260});
    EXPECT_EQ(clicks, 1);
    // Starts on the button and moves 90 units, well past the drag threshold. The item travels
    // along to 1250..1450, so the release at 1350 is still over it, and only the drag keeps the
    // click from counting.
    Fling(1260, 30, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(Position(), 1.f);
}

}  // namespace
