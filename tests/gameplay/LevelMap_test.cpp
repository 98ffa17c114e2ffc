// The level map and the level info window in the running game: locating the road to the
// player's level, the level buttons' states, recycling the seven sections while scrolling, and
// starting a level from the info window.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayFixture.h"
#include "src/app/GameManager.h"
#include "src/config/SmallGameCFGDataAsset.h"
#include "src/save/BubbleLevelDataAsset.h"
#include "src/save/PlayerDataAsset.h"
#include "src/screens/BubbleLevelChooseInfoWindow.h"
#include "src/screens/BubbleSelectLevelWindow.h"
#include "src/screens/LevelGroupRoad.h"
#include "src/screens/LevelItem.h"

namespace gameplaytest {
namespace {

using ZemraGame::BubbleLevelChooseInfoWindow;
using ZemraGame::BubbleSelectLevelWindow;
using ZemraGame::LevelGroupRoad;
using ZemraGame::LevelItem;

// A null pointer counts as not shown, so tests can pass optional objects directly. The check is on
// the whole hierarchy: an active object under a hidden parent is not shown either.
bool Shown(const engine::GameObject* o) {
    return o != nullptr && o->activeInHierarchy();
}

// The helpers look up the windows, the save data and the sections anew on each call and keep no
// pointers. Tests set the save data first, open the map through OpenMap, then read its state
// through Sections, Item and ExpectPlaced.
class LevelMapTest : public GameplayFixture {
protected:
    // The base set-up must come first. Starting level 1 then gives every test a running game,
    // whose managers the helpers below dereference without a check.
    void SetUp() override {
        GameplayFixture::SetUp();
        StartLevel(1);
    }

