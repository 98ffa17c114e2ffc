/*
 * Checks the rules a single bubble record keeps by itself, on bare objects with no board or scene
 * around them. A bubble has a base kind and may carry a cover in its fourth layer; a hit either
 * works on the cover or, when there is none, decides whether the bubble leaves the board. The
 * tests go through the serial number, the layers, the hits in both their answering and their
 * animated form, and the text form.
 */
#include "src/board/BaseBubble.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Log.h"

namespace boardtest {
namespace {

using ZemraGame::Games::BaseBubble;
using K = ZemraGame::Games::BubbleBaseType;

// SetBubbleID answers whether a number had already been given: false for the first call, which
// stores 5, then true for the second, which leaves 5 in place and drops the 9.
TEST(BubbleRecordTest, SerialNumberIsGivenOnce) {
    BaseBubble b;
    EXPECT_FALSE(b.isSetID);
    EXPECT_FALSE(b.SetBubbleID(5));
    EXPECT_TRUE(b.isSetID);
    EXPECT_EQ(b.BubbleID, 5);
    EXPECT_TRUE(b.SetBubbleID(9));
    EXPECT_EQ(b.BubbleID, 5);
}

TEST(BubbleRecordTest, LayersAreSetAndReplaced) {
    BaseBubble b;
    b.SetSprite(K::Blue, K::None, K::Metal, K::Lock);  // the third code has no layer
    EXPECT_EQ(b.bubbleBaseType1, K::Blue);
    EXPECT_EQ(b.bubbleBaseType2, K::None);
    EXPECT_EQ(b.bubbleBaseType4, K::Lock);
    EXPECT_FALSE(b.GetIsCanDisappearBuff());

    // Changing the base kind must leave the cover alone, so the lock is still there afterwards.
    b.SetTypeOneSprite(K::Cyan);
    EXPECT_EQ(b.bubbleBaseType1, K::Cyan);
    EXPECT_EQ(b.bubbleBaseType4, K::Lock);

    b.SpreadBubble(K::Ice);
    EXPECT_EQ(b.bubbleBaseType4, K::Ice) << "spreading replaces the lock";
    b.SpreadBubble(K::None);
    EXPECT_TRUE(b.GetIsCanDisappearBuff());
}

// The hit that removes a cover never also removes the bubble: a locked red one answers false and
// leaves only on a later hit. Ice does not yield to a hit at all, and a diamond stays even when
// uncovered.
TEST(BubbleRecordTest, OneCoverStepPerHit) {
    struct Case {
        K kind, before, after;
        bool leaves;
    };
    const std::vector<Case> cases = {
        {K::Red, K::None, K::None, true},   {K::Metal, K::None, K::None, true},
        {K::Snipe, K::None, K::None, true}, {K::Diamond, K::None, K::None, false},
        {K::Red, K::Lock, K::None, false},  {K::Red, K::DoubleLock, K::Lock, false},
        {K::Red, K::Mucus, K::None, false}, {K::Red, K::Water, K::None, false},
        {K::Red, K::Ice, K::Ice, false},    {K::Diamond, K::Lock, K::None, false},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(static_cast<int>(c.kind)) + "/" + std::to_string(static_cast<int>(c.before));
        BaseBubble answered;
        answered.SetSprite(c.kind, K::None, K::None, c.before);
        engine::LogCapture log;
        EXPECT_EQ(answered.DisappearBuff(), c.leaves) << what;
        EXPECT_EQ(answered.bubbleBaseType4, c.after) << what;

        // A second record is needed because the first has already lost its cover step; both ways
        // of hitting must end with the same cover. The log capture above spans both.
        BaseBubble silent;
        silent.SetSprite(c.kind, K::None, K::None, c.before);
        silent.DisappearBuffAndShowAni();
        EXPECT_EQ(silent.bubbleBaseType4, c.after) << what;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0) << what;
    }
}

TEST(BubbleRecordTest, DoubleLockNeedsThreeHits) {
    BaseBubble b;
    b.SetSprite(K::Green, K::None, K::None, K::DoubleLock);
    EXPECT_FALSE(b.DisappearBuff());
    EXPECT_EQ(b.bubbleBaseType4, K::Lock);
    EXPECT_FALSE(b.DisappearBuff());
    EXPECT_EQ(b.bubbleBaseType4, K::None);
    EXPECT_TRUE(b.DisappearBuff());
}

TEST(BubbleRecordTest, AValueThatIsNoCoverIsReportedAndKept) {
    for (K odd : {K::Red, K::D_Blue, K::S_Cyan}) {
        BaseBubble b;
        b.SetSprite(K::Red, K::None, K::None, odd);
        engine::LogCapture log;
        EXPECT_FALSE(b.DisappearBuff());
        EXPECT_EQ(b.bubbleBaseType4, odd);
        b.DisappearBuffAndShowAni();
        EXPECT_EQ(b.bubbleBaseType4, odd);
        // One error from each of the two calls, since the capture covers both.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "有问题！"), 2);
    }
}

TEST(BubbleRecordTest, TextForm) {
    BaseBubble b;
    b.SetBubbleID(12);
    b.row = 3;
    b.column = 7;
    EXPECT_EQ(b.ToString(), "BubbleID:12Row:3Column:7");
}

}  // namespace
}  // namespace boardtest
