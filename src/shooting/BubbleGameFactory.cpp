/*
 * Maps bubble kinds, tools and effects to the scene's pools and takes an element from the matching
 * one. Each getter asks Pools for the holder and passes one of its caches to Take, which parents
 * the element to a container. Pieces and tools also go through Number, which gives new ones an id
 * and their game; effects are not numbered. A missing holder or cache is logged and gives null, so
 * callers have to check the result.
 */
#include "src/shooting/BubbleGameFactory.h"

#include <string>

#include "engine/platform/Log.h"
#include "src/shooting/BlackHole.h"
#include "src/shooting/BlackHoleBoom.h"
#include "src/shooting/BubbleBoom.h"
#include "src/shooting/BubbleLock.h"
#include "src/shooting/DiamondBubble.h"
#include "src/shooting/FireWorkBoom.h"
#include "src/shooting/MaterialBoom.h"
#include "src/shooting/ShootToolBubble.h"
#include "src/shooting/SnipeBoom.h"
#include "src/shooting/SnipeBubble.h"
#include "src/shooting/SnipeSpreadEffect.h"
#include "src/ui/ExtensionTool.h"
#include "src/ui/PoolManager.h"

namespace ZemraGame::Games {

using VexoTool::Utils::ExtensionTool;
using VexoTool::Utils::PoolCache;

namespace {

// Looked up again on each request and not cached here, so no getter holds on to an old holder.
PoolManager* Pools() {
    PoolManager* pools = PoolManager::Instance();
    if (pools == nullptr) engine::Log::Error("no pool holder in the scene");
    return pools;
}

}  // namespace

// `what` serves only the log message. The template is defined in this source file, so only code
// here can instantiate it.
template <class T>
T* BubbleGameFactory::Take(PoolCache* pool, engine::RectTransform* parent, const char* what) {
    if (pool == nullptr) {
        engine::Log::Error(std::string("pool not set: ") + what);
        return nullptr;
    }
    return pool->Get<T>(parent);
}

// SetBubbleID returns true when the piece already has an id; the number offered is then taken back
// and InitBubble is skipped. With the counter at 7, a new piece gets 7 and leaves 8, while a
// reused one leaves it at 7.
void BubbleGameFactory::Number(Bubble* bubble) {
    if (bubble->SetBubbleID(nextBubbleID++))
        --nextBubbleID;
    else
        bubble->InitBubble(game);
}

// `type1` alone picks the pool and the class; kinds without a case of their own use the common
// bubble model. The other codes matter only to SetSprite and, for a snipe, InitSnipe.
Bubble* BubbleGameFactory::GetBubble(BubbleBaseType type1, BubbleBaseType type2, BubbleBaseType type3,
                                     BubbleBaseType type4) {
    PoolManager* pools = Pools();
    if (type1 == BubbleBaseType::None || pools == nullptr) return nullptr;
    Bubble* bubble = nullptr;
    switch (type1) {
        case BubbleBaseType::Diamond:
            bubble = Take<DiamondBubble>(pools->bubble_Diamond, trans_Bubble, "bubble_Diamond");
            break;
        case BubbleBaseType::BlackHole:
            bubble = Take<BlackHole>(pools->bubble_BlackHole, trans_Bubble, "bubble_BlackHole");
            break;
        case BubbleBaseType::Snipe:
            if (auto* snipe = Take<SnipeBubble>(pools->bubble_Snipe, trans_Bubble, "bubble_Snipe")) {
                // A snipe gets its game here on every use, because Number calls InitBubble only
                // for a new piece and comes after InitSnipe.
                snipe->InitBubble(game);
                snipe->SetNormalCircleRadius();
                snipe->InitSnipe(type2);
                bubble = snipe;
            }
            break;
        default:
            bubble = Take<Bubble>(pools->bubbleModel, trans_Bubble, "bubbleModel");
            break;
    }
    if (bubble == nullptr) return nullptr;
    // Comes before SetSprite, so a new piece already has its game when its pictures are set.
    Number(bubble);
    bubble->SetSprite(type1, type2, type3, type4);
    return bubble;
}

// Unlike a board piece, it goes under the caller's parent and carries a single code, with the
// other three None.
Bubble* BubbleGameFactory::GetShootBubble(BubbleBaseType type1, engine::RectTransform* parent) {
    if (type1 == BubbleBaseType::None) {
        ExtensionTool::ELog("ErrorShootType!");
        return nullptr;
    }
    PoolManager* pools = Pools();
    if (pools == nullptr) return nullptr;
    Bubble* bubble = Take<Bubble>(pools->bubbleModel, parent, "bubbleModel");
    if (bubble == nullptr) return nullptr;
    Number(bubble);
    bubble->SetSprite(type1, BubbleBaseType::None, BubbleBaseType::None, BubbleBaseType::None);
    return bubble;
}

// The template overload in the header casts this result, so asking for a class the pooled tool is
// not gives null.
ShootToolBubble* BubbleGameFactory::GetToolBubble(ShootType type, engine::RectTransform* parent) {
    PoolManager* pools = Pools();
    if (pools == nullptr) return nullptr;
    PoolCache* pool = nullptr;
    switch (type) {
        case ShootType::Bomb:
            pool = pools->bubble_Bomb;
            break;
        case ShootType::Thunder:
            pool = pools->bubble_Thunder;
            break;
        case ShootType::RainBow:
            pool = pools->bubble_RainBow;
            break;
        case ShootType::Rocket:
            pool = pools->tool_Rocket;
            break;
        default:
            // A kind without a tool, such as the normal shot, gives null without a log entry.
            return nullptr;
    }
    // All four tools share the label "tool", so a log entry about an unset pool does not tell
    // which one it was.
    auto* tool = Take<ShootToolBubble>(pool, parent, "tool");
    if (tool != nullptr) Number(tool);
    return tool;
}

// Only the six colours have a pop of their own. The fallback to red keeps an effect on screen for
// other kinds, and the log names the kind's number.
BubbleBoom* BubbleGameFactory::GetBubbleBoom(BubbleBaseType type) {
    PoolManager* pools = Pools();
    if (pools == nullptr) return nullptr;
    PoolCache* pool = nullptr;
    switch (type) {
        case BubbleBaseType::Red:
            pool = pools->boom_Red;
            break;
        case BubbleBaseType::Yellow:
            pool = pools->boom_Yellow;
            break;
        case BubbleBaseType::Blue:
            pool = pools->boom_Blue;
            break;
        case BubbleBaseType::Green:
            pool = pools->boom_Green;
            break;
        case BubbleBaseType::Purple:
            pool = pools->boom_Purple;
            break;
        case BubbleBaseType::Cyan:
            pool = pools->boom_Cyan;
            break;
        default:
            ExtensionTool::ELog("这个Type没有特效请添加:" + std::to_string(static_cast<int32_t>(type)));
            pool = pools->boom_Red;
            break;
    }
    // The factory does not place or start the pop; the caller does that with ShowBoom.
    return Take<BubbleBoom>(pool, trans_Effect, "boom");
}

// This and the effect getters below follow one pattern: null without a holder, otherwise one
// element from a fixed pool.
MaterialBoom* BubbleGameFactory::GetMaterialBoom() {
    PoolManager* pools = Pools();
    return pools ? Take<MaterialBoom>(pools->boom_Metal, trans_Effect, "boom_Metal") : nullptr;
}

BlackHoleBoom* BubbleGameFactory::GetBlackHoleBoom() {
    PoolManager* pools = Pools();
    return pools ? Take<BlackHoleBoom>(pools->boom_BlackHole, trans_Effect, "boom_BlackHole") : nullptr;
}

SnipeBoom* BubbleGameFactory::GetSnipeBoom() {
    PoolManager* pools = Pools();
    return pools ? Take<SnipeBoom>(pools->boom_Snipe, trans_Effect, "boom_Snipe") : nullptr;
}

SnipeSpreadEffect* BubbleGameFactory::GetSnipeSpreadEffect() {
    PoolManager* pools = Pools();
    return pools ? Take<SnipeSpreadEffect>(pools->bubble_SnipeSpreadEffect, trans_Effect,
                                           "bubble_SnipeSpreadEffect")
                 : nullptr;
}

// Shares the BubbleBoom class with the colour pops; the pool decides which template is used.
BubbleBoom* BubbleGameFactory::GetSnipeLaserEffect() {
    PoolManager* pools = Pools();
    return pools ? Take<BubbleBoom>(pools->effect_SnipeLaser, trans_Effect, "effect_SnipeLaser") : nullptr;
}

BubbleBoom* BubbleGameFactory::GetSnipeTargetBoom() {
    PoolManager* pools = Pools();
    return pools ? Take<BubbleBoom>(pools->effect_SnipeTargetBoom, trans_Effect, "effect_SnipeTargetBoom")
                 : nullptr;
}

BubbleBoom* BubbleGameFactory::GetRainBowBoom() {
    PoolManager* pools = Pools();
    return pools ? Take<BubbleBoom>(pools->boom_RainBoom, trans_Effect, "boom_RainBoom") : nullptr;
}

BubbleBoom* BubbleGameFactory::GetBombBoom() {
    PoolManager* pools = Pools();
    return pools ? Take<BubbleBoom>(pools->boom_Bomb, trans_Effect, "boom_Bomb") : nullptr;
}

BubbleBoom* BubbleGameFactory::GetThunderBoom() {
    PoolManager* pools = Pools();
    return pools ? Take<BubbleBoom>(pools->boom_Thunder, trans_Effect, "boom_Thunder") : nullptr;
}

BubbleBoom* BubbleGameFactory::GetRocketBoom() {
    PoolManager* pools = Pools();
    return pools ? Take<BubbleBoom>(pools->boom_RocketEffect, trans_Effect, "boom_RocketEffect") : nullptr;
}

// The lock goes under the transform passed in, not the common effect container.
BubbleLock* BubbleGameFactory::GetLockEffect(engine::RectTransform* trans) {
    PoolManager* pools = Pools();
    return pools ? Take<BubbleLock>(pools->effect_Lock, trans, "effect_Lock") : nullptr;
}

// Fireworks have a container of their own, apart from the other effects.
FireWorkBoom* BubbleGameFactory::GetFireWork() {
    PoolManager* pools = Pools();
    return pools ? Take<FireWorkBoom>(pools->effect_EndFireWork, trans_FireworkEffect, "effect_EndFireWork")
                 : nullptr;
}

}  // namespace ZemraGame::Games