    ZemraGame::GameManager* gm() const { return ZemraGame::GameManager::Instance(); }
    // Returns the live save object by reference, so what a test writes here is what the game reads
    // next.
    ZemraGame::PlayerDataAsset& player() const {
        return *gm()->GetDataManager()->GetSaveDataAsset<ZemraGame::PlayerDataAsset>();
    }
    ZemraGame::BubbleLevelDataAsset& results() const {
        return *gm()->GetDataManager()->GetSaveDataAsset<ZemraGame::BubbleLevelDataAsset>();
    }
    // The cast yields null when the window is absent or of another type; OpenMap passes that null
    // on, and tests assert on it before using the map.
    BubbleSelectLevelWindow* map() const {
        return dynamic_cast<BubbleSelectLevelWindow*>(
            ZemraGame::UIManager::Instance()->GetBubbleSelectLevelWindow());
    }
    // Fetches the window by name. The result may be null, which the locked-level test accepts as
    // "not open".
    BubbleLevelChooseInfoWindow* info() const {
        return dynamic_cast<BubbleLevelChooseInfoWindow*>(
            ZemraGame::UIManager::Instance()->Created("BubbleLevelChooseInfoWindow"));
    }
    // Opens the map for the player at `level` and lets the locating step finish.
    BubbleSelectLevelWindow* OpenMap(int level) {
        // Has to be set before the window opens, because opening places the road and marks the
        // buttons for this level.
        player().nowPlayLevel = level;
        BubbleSelectLevelWindow* m = map();
        if (m == nullptr) return nullptr;
        m->OpenWindow({});
        // The locating step, and the spring back when the road's start lies below the view.
        Frames(60);
        return m;
    }
    // The anchored y of this transform is the scroll position: it is negative, and falls further
    // as later sections come into view.
    static engine::RectTransform& Content(BubbleSelectLevelWindow& m) {
        return m.scroll_Rect->content->transform();
    }
    // Sections shown by the seven objects, in object order.
    static std::vector<int> Sections(const BubbleSelectLevelWindow& m) {
        // A missing object yields -100, which is no section number, so the list keeps its length
        // and the comparison fails with a readable value.
        std::vector<int> out;
        for (const LevelGroupRoad* road : m.level_Groups)
            out.push_back(road != nullptr ? road->dataID() : -100);
        return out;
    }
    // Finds the button that shows the level at this moment, or null when none of the sections on
    // hand contains it. The objects are re-assigned while scrolling, so an item found earlier may
    // later stand for another level; look it up again after moving the road.
    static LevelItem* Item(const BubbleSelectLevelWindow& m, int level) {
        for (const LevelGroupRoad* road : m.level_Groups)
            for (LevelItem* item : road->levelItems)
                if (item != nullptr && item->levelID == level) return item;
        return nullptr;
    }
    // The seven objects stand at 720 × their section and each shows its section's six levels.
    static void ExpectPlaced(const BubbleSelectLevelWindow& m) {
        for (const LevelGroupRoad* road : m.level_Groups) {
            // For example, section 4 stands at 720 × 4 = 2880 and its six buttons carry levels 25
            // to 30.
            EXPECT_FLOAT_EQ(road->transform().anchoredPosition().y,
                            720.f * static_cast<float>(road->dataID()));
            for (size_t i = 0; i < road->levelItems.size(); ++i)
                EXPECT_EQ(road->levelItems[i]->levelID, 6 * road->dataID() + static_cast<int>(i) + 1);
        }
    }
    static std::string At(const engine::GameObject& o) {
        // Input scripts count y downwards from the top of the 1920-unit design height, so the
        // converted y is flipped: 1500 from the bottom becomes 420.
        const engine::Vector2 d = engine::DesignSpace::WorldToDesign(o.transform().position().xy());
        std::ostringstream s;
        s << std::lround(d.x) << ' ' << std::lround(1920.f - d.y);
        return s.str();
    }
};

TEST_F(LevelMapTest, FirstLevelShowsTheFirstSevenSectionsInOrder) {
    BubbleSelectLevelWindow* m = OpenMap(1);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->IsOpen());
    // 1 / 6 + 1 + 5 = 6 sections of room, and 6 × 720 + 72 = 4392 units of height.
    EXPECT_EQ(m->nowItemMaxCount, 6);
    EXPECT_FLOAT_EQ(Content(*m).sizeDelta.y, 4392.f);
    EXPECT_EQ(Sections(*m), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    ExpectPlaced(*m);
    LevelItem* first = Item(*m, 1);
    ASSERT_NE(first, nullptr);
    // The current level carries two marks, which have to appear together.
    EXPECT_TRUE(Shown(first->state_Now) && Shown(first->state_Now2));
    EXPECT_TRUE(Shown(Item(*m, 2)->state_Lock));
    EXPECT_FALSE(Shown(Item(*m, 2)->obj_Stars));
    EXPECT_EQ(m->nowTextLevel->text, "Level 1");
}

TEST_F(LevelMapTest, LevelThirtyLocatesToSectionsFourToTen) {
    BubbleSelectLevelWindow* m = OpenMap(30);
    ASSERT_NE(m, nullptr);
    // The road stops at 7 × 720 = 5040. The middle section follows as (5040 - 72) / 720 + 1 = 7 in
    // whole numbers, with three sections on either side: 4 to 10.
    EXPECT_FLOAT_EQ(Content(*m).localPosition().y, -5040.f);
    EXPECT_FLOAT_EQ(Content(*m).anchoredPosition().y, -5040.f);
    EXPECT_EQ(m->midIndex, 7);
    EXPECT_EQ(Sections(*m), (std::vector<int>{4, 5, 6, 7, 8, 9, 10}));
    ExpectPlaced(*m);
    // n = 30 / 6 + 1 + 5 = 11 sections of room, growing by one while the view is past half of it.
    const float height = Content(*m).sizeDelta.y;
    // The section count and the content's height have to grow together. The two bounds below pin
    // the growth to the smallest sufficient size: 14 sections give 10152, at least twice 5040,
    // while 13 give only 9432.
    EXPECT_FLOAT_EQ(height, BubbleSelectLevelWindow::ContentHeight(m->nowItemMaxCount));
    EXPECT_GE(height, 2 * 5040.f);
    EXPECT_LT(height - 720.f, 2 * 5040.f);
    EXPECT_TRUE(Shown(Item(*m, 30)->state_Now));
    EXPECT_TRUE(Shown(Item(*m, 31)->state_Lock));
    EXPECT_EQ(m->nowTextLevel->text, "Level 30");
    // The player's level lies on screen, above the bottom bar (300 units) and below the top one.
    const std::string at = At(*Item(*m, 30)->gameObject());
    // At returns "x y", so the part after the space is the height on screen, measured from the
    // top.
    const int y = std::stoi(at.substr(at.find(' ') + 1));
    EXPECT_GT(y, 220);
    EXPECT_LT(y, 1920 - 300);
}

TEST_F(LevelMapTest, ButtonsShowLockCurrentPassedAndHardWithBestStars) {
    // Level 25 of the shipped table is hard, 26 and 27 are not.
    const auto* levels = gm()->GetCFG<ZemraGame::SmallGameCFGDataAsset>();
    // The expected marks below depend on the shipped table; these checks stop the test early if
    // the table changes.
    ASSERT_TRUE(levels->GetLevelIsHard(25));
    ASSERT_FALSE(levels->GetLevelIsHard(26));
    ASSERT_FALSE(levels->GetLevelIsHard(27));
    // The fields are level, score and stars. They are written before the map opens so that the
    // buttons pick them up. Level 24 has a result without stars and level 27 gets none here; both
    // must still look passed, as they lie below the player's level.
    results().GetBubbleLevel(25) = {25, 4100, 2};
    results().GetBubbleLevel(26) = {26, 5200, 3};
    results().GetBubbleLevel(24) = {24, 900, 0};
    BubbleSelectLevelWindow* m = OpenMap(28);
    ASSERT_NE(m, nullptr);

    enum Mark { Lock, Now, Normal, Hard };
    struct Case {
        int level;
        Mark mark;
        int stars;
    };
    // Levels 24 and 36 are the last of sections 3 and 5, so the cases reach across three sections
    // around the player's level 28.
    for (const Case& c : {Case{24, Normal, 0}, Case{25, Hard, 2}, Case{26, Normal, 3}, Case{27, Normal, 0},
                          Case{28, Now, 0}, Case{29, Lock, 0}, Case{36, Lock, 0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        LevelItem* item = Item(*m, c.level);
        ASSERT_NE(item, nullptr);
        // Each mark is compared in both directions, so a button showing two marks at once fails as
        // well as one showing the wrong mark. Hard is expected only on a passed level here.
        EXPECT_EQ(Shown(item->state_Lock), c.mark == Lock);
        EXPECT_EQ(Shown(item->state_Now), c.mark == Now);
        EXPECT_EQ(Shown(item->state_Now2), c.mark == Now);
        EXPECT_EQ(Shown(item->state_Normal), c.mark == Normal);
        EXPECT_EQ(Shown(item->state_Hard), c.mark == Hard);
        // The star box belongs to every level reached, including the current one, even when no
        // star in it is lit.
        EXPECT_EQ(Shown(item->obj_Stars), c.mark != Lock);
        int shown = 0;
        for (const engine::GameObject* star : item->stars)
            shown += Shown(star) ? 1 : 0;
        EXPECT_EQ(shown, c.stars);
        EXPECT_EQ(item->txt_LevelID->text, std::to_string(c.level));
    }
}

TEST_F(LevelMapTest, RecyclingKeepsSevenConsecutiveSectionsAroundTheScroll) {
    BubbleSelectLevelWindow* m = OpenMap(1);
    ASSERT_NE(m, nullptr);
    engine::RectTransform& content = Content(*m);
    // The positions set below go far beyond the content's ends; any other movement type could pull
    // them back before the sections are checked.
    m->scroll_Rect->movementType = engine::ScrollRect::MovementType::Unrestricted;
    // Counts the road objects directly under the content. The number has to stay at seven, which
    // shows that objects are re-used and not added during scrolling.
    const auto roadsInContent = [&] {
        int count = 0;
        for (const auto& child : content.gameObject()->children())
            count += child->GetComponent<LevelGroupRoad>() != nullptr ? 1 : 0;
        return count;
    };
    // Below |y| - 72 = 1440 nothing is re-assigned.
    for (float y : {-1500.f, -1000.f, -1511.f}) {
        // The last value is the edge case: 1511 - 72 = 1439, one unit short of the threshold.
        content.SetAnchoredPosition({0.f, y});
        Frames(1);
        EXPECT_EQ(Sections(*m), (std::vector<int>{0, 1, 2, 3, 4, 5, 6})) << "y " << y;
    }
    // Up the road, back down and far up again: the middle object holds the section at the view's top.
    for (float y : {-1512.f, -2300.f, -9000.f, -4000.f, -30000.f, -1600.f, -100000.f}) {
        content.SetAnchoredPosition({0.f, y});
        Frames(1);
        // Whole-number division: y = -2300 gives 2228 / 720 = 3, plus 1 makes 4, hence sections 1
        // to 7. The values jump over many sections at once and in both directions, so stepping by
        // one section per frame would not pass.
        const int m0 = (static_cast<int>(-y) - 72) / 720 + 1;
        EXPECT_EQ(m->midIndex, m0) << "y " << y;
        std::vector<int> expected;
        for (int s = 0; s < 7; ++s)
            expected.push_back(m0 - 3 + s);
        // Compared in object order, so each object must keep its place in the row: the first
        // always holds the lowest section and the fourth the middle one.
        EXPECT_EQ(Sections(*m), expected) << "y " << y;
        ExpectPlaced(*m);
        EXPECT_EQ(roadsInContent(), 7);
    }
}

TEST_F(LevelMapTest, NoTwoStopsOverlapAnywhereAlongTheRoad) {
    // A stop draws its button, its star box once reached and the marker when it is the player's;
    // rectangles in design units.
    const auto parts = [](const LevelItem& item) {
        std::vector<engine::Rect> out;
        // Hidden parts take no room on screen and are skipped, so a locked stop counts with its
        // button alone.
        for (const engine::GameObject* o : {item.gameObject(), item.obj_Stars, item.state_Now2}) {
            if (!Shown(o)) continue;
            const engine::RectTransform& t = o->transform();
            // Two opposite corners go through the full transform, so the scale of the parents is
            // included. This describes the rectangle correctly as long as nothing is rotated.
            const engine::Rect local = t.rect();
            const engine::Vector2 a =
                engine::DesignSpace::WorldToDesign(t.localToWorld().Apply({local.x, local.y, 0.f}).xy());
            const engine::Vector2 b = engine::DesignSpace::WorldToDesign(
                t.localToWorld().Apply({local.x + local.width, local.y + local.height, 0.f}).xy());
            out.push_back({a.x, a.y, b.x - a.x, b.y - a.y});
        }
        return out;
    };
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        // The comparisons are strict, so rectangles that merely share an edge do not count as
        // overlapping.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    const int levels =
        static_cast<int>(gm()->GetCFG<ZemraGame::SmallGameCFGDataAsset>()->bubbleLevelInfo.size());
    // The player's level at each place of a section, and at the end of the designed levels.
    for (int now : {1, 2, 3, 4, 5, 6, levels}) {
        SCOPED_TRACE("player at level " + std::to_string(now));
        // Gives every level behind the player a three-star result, so the stops are drawn with as
        // many parts as they can have.
        for (int level = 1; level < now; ++level)
            results().GetBubbleLevel(level) = {level, 1000, 3};
        BubbleSelectLevelWindow* m = OpenMap(now);
        ASSERT_NE(m, nullptr);
        // Lets the loop below place the road freely, without being drawn back at its ends.
        m->scroll_Rect->movementType = engine::ScrollRect::MovementType::Unrestricted;
        engine::RectTransform& content = Content(*m);
        // Ends the scan after about five clashes, since one bad layout repeats in every section
        // and would flood the log. The scroll step in progress is still finished, so a few more
        // may be reported.
        int clashes = 0;
        // Over the whole road, a third of a section at a time, as the sections are re-assigned.
        for (float y = 0.f; y > -720.f * static_cast<float>(levels / 6 + 2) && clashes < 5; y -= 240.f) {
            content.SetAnchoredPosition({0.f, y});
            Frames(1);
            // Collected again at every step, because the buttons change level and position when
            // their section is re-assigned.
            std::vector<const LevelItem*> items;
            for (const LevelGroupRoad* road : m->level_Groups)
                for (const LevelItem* item : road->levelItems)
                    if (Shown(item->gameObject())) items.push_back(item);
            // Each pair of different stops is tested once. Parts of the same stop are never
            // compared with each other, as they may overlap by design.
            for (size_t i = 0; i < items.size(); ++i)
                for (size_t j = i + 1; j < items.size(); ++j)
                    for (const engine::Rect& a : parts(*items[i]))
                        for (const engine::Rect& b : parts(*items[j]))
                            if (overlap(a, b)) {
                                ++clashes;
                                ADD_FAILURE() << "levels " << items[i]->levelID << " and "
                                              << items[j]->levelID << " overlap at scroll " << y;
                            }
        }
    }
}

TEST_F(LevelMapTest, ScrollingPastHalfTheRoadGrowsIt) {
    BubbleSelectLevelWindow* m = OpenMap(1);
    ASSERT_NE(m, nullptr);
    engine::RectTransform& content = Content(*m);
    const float before = content.sizeDelta.y;
    // The height is 4392, so half is 2196: y = -2186 must leave the road alone and y = -2206 must
    // add one section. The new half, 2556, lies beyond that position, so it grows only once.
    content.SetAnchoredPosition({0.f, -0.5f * before + 10.f});
    Frames(1);
    EXPECT_FLOAT_EQ(content.sizeDelta.y, before);
    content.SetAnchoredPosition({0.f, -0.5f * before - 10.f});
    Frames(1);
    EXPECT_FLOAT_EQ(content.sizeDelta.y, before + 720.f);
    EXPECT_EQ(m->nowItemMaxCount, 7);
}

TEST_F(LevelMapTest, DraggingTheRoadDownShowsLaterLevels) {
    BubbleSelectLevelWindow* m = OpenMap(1);
    ASSERT_NE(m, nullptr);
    // The comparison is relative to this position, as the opening may leave the road somewhere
    // other than zero.
    const float start = Content(*m).anchoredPosition().y;
    // Three long drags downwards move the road up to later sections.
    Play(
        "drag 540 500 540 1500 0.3\nwait 0.2\ndrag 540 500 540 1500 0.3\nwait 0.2\ndrag 540 500 540 1500 "
        "0.3\n"
        "wait 1\n",
        0);
    EXPECT_LT(Content(*m).anchoredPosition().y, start - 2000.f);
    // The middle section starts at 3 and reaches 4 only from y = -2232 on: (2232 - 72) / 720 + 1 =
    // 4. This proves that the sections were re-assigned and not just moved.
    EXPECT_GT(m->midIndex, 3);
    ExpectPlaced(*m);
}

TEST_F(LevelMapTest, TappingALockedLevelDoesNothing) {
    BubbleSelectLevelWindow* m = OpenMap(5);
    ASSERT_NE(m, nullptr);
    LevelItem* locked = Item(*m, 6);
    ASSERT_TRUE(locked->IsLocked());
    // Invoked directly, so the result does not depend on where the button lies on screen; the lock
    // itself has to stop the click.
    locked->btn_OnClick->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(info() == nullptr || !info()->IsOpen());
}

TEST_F(LevelMapTest, InfoWindowShowsTheResultAndReplayKeepsTheProgress) {
    results().GetBubbleLevel(4) = {4, 2345, 2};
    BubbleSelectLevelWindow* m = OpenMap(10);
    ASSERT_NE(m, nullptr);
    // Level 4 lies under the bottom bar: the player pulls the road up, it springs back to its
    // start, and the level is tapped on screen.
    Play("drag 540 900 540 400 0.3\nwait 1\n", 0);
    // A separate script, because the tap position is computed when this call is made: the road
    // must have come to rest first.
    Play("tap " + At(*Item(*m, 4)->gameObject()) + "\nwait 0.5\n", 0);
    BubbleLevelChooseInfoWindow* w = info();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->IsOpen());
    EXPECT_EQ(w->realGameIndex, 4);
    EXPECT_EQ(w->txt_Title->text, "Level 4");
    // The expected number of moves comes from the shipped table, so the test survives a change to
    // the level's design.
    const auto* cfg = gm()->GetCFG<ZemraGame::SmallGameCFGDataAsset>()->GetBubbleLevelCFG(4);
    EXPECT_EQ(w->txt_Des->text, "Moves: " + std::to_string(cfg->setlevelShootCount));
    EXPECT_EQ(w->txt_Start->text, "Play");
    ASSERT_NE(w->txt_Score, nullptr);
    EXPECT_TRUE(Shown(w->txt_Score->gameObject()));
    // Only the number is searched for, which leaves the wording around it free.
    EXPECT_NE(w->txt_Score->text.find("2345"), std::string::npos);
    EXPECT_TRUE(Shown(w->starts[0]) && Shown(w->starts[1]));
    EXPECT_FALSE(Shown(w->starts[2]));
    for (const engine::GameObject* o : w->obj_Normals)
        EXPECT_TRUE(Shown(o));
    for (const engine::GameObject* o : w->obj_Hards)
        EXPECT_FALSE(Shown(o));

    // Starting closes both the info window and the map, and the level accepts shots only after it
    // has been set up, hence the wait.
    w->btn_Start->onClick.Invoke();
    ASSERT_TRUE(WaitUntil([this] { return game()->IsCanShoot(); }, 600));
    EXPECT_FALSE(w->IsOpen());
    EXPECT_FALSE(m->IsOpen());
    // The level being played and the player's progress are separate: replaying level 4 must not
    // move the player back from level 10.
    EXPECT_EQ(screen()->nowRealID, 4);
    EXPECT_EQ(player().nowPlayLevel, 10);
    const auto starts = Events("level_start");
    ASSERT_FALSE(starts.empty());
    // The last event is read because the set-up has already started a level. A missing field reads
    // as 0 and fails the comparison instead of throwing.
    EXPECT_EQ(starts.back().value("level", 0), 4);
}

TEST_F(LevelMapTest, PlayButtonOffersTheCurrentHardLevel) {
    BubbleSelectLevelWindow* m = OpenMap(25);
    ASSERT_NE(m, nullptr);
    // The map's own button skips the choice of a stop and offers the player's current level. No
    // result is stored for it, so the score and all stars stay hidden.
    m->obj_BtnLevel->onClick.Invoke();
    BubbleLevelChooseInfoWindow* w = info();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsOpen());
    EXPECT_EQ(w->realGameIndex, 25);
    EXPECT_FALSE(Shown(w->txt_Score->gameObject()));
    for (const engine::GameObject* star : w->starts)
        EXPECT_FALSE(Shown(star));
    for (const engine::GameObject* o : w->obj_Hards)
        EXPECT_TRUE(Shown(o));
    for (const engine::GameObject* o : w->obj_Normals)
        EXPECT_FALSE(Shown(o));
    // Closing returns to the map, unlike starting, which closes both windows.
    w->btn_Close->onClick.Invoke();
    EXPECT_FALSE(w->IsOpen());
    EXPECT_TRUE(m->IsOpen());
}

TEST_F(LevelMapTest, DeveloperButtonsOnlyInDeveloperMode) {
    // Set before the map opens, since the test expects the buttons to follow the flag at each
    // opening.
    gm()->isShowCheat = false;
    BubbleSelectLevelWindow* m = OpenMap(3);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(Shown(m->obj_Btns));
    gm()->isShowCheat = true;
    m = OpenMap(3);
    EXPECT_TRUE(Shown(m->obj_Btns));
    // Changes the player's level and moves the open map to it in one go, without OpenMap; the
    // button for level 40 must therefore be looked up afterwards.
    m->Z_TestChangeOpenWindow(40);
    Frames(3);
    EXPECT_EQ(player().nowPlayLevel, 40);
    EXPECT_EQ(m->nowTextLevel->text, "Level 40");
    EXPECT_TRUE(Shown(Item(*m, 40)->state_Now));
    m->Z_AddGold(777);
    EXPECT_EQ(player().goldCount, 777);
    // The label has to follow at once: no frame runs between the call and this check.
    EXPECT_EQ(m->txt_NowGold->text, "777");
}

}  // namespace
}  // namespace gameplaytest
