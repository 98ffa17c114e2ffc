/*
 * Pins the colour-matching rule and the search that collects the bubbles popping with a shot. The
 * search starts at the shot, grows outward ring by ring over matching neighbours, and returns a
 * flat group plus a map from ring number to bubbles; the match rule is passed in as a function.
 * That map is the shared BubbleUtils::theMatchDic, so a new search replaces the rings of the
 * previous result. Locks and ice do not keep a bubble out of the group; a lock takes effect later,
 * when DisappearBuff is called on the member.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BoardFixture.h"

namespace boardtest {
namespace {

// A shot matches when its colour equals the checked bubble's kind or the colour behind its D_
// code. The test is one-sided: Blue fails against Red with D_Red, while Red succeeds against Blue
// with D_Red. An S_ code does not count, so Red fails against Snipe with S_Red.
TEST(MatchRuleTest, ShotColourAgainstKindAndSecondColour) {
    struct Case {
        K shot, kind, second, cover;
        bool match, mucusMatch;
    };
    const std::vector<Case> cases = {
        {K::Red, K::Red, K::None, K::None, true, true},
        {K::Red, K::Red, K::D_Blue, K::None, true, true},
        {K::Red, K::Blue, K::D_Red, K::None, true, true},
        {K::Blue, K::Red, K::D_Red, K::None, false, false},  // never symmetric
        {K::Blue, K::Red, K::D_Blue, K::None, true, true},   // partner codes are not in colour order
        {K::Yellow, K::Red, K::D_Yellow, K::None, true, true},
        {K::Cyan, K::Green, K::D_Cyan, K::None, true, true},
        {K::Purple, K::Green, K::D_Purple, K::None, true, true},
        {K::Green, K::Red, K::D_Green, K::None, true, true},
        {K::Red, K::Red, K::None, K::Ice, true, true},  // covers play no part ...
        {K::Red, K::Red, K::None, K::Lock, true, true},
        {K::Red, K::Red, K::None, K::Mucus, true, false},  // ... except mucus for the mucus rule
        {K::Red, K::Metal, K::None, K::None, false, false},
        {K::Red, K::Diamond, K::None, K::None, false, false},
        {K::Red, K::Snipe, K::S_Red, K::None, false, false},
        {K::Red, K::BlackHole, K::None, K::None, false, false},
    };
    for (const Case& c : cases) {
        BaseBubble shot;
        BaseBubble check;
        shot.SetSprite(c.shot, K::None, K::None, K::None);
        // SetSprite takes the second colour before the cover, whereas Put takes the cover first.
        check.SetSprite(c.kind, c.second, K::None, c.cover);
        const std::string what = std::to_string(static_cast<int>(c.shot)) + " vs " +
                                 std::to_string(static_cast<int>(c.kind)) + "/" +
                                 std::to_string(static_cast<int>(c.second)) + "/" +
                                 std::to_string(static_cast<int>(c.cover));
        EXPECT_EQ(BubbleUtils::CheckIsMatchBubble(&shot, &check), c.match) << what;
        EXPECT_EQ(BubbleUtils::CheckMucusCanMatchBubble(&shot, &check), c.mucusMatch) << what;
    }
}

// Fields follow the argument order of Put, so a piece with a second colour but no cover must spell
// out K::None in between.
struct Piece {
    int row, column;
    K kind, cover = K::None, second = K::None;
};

// Expected rings end with an empty one when the search runs out of matches, because the ring that
// found nothing is recorded too. A shot next to mucus with no uncovered match beside it stops at
// once and leaves ring 0 alone; special kinds around it leave ring 0 and an empty ring 1.
struct GroupCase {
    const char* what;
    std::vector<Piece> board;
    Piece shot;
    std::vector<std::vector<RC>> rings;  // ring by ring; the group is their concatenation
};

class GroupSearchTest : public BoardFixture, public ::testing::WithParamInterface<GroupCase> {};

// Members join by the shot's colour, not by that of the bubble before them: Blue with D_Red at (2,
// 6) lets plain Red at (2, 7) in, while Red with D_Blue there leaves Blue at (2, 7) out. In the
// last case Blue at (1, 5) forces the path (1, 4), (0, 5), (0, 6), (1, 6), which puts (1, 6) in
// ring 4.
TEST_P(GroupSearchTest, RingsAndGroupInSearchOrder) {
    const GroupCase& c = GetParam();
    for (const Piece& p : c.board)
        Put(p.row, p.column, p.kind, p.cover, p.second);
    BaseBubble* shot = Put(c.shot.row, c.shot.column, c.shot.kind, c.shot.cover, c.shot.second);

    auto result = BubbleUtils::GetDisappearMatchers(level, shot, BubbleUtils::CheckIsMatchBubble);

    std::vector<RC> group;
    std::vector<std::vector<RC>> rings;
    for (const auto& [ring, list] : result.rings) {
        EXPECT_EQ(ring, static_cast<int>(rings.size())) << "rings are numbered from 0 without gaps";
        rings.push_back(Cells(list));
    }
    for (const auto& ring : c.rings)
        group.insert(group.end(), ring.begin(), ring.end());
    EXPECT_EQ(rings, c.rings);
    EXPECT_EQ(Cells(result.group), group);
    // Same object, not a copy: rings read after another search would show that later search.
    EXPECT_EQ(&result.rings, &BubbleUtils::theMatchDic);
    // Calling front() on an empty vector is undefined, so the test has to stop here in that case.
    ASSERT_FALSE(result.group.empty());
    EXPECT_EQ(result.group.front(), shot);
}

// The shot lands at (2, 5) (even row; neighbours (1,4) (1,5) (2,4) (2,6) (3,4) (3,5)).
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupSearchTest,
    ::testing::Values(
        GroupCase{
            "one red neighbour: two, no pop", {{2, 6, K::Red}}, {2, 5, K::Red}, {{{2, 5}}, {{2, 6}}, {}}},
        GroupCase{"two reds touching a third",
                  {{3, 5, K::Red}, {2, 6, K::Red}, {3, 6, K::Red}, {1, 4, K::Blue}},
                  {2, 5, K::Red},
                  {{{2, 5}}, {{2, 6}, {3, 5}}, {{3, 6}}, {}}},
        GroupCase{"reached through a second colour",
                  {{2, 6, K::Blue, K::None, K::D_Red}, {2, 7, K::Red}},
                  {2, 5, K::Red},
                  {{{2, 5}}, {{2, 6}}, {{2, 7}}, {}}},
        GroupCase{"same kind with another second colour stops there",
                  {{2, 6, K::Red, K::None, K::D_Blue}, {2, 7, K::Blue}},
                  {2, 5, K::Red},
                  {{{2, 5}}, {{2, 6}}, {}}},
        GroupCase{"only mucus-covered reds around: nothing at all",
                  {{2, 4, K::Red, K::Mucus}, {2, 6, K::Red, K::Mucus}},
                  {2, 5, K::Red},
                  {{{2, 5}}}},
        GroupCase{"mucus plus an uncovered red: all join",
                  {{2, 4, K::Red, K::Mucus}, {2, 6, K::Red, K::Mucus}, {3, 5, K::Red}},
                  {2, 5, K::Red},
                  {{{2, 5}}, {{2, 4}, {2, 6}, {3, 5}}, {}}},
        GroupCase{"mucus on a non-matching neighbour still blocks",
                  {{2, 4, K::Blue, K::Mucus}, {3, 6, K::Red}},
                  {2, 5, K::Red},
                  {{{2, 5}}}},
        GroupCase{"mucus further out does not block",
                  {{2, 6, K::Red}, {2, 7, K::Red, K::Mucus}},
                  {2, 5, K::Red},
                  {{{2, 5}}, {{2, 6}}, {{2, 7}}, {}}},
        GroupCase{"locked and iced members count",
                  {{1, 4, K::Red, K::Lock}, {1, 5, K::Red, K::DoubleLock}, {0, 5, K::Red, K::Ice}},
                  {2, 5, K::Red},
                  {{{2, 5}}, {{1, 4}, {1, 5}}, {{0, 5}}, {}}},
        GroupCase{
            "special kinds never join",
            {{2, 4, K::Metal}, {2, 6, K::Diamond}, {3, 4, K::BlackHole}, {3, 5, K::Snipe, K::None, K::S_Red}},
            {2, 5, K::Red},
            {{{2, 5}}, {}}},
        GroupCase{
            "each bubble in the ring of its shortest matching path",
            {{1, 4, K::Red}, {0, 4, K::Red}, {0, 5, K::Red}, {0, 6, K::Red}, {1, 5, K::Blue}, {1, 6, K::Red}},
            {2, 5, K::Red},
            {{{2, 5}}, {{1, 4}}, {{0, 4}, {0, 5}}, {{0, 6}}, {{1, 6}}, {}}}));

using MatchingTest = BoardFixture;

// The red search leaves four rings: the shot, (2, 6), (2, 7) and the empty last one. Without
// clearing, the lone blue would report four as well instead of its own ring and an empty one.
TEST_F(MatchingTest, EverySearchStartsFromAnEmptyRingMap) {
    Put(2, 6, K::Red);
    Put(2, 7, K::Red);
    BaseBubble* red = Put(2, 5, K::Red);
    BaseBubble* blue = Put(5, 5, K::Blue);
    EXPECT_EQ(BubbleUtils::GetDisappearMatchers(level, red, BubbleUtils::CheckIsMatchBubble).rings.size(),
              4u);
    const auto second = BubbleUtils::GetDisappearMatchers(level, blue, BubbleUtils::CheckIsMatchBubble);
    EXPECT_EQ(second.rings.size(), 2u);
    EXPECT_EQ(second.group, std::vector<BaseBubble*>{blue});
}

// (3, 5) is an uncovered match, so the mucus at (2, 6) does not block the whole search. The rule
// then turns (2, 6) down, and (2, 7), reachable only through it, stays out as well.
TEST_F(MatchingTest, GroupUsesTheGivenRule) {
    Put(2, 6, K::Red, K::Mucus);
    Put(2, 7, K::Red);
    BaseBubble* shot = Put(2, 5, K::Red);
    Put(3, 5, K::Red);
    const auto result = BubbleUtils::GetDisappearMatchers(level, shot, BubbleUtils::CheckMucusCanMatchBubble);
    EXPECT_EQ(Cells(result.group), (std::vector<RC>{{2, 5}, {3, 5}}))
        << "the mucus bubble is not let through";
}

// DisappearBuff returns whether the bubble leaves. A locked member stays and loses one layer: Lock
// becomes None, DoubleLock becomes Lock.
TEST_F(MatchingTest, LockedMembersKeepTheirPlaceWhenTheGroupPops) {
    BaseBubble* a = Put(2, 4, K::Red, K::Lock);
    BaseBubble* b = Put(2, 6, K::Red, K::DoubleLock);
    BaseBubble* shot = Put(2, 5, K::Red);
    const auto result = BubbleUtils::GetDisappearMatchers(level, shot, BubbleUtils::CheckIsMatchBubble);
    ASSERT_EQ(result.group, (std::vector<BaseBubble*>{shot, a, b})) << "three, covers included: it pops";
    std::vector<bool> leaves;
    for (BaseBubble* m : result.group)
        leaves.push_back(m->DisappearBuff());
    EXPECT_EQ(leaves, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(a->bubbleBaseType4, K::None);
    EXPECT_EQ(b->bubbleBaseType4, K::Lock);
}

}  // namespace
}  // namespace boardtest
