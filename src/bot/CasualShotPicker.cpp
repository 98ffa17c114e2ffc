#include "src/bot/CasualShotPicker.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/physics/QuerySnapshot.h"
#include "src/board/BubbleLevelInfo.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/BubbleGame.h"
#include "src/shooting/ShooterController.h"

namespace ZemraGame::Bot {

namespace {

// A person tries a direction every couple of degrees while looking for a target.
constexpr float kLookStep = 1.f;
// A target off a wall looks less sure than one straight ahead.
constexpr float kBankPenalty = 3.f;
// How many of the best-looking targets are weighed, and how unsure the weighing is (in the
// planner's value units, where one popped bubble is worth 10).
constexpr size_t kShortList = 3;
constexpr float kChoiceNoise = 5.f;
// How often a turn's look takes in the next bubble, and by how much it must be better.
constexpr double kLookAtNextChance = 0.2;
constexpr float kSwapMargin = 10.f;

struct Target {
    int32_t row = 0;
    int32_t column = 0;
    bool bank = false;
    // The widest run of angles that lands here, and the run being walked.
    float bestFrom = 0.f, bestTo = -1.f;
    float runFrom = 0.f, runTo = -1.f;
    float value = 0.f;
    bool clears = false;

    void See(float angle) {
        if (runTo >= runFrom && angle - runTo <= kLookStep + 1e-3f) {
            runTo = angle;
        } else {
            runFrom = runTo = angle;
        }
        if (runTo - runFrom > bestTo - bestFrom) {
            bestFrom = runFrom;
            bestTo = runTo;
        }
    }
    float Middle() const { return 0.5f * (bestFrom + bestTo); }
};

}  // namespace

float CasualShotPicker::Release(float angle, bool bank) {
    std::normal_distribution<float> hand(0.f, bank ? kBankScatter : kAimScatter);
    return std::clamp(angle + hand(random_), BotShotPlanner::kMinAngle, BotShotPlanner::kMaxAngle);
}

BotShotPlan CasualShotPicker::Plan(Games::ShooterController& aim, Games::BubbleGame& game,
                                   bool mayLookAtNext) {
    BotShotPlan plan;
    lastBank_ = false;
    if (aim.currentToNextPos.empty() || aim.currentToNextPos.front() == nullptr) return plan;
    if (aim.currentBubble == nullptr || aim.shootType != Games::ShootType::Normal) return plan;
    engine::Vector3 origin = aim.currentToNextPos.front()->position();
    origin.z = 0.f;

    // Nothing moves while the planner looks: every aim casts on one view of the colliders.
    engine::QuerySnapshot snapshot;
    Games::ShooterController::SteadyBoard steady(aim);
    std::map<std::tuple<int32_t, int32_t, bool>, Target> targets;
    for (float a = BotShotPlanner::kMinAngle; a <= BotShotPlanner::kMaxAngle + 1e-3f; a += kLookStep) {
        aim.ColliderCheck(origin, BotShotPlanner::Direction(a));
        if (!aim.hitDetected || aim.hitsPoint.empty()) continue;
        const size_t bounces = aim.hitsPoint.size() - 1;
        if (bounces > 1) continue;  // too far round to judge
        const bool bank = bounces == 1;
        auto [it, fresh] = targets.try_emplace({aim.nowCorrectRow, aim.nowCorrectColumn, bank});
        if (fresh) {
            it->second.row = aim.nowCorrectRow;
            it->second.column = aim.nowCorrectColumn;
            it->second.bank = bank;
        }
        it->second.See(a);
    }
    if (targets.empty()) return plan;

    auto ranked = [&](const Games::BaseBubble& shot) {
        std::vector<Target> list;
        for (auto& [key, t] : targets) {
            Target scored = t;
            scored.value = BotShotPlanner::ScoreLanding(game.level, t.row, t.column, shot, &scored.clears) -
                           (t.bank ? kBankPenalty : 0.f);
            list.push_back(scored);
        }
        std::stable_sort(list.begin(), list.end(),
                         [](const Target& x, const Target& y) { return x.value > y.value; });
        if (list.size() > kShortList) list.resize(kShortList);
        return list;
    };
    std::vector<Target> choices = ranked(*aim.currentBubble);
    bool swap = false;
    std::bernoulli_distribution looksAtNext(kLookAtNextChance);
    if (mayLookAtNext && aim.nextBubble != nullptr && looksAtNext(random_)) {
        std::vector<Target> later = ranked(*aim.nextBubble);
        if (!later.empty() && later.front().value > choices.front().value + kSwapMargin) {
            choices = std::move(later);
            swap = true;
        }
    }
    std::normal_distribution<float> doubt(0.f, kChoiceNoise);
    const Target* pick = nullptr;
    float pickValue = 0.f;
    for (const Target& t : choices) {
        const float seen = t.value + doubt(random_);
        if (pick == nullptr || seen > pickValue) {
            pick = &t;
            pickValue = seen;
        }
    }
    plan.found = true;
    plan.angle = pick->Middle();
    plan.swap = swap;
    plan.value = pick->value;
    plan.row = pick->row;
    plan.column = pick->column;
    plan.clears = pick->clears;
    lastBank_ = pick->bank;
    aim.ColliderCheck(origin, BotShotPlanner::Direction(plan.angle));
    return plan;
}

}  // namespace ZemraGame::Bot
