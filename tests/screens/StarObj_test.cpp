// The lighting sequence of one star, frame by frame at 60 frames per second.
#include "src/screens/StarObj.h"

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/anim/SkeletonGraphic.h"

namespace {

using ZemraGame::StarObj;

class StarObjTest : public screenstest::ScreensFixture {
protected:
    // Builds a fresh star for each test and stops if any piece was not found by name, because the
    // tests use these pointers without further checks.
    void SetUp() override {
        ScreensFixture::SetUp();
        root = engine::PrefabBuilder::Build(StarData("Star"));
        ASSERT_NE(root, nullptr);
        star = root->GetComponent<StarObj>();
        ASSERT_NE(star, nullptr);
        ASSERT_NE(star->startAni, nullptr);
        ASSERT_NE(star->obj_Effect, nullptr);
        ASSERT_NE(star->normalStar, nullptr);
        ASSERT_NE(star->trans_PosStar, nullptr);
    }

    // Reads track 1, the one the star's clips are expected on. A missing rig or an idle track
    // gives an empty string, so comparing with a clip name fails cleanly instead of crashing.
    static std::string CurrentClip(engine::GameObject* obj) {
        auto* rig = obj->GetComponent<engine::SkeletonGraphic>();
        if (rig == nullptr) return {};
        engine::TrackEntry* e = rig->AnimationState().GetCurrent(1);
        return e != nullptr ? e->name : std::string{};
    }

    engine::GameObject* root = nullptr;
    StarObj* star = nullptr;
};

TEST_F(StarObjTest, TemplatePiecesResolveAndStartHidden) {
    EXPECT_FALSE(star->isShow);
    EXPECT_FALSE(AnyPartShown(*star));
}

TEST_F(StarObjTest, BornAtTheMarkFliesIntoTheSlotThenLeavesTheLitImage) {
    // Both places are noted before Show, because the flying star is moved from one to the other
    // and its own position no longer tells them apart afterwards.
    const engine::Vector3 born = star->trans_PosStar->transform().position();
    const engine::Vector3 slot = star->startAni->transform().position();
    star->Show();
    EXPECT_TRUE(star->isShow);
    EXPECT_TRUE(Shown(star->normalStar));
    EXPECT_EQ(CurrentClip(star->normalStar), "play2");

    Frames(55);  // ~0.92 s: still waiting where it was born, at double size
    EXPECT_TRUE(Shown(star->normalStar));
    EXPECT_FALSE(Shown(star->startAni));
    EXPECT_FLOAT_EQ(star->normalStar->transform().localScale.x, 2.f);
    EXPECT_NEAR(star->normalStar->transform().position().y, born.y, 1e-3f);

    Frames(23);  // ~1.3 s: in flight
    EXPECT_TRUE(Shown(star->normalStar));
    // Strictly between 2 and 1, so the star shrinks during the flight and does not jump at either
    // end.
    const float midScale = star->normalStar->transform().localScale.x;
    EXPECT_LT(midScale, 2.f);
    EXPECT_GT(midScale, 1.f);

    Frames(27);  // ~1.75 s: landed, the slot bursts
    EXPECT_FALSE(Shown(star->normalStar));
    EXPECT_TRUE(Shown(star->startAni));
    EXPECT_FALSE(Shown(star->obj_Effect));
    EXPECT_EQ(CurrentClip(star->startAni), "play1");
    // The flying star is hidden by now, but its transform still holds where it landed: on the slot
    // and at normal size.
    EXPECT_NEAR(star->normalStar->transform().position().x, slot.x, 1e-3f);
    EXPECT_NEAR(star->normalStar->transform().position().y, slot.y, 1e-3f);
    EXPECT_FLOAT_EQ(star->normalStar->transform().localScale.x, 1.f);

    Frames(108);  // ~3.55 s: the burst still plays
    EXPECT_TRUE(Shown(star->startAni));
    EXPECT_FALSE(Shown(star->obj_Effect));

    // Frame 231 since Show. Together with the check at frame 213 this places the end of the burst
    // between about 3.55 and 3.85 s.
    Frames(18);  // ~3.85 s: only the lit image is left
    EXPECT_FALSE(Shown(star->startAni));
    EXPECT_FALSE(Shown(star->normalStar));
    EXPECT_TRUE(Shown(star->obj_Effect));
    EXPECT_TRUE(star->isShow);

    // Two more seconds show that the lit image is the resting state and nothing hides it later.
    Frames(120);
    EXPECT_TRUE(Shown(star->obj_Effect));
}

TEST_F(StarObjTest, HiddenAtAnyStepStaysHiddenAndCanLightAgain) {
    for (int hideAfter : {10, 80, 150}) {  // waiting, in flight, bursting
        SCOPED_TRACE(hideAfter);
        star->Show();
        Frames(hideAfter);
        star->Hide();
        EXPECT_FALSE(star->isShow);
        EXPECT_FALSE(AnyPartShown(*star));
        // Five seconds is longer than the whole sequence of about 3.85 s, so any step that
        // survived the hide would have shown a piece by now.
        Frames(300);
        EXPECT_FALSE(AnyPartShown(*star));
    }
    // Lit again straight after a hide: the earlier sequence must not move the new star early.
    star->Show();
    Frames(30);
    star->Hide();
    star->Show();
    // Only 45 frames since the second Show, so the star must still wait at double size, but 75
    // since the first, whose flight could have begun by now. A leftover tween would already be
    // shrinking it.
    Frames(45);
    EXPECT_FLOAT_EQ(star->normalStar->transform().localScale.x, 2.f);
    Frames(60);
    EXPECT_TRUE(Shown(star->startAni));
    // 45, 60 and 126 frames make 231, the same point at which the undisturbed sequence above has
    // only its lit image left.
    Frames(126);
    EXPECT_TRUE(Shown(star->obj_Effect));
    EXPECT_FALSE(Shown(star->startAni));
}

}  // namespace
