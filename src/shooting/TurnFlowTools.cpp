// The landing tools: the bomb and the thunder blast their area at once, the rainbow pops its
// colours outwards from where it landed, nearest first.
#include <map>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/time/Trace.h"
#include "engine/tween/TweenFactory.h"
#include "src/board/BaseBubble.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/BubbleBoom.h"
#include "src/shooting/BubbleGame.h"
#include "src/shooting/IGameHud.h"
#include "src/shooting/ShootToolBubble.h"
#include "src/shooting/ShooterController.h"
#include "src/shooting/ShootingServices.h"
#include "src/shooting/TurnFlow.h"

namespace ZemraGame::Games {

namespace {

constexpr int kThunderAudio = 26;
constexpr int kRainbowAudio = 13;
constexpr int kBombAudio = 35;
constexpr float kToolEffectSeconds = 2.f;

}  // namespace

int32_t TurnFlow::GetBubbleDistance(const BaseBubble* a, const BaseBubble* b) {
    return BubbleUtils::GetBubbleDistance(a, b);
}

void TurnFlow::BoomBubbles(const std::vector<BaseBubble*>& boomBubble) {
    Blast(boomBubble, false);
}

void TurnFlow::ThunderBubbles(const std::vector<BaseBubble*>& thunderBubble) {
    Blast(thunderBubble, true);
}

// The first entry of the list is the tool itself and the targets follow it, so the loop starts at
// 1. A list with only the tool still empties its cell, plays the effect and pools it, while an
// empty list does nothing at all.
void TurnFlow::Blast(const std::vector<BaseBubble*>& list, bool thunder) {
    if (list.empty() || game == nullptr) return;
    BaseBubble* tool = list.front();
    IGameHud* hud = Hud();
    int32_t destroyed = 0;
    for (size_t i = 1; i < list.size(); ++i) {
        BaseBubble* b = list[i];
        // A false result leaves the bubble in its cell: it is not shaken around, not taken off the
        // count and not traced.
        if (!b->DisappearBuff()) continue;  // a cover took the hit, or a diamond
        if (auto* piece = dynamic_cast<Bubble*>(b)) piece->BoomBubble(b->bubbleBaseType1, true);
        // The tool still holds its cell during this loop, so it is passed as the exception;
        // otherwise targets beside it would shake it too.
        ShakeAround(b, tool);
        if (hud != nullptr) hud->FlashBubbleReduce(hud->GetReduceBallCount() - 1);
        // Emptied after the shake, so bubbles later in the list no longer find this one among
        // their occupied neighbours.
        game->level.SetBubble(b->row, b->column, nullptr);
        ++destroyed;
    }
    if (destroyed > 0) engine::Trace::Event("pop", {{"count", destroyed}});

    game->level.SetBubble(tool->row, tool->column, nullptr);
    const engine::Vector3 at = tool->transform().position();
    if (game->factory != nullptr) {
        BubbleBoom* effect = thunder ? game->factory->GetThunderBoom() : game->factory->GetBombBoom();
        if (effect != nullptr)
            effect->PlayEffect(at, thunder ? "play" : "play3", kToolEffectSeconds, thunder);
    }
    // The check keeps a tool that is already in the pool from being put there twice.
    if (!tool->isInPool) tool->InPool(0.f);
}

// Runs in a fixed order: gather the area while the board is whole, score, blast, then look for
// bubbles left hanging. With no piece to resolve it goes straight to the next turn, so the turn
// does not stall.
void TurnFlow::ResolveBomb() {
    BaseBubble* bomb = shotBubble_;
    if (bomb == nullptr) {
        NextTurn();
        return;
    }
    PlayShootingAudio(kBombAudio);
    ShakeAround(bomb);
    const std::vector<BaseBubble*> list = BubbleUtils::GetBombMatches(game->level, bomb);
    // Scored before the blast: only the bubbles that had no cover count.
    if (list.size() > 1) AddDisappearScore(list, ShootType::Bomb);
    BoomBubbles(list);
    CheckFallingBubble();
}

// The list is gathered before the blast empties the cells and is scored afterwards, so the blasted
// bubbles must still exist when the blast returns.
void TurnFlow::ResolveThunder() {
    BaseBubble* thunder = shotBubble_;
    if (thunder == nullptr) {
        NextTurn();
        return;
    }
    PlayShootingAudio(kThunderAudio);
    ShakeAround(thunder);
    const std::vector<BaseBubble*> list = BubbleUtils::GetThunderMatches(game->level, thunder);
    ThunderBubbles(list);
    // Scored after the blast, so the bubbles whose lock it broke count as well.
    if (list.size() > 1) AddDisappearScore(list, ShootType::Thunder);
    CheckFallingBubble();
}

void TurnFlow::ResolveRainBow() {
    BaseBubble* rainbow = shotBubble_;
    if (rainbow == nullptr) {
        NextTurn();
        return;
    }
    PlayShootingAudio(kRainbowAudio);
    ShakeAround(rainbow);
    const std::vector<BaseBubble*> list = BubbleUtils::GetRainBowMatches(game->level, rainbow);
    // Scored at once, before any of the timed pops has run.
    if (list.size() >= 2) AddDisappearScore(list, ShootType::RainBow);
    // The pops are spread over time, so the check for loose bubbles waits for the sequence to
    // complete; run at once, it would still see the cells occupied.
    RainbowBubbles(list, rainbow, [this] { CheckFallingBubble(); });
}

// The map sorts by distance and each distinct one takes the next rank: distances 0, 2 and 5 get
// ranks 0, 1 and 2 and pop at 0, 0.05 and 0.10 s.
void TurnFlow::RainbowBubbles(const std::vector<BaseBubble*>& rainBowBubble, BaseBubble* rainBubble,
                              std::function<void()> callBack) {
    // The delay follows the rank of a distance, not its value.
    std::map<int32_t, std::vector<BaseBubble*>> byDistance;
    int32_t popping = 0;
    for (BaseBubble* b : rainBowBubble) {
        // Without a rainbow bubble everything gets distance 0 and goes off together in one group.
        byDistance[rainBubble != nullptr ? GetBubbleDistance(b, rainBubble) : 0].push_back(b);
        // Counted up front for the trace: the rainbow itself and bubbles whose bubbleBaseType4 is
        // set are left out, since RainbowHit only peels the latter.
        if (b != rainBubble && b->bubbleBaseType4 == BubbleBaseType::None) ++popping;
    }
    if (popping > 0) engine::Trace::Event("pop", {{"count", popping}});

    rainbowSeq_.Kill();
    rainbowSeq_ = engine::DOSequence();
    int rank = 0;
    for (auto& [distance, bubbles] : byDistance) {
        // Each callback owns its group, because the local map is gone by the time the callback
        // runs.
        rainbowSeq_.InsertCallback(static_cast<float>(rank) * kRainbowStep,
                                   [this, group = std::move(bubbles)] {
                                       for (BaseBubble* b : group)
                                           RainbowHit(b);
                                   });
        ++rank;
    }
    rainbowSeq_.OnComplete([callBack = std::move(callBack)] {
        if (callBack) callBack();
    });
    if (ui != nullptr) rainbowSeq_.SetLink(ui->gameObject());
}

// A bubble with bubbleBaseType4 set loses that cover and keeps its cell and its place in the
// count; a bare one is removed from both and then popped.
void TurnFlow::RainbowHit(BaseBubble* b) {
    const engine::Vector3 at = b->transform().position();
    if (game->factory != nullptr)
        if (BubbleBoom* effect = game->factory->GetRainBowBoom())
            effect->PlayEffect(at, "play", kToolEffectSeconds, false);
    if (b->bubbleBaseType4 != BubbleBaseType::None) {
        b->DisappearBuffAndShowAni();
        ShakeAround(b);
        return;
    }
    ShakeAround(b);
    game->level.SetBubble(b->row, b->column, nullptr);
    if (IGameHud* hud = Hud()) hud->AddBallCount(-1);
    if (auto* piece = dynamic_cast<Bubble*>(b)) piece->BoomBubble(BubbleBaseType::Red, false);
}

}  // namespace ZemraGame::Games
