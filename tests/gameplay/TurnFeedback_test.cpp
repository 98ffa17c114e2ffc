// What the game screen shows and plays when a turn pays off: score numbers, praise, the board's
// shake and the rising combo pops, driven by the turn flow's own events.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayFixture.h"
#include "src/bot/AutoPlayer.h"
#include "src/screens/TurnFeedback.h"

namespace gameplaytest {
namespace {

using ZemraGame::TurnFeedback;

// Values are taken on both sides of each step: 9 bubbles earn nothing (0) and 10 earn 72, 19 still
// earn 72 and 20 earn 73. From 30 on the praise stays at 74.
TEST(TurnFeedbackRules, PraiseAndComboPopsByHowMuchATurnTook) {
    const std::pair<int32_t, int32_t> praise[] = {{0, 0},   {9, 0},   {10, 72}, {19, 72},
                                                  {20, 73}, {29, 73}, {30, 74}, {120, 74}};
    for (const auto& [bubbles, id] : praise)
        EXPECT_EQ(TurnFeedback::PraiseFor(bubbles), id) << bubbles << " bubbles";
    // The clip rises by one for each match in a row and stops at the sixth: run 2 gives 38, run 6
    // gives 42, and so do 7 and 40.
    const std::pair<int32_t, int32_t> combo[] = {{1, 37}, {2, 38}, {6, 42}, {7, 42}, {40, 42}};
    for (const auto& [run, clip] : combo)
        EXPECT_EQ(TurnFeedback::ComboClip(run), clip) << "match " << run << " in a row";
}

// The combo pops must be real clips of the shipped audio table, one per step of the run.
TEST(TurnFeedbackRules, EveryComboPopShipsAsAClip) {
    std::ifstream in(std::string(ZR_ASSETS_DIR) + "/config/DataConfig.json");
    // With exceptions turned off, a missing or broken file yields a discarded value, which the
    // is_object() check then reports.
    const auto config = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(config.is_object());
    const auto& table = config["audioCFG"]["audioTable"];
    // The range comes from the same function and constant the game uses, so a longer run of clips
    // is checked without changing the test.
    for (int32_t id = TurnFeedback::ComboClip(1); id <= TurnFeedback::ComboClip(TurnFeedback::kComboClips);
         ++id) {
        ASSERT_TRUE(table.contains(std::to_string(id))) << "sound id " << id;
        const std::string clip = table[std::to_string(id)];
        EXPECT_TRUE(std::filesystem::exists(std::string(ZR_ASSETS_DIR) + "/audio/" + clip + ".wav")) << clip;
    }
}

class TurnFeedbackTest : public GameplayFixture {
protected:
    engine::GameObject* Layer() const { return screen()->gameObject()->Find("Main/feedbackLayer"); }
    // Matches by name among the layer's direct children, in child order, so the newest number is
    // the last one. The pointers are good only until the feedback fades and is removed.
    std::vector<engine::GameObject*> Shown(const std::string& name) const {
        std::vector<engine::GameObject*> out;
        if (engine::GameObject* layer = Layer())
            for (const auto& child : layer->children())
                if (child->name() == name) out.push_back(child.get());
        return out;
    }
    // Null when there is no "label" child or it carries no text.
    static const engine::Text* Label(const engine::GameObject* shown) {
        engine::GameObject* label = shown->FindChild("label");
        return label != nullptr ? label->GetComponent<engine::Text>() : nullptr;
    }
};

TEST_F(TurnFeedbackTest, NumbersPraiseAndShakeFollowTheTurnAndLeaveNothingBehind) {
    StartLevel(1);
    ASSERT_NE(Layer(), nullptr);
    auto* feedback = screen()->gameObject()->GetComponent<TurnFeedback>();
    ASSERT_NE(feedback, nullptr);
    // The shake moves the parent of the bubble container, so its resting position is remembered
    // before the first event.
    engine::RectTransform* board = screen()->rect_BubbleContainer->parent();
    const engine::Vector2 home = board->anchoredPosition();

    // The events are sent by hand, with no real shot behind them, so counts, scores and colours
    // are known exactly.
    engine::Trace::Event("shot", {{"type", 0}, {"row", 3}, {"column", 4}});
    engine::Trace::Event("pop", {{"count", 6}, {"score", 150}, {"colour", 1}, {"x", 540.f}, {"y", 1400.f}});
    std::vector<engine::GameObject*> numbers = Shown("txt_PopScore");
    ASSERT_EQ(numbers.size(), 1u);
    const engine::Text* pop = Label(numbers[0]);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->text, "+150");
    EXPECT_GT(pop->color.r, pop->color.b) << "a red pop shows a red number";
    EXPECT_EQ(feedback->combo(), 1);

    // A large drop shows its number in the pop's colour and shakes the board, briefly.
    engine::Trace::Event("fall",
                         {{"count", 12}, {"score", 1200}, {"colour", 0}, {"x", 500.f}, {"y", 1100.f}});
    numbers = Shown("txt_PopScore");
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(Label(numbers[1])->text, "+1200");
    // This fall was sent with colour 0, yet its number must take the colour of the pop before it.
    EXPECT_EQ(Label(numbers[1])->color.r, pop->color.r);
    Frames(3);
    EXPECT_NE(board->anchoredPosition().x, home.x);
    // The shake's length in frames at 60 a second, plus two to spare. The position must then equal
    // the old one exactly, so repeated shakes cannot make the board drift.
    Frames(static_cast<int>(TurnFeedback::kShakeSeconds * 60.f) + 2);
    EXPECT_EQ(board->anchoredPosition().x, home.x);
    EXPECT_EQ(board->anchoredPosition().y, home.y);

    // Eighteen bubbles in the turn: praise, in the player's language.
    engine::Trace::Event("turn_end", {{"shotsLeft", 10}, {"bubblesLeft", 20}, {"score", 1350}});
    // The pop's 6 and the fall's 12 make 18, which is in the band from 10 to 19, so the first
    // praise is due.
    const std::vector<engine::GameObject*> praise = Shown("txt_Praise");
    ASSERT_EQ(praise.size(), 1u);
    EXPECT_EQ(Label(praise[0])->text, "Great!");

    // A turn that pops nothing ends the run of matches and earns nothing.
    engine::Trace::Event("shot", {{"type", 0}, {"row", 4}, {"column", 4}});
    engine::Trace::Event("turn_end", {{"shotsLeft", 9}, {"bubblesLeft", 21}, {"score", 1350}});
    EXPECT_EQ(feedback->combo(), 0);
    // The one still showing is the praise from the turn before; a second one would make it two.
    EXPECT_EQ(Shown("txt_Praise").size(), 1u);
    Frames(static_cast<int>(TurnFeedback::kPraiseSeconds * 60.f) + 5);
    EXPECT_TRUE(Shown("txt_PopScore").empty());
    EXPECT_TRUE(Shown("txt_Praise").empty());
}

// The numbers show what the turn really scored: the pops and falls of a normal turn add up to
// the score the turn ended with.
TEST_F(TurnFeedbackTest, ThePopAndFallScoresAddUpToTheTurnsScore) {
    StartLevel(1);
    ZemraGame::Bot::BotOptions options;
    options.levels = 1;
    options.seed = 3;
    bool done = false;
    options.onDone = [&done] { done = true; };
    auto bot = std::make_unique<ZemraGame::Bot::AutoPlayer>(options);
    // The source holds `bot` by reference, so it has to be removed before the bot is destroyed.
    const int source =
        engine::EventSystem::Instance().AddSource([&bot](engine::InputQueue& q) { bot->Tick(q); });
    WaitUntil([&done] { return done; }, 60 * 60 * 4);
    engine::EventSystem::Instance().RemoveSource(source);
    bot.reset();
    // Checked after the clean-up, so a run that takes too long does not leave its input source
    // behind.
    ASSERT_TRUE(done);

    std::vector<json> events;
    std::ifstream trace(tracePath());
    for (std::string line; std::getline(trace, line);)
        if (auto e = json::parse(line, nullptr, false); e.is_object()) events.push_back(e);
    int32_t before = 0, fromEvents = 0, turns = 0;
    bool normal = false;
    for (const json& e : events) {
        const std::string name = e.value("event", "");
        if (name == "shot") {
            // Only shots of type 0 are compared. The sum restarts with each shot, so a turn's pops
            // and falls are not mixed with the last one's.
            normal = e["type"] == 0;
            fromEvents = 0;
        } else if (name == "pop" || name == "fall") {
            fromEvents += e.value("score", 0);
        } else if (name == "turn_end") {
            const int32_t score = e["score"];
            if (normal) {
                EXPECT_EQ(fromEvents, score - before) << "turn ending at frame " << e["frame"];
                ++turns;
            }
            // Moved on after the other turns too, or their score would be charged to the next
            // normal turn.
            before = score;
        }
    }
    // Guards against passing without a single comparison, for instance on a trace with no normal
    // turns.
    EXPECT_GT(turns, 0);
}

}  // namespace
}  // namespace gameplaytest
