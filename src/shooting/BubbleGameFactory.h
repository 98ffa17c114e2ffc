#pragma once
// Hands out every piece and effect of a level from the pools and numbers the pieces the first
// time each is used.
#include <cstdint>

#include "engine/core/RectTransform.h"
#include "src/board/BubbleBaseType.h"
#include "src/board/ShootType.h"
#include "src/ui/PoolCache.h"

namespace ZemraGame::Games {

class BlackHoleBoom;
class Bubble;
class BubbleBoom;
class BubbleLock;
class FireWorkBoom;
class IBubbleGame;
class MaterialBoom;
class ShootToolBubble;
class SnipeBoom;
class SnipeSpreadEffect;

class BubbleGameFactory {
public:
    BubbleGameFactory(IBubbleGame* game, engine::RectTransform* bubbleParent,
                      engine::RectTransform* effectParent, engine::RectTransform* fireworkParent)
        : trans_Bubble(bubbleParent),
          trans_Effect(effectParent),
          trans_FireworkEffect(fireworkParent),
          game(game) {}

    engine::RectTransform* trans_Bubble = nullptr;
    engine::RectTransform* trans_Effect = nullptr;
    engine::RectTransform* trans_FireworkEffect = nullptr;
    IBubbleGame* game = nullptr;
    int32_t nextBubbleID = 0;  // next serial number

    // A board piece for a cell's four kind codes; none for an empty cell.
    Bubble* GetBubble(BubbleBaseType type1, BubbleBaseType type2, BubbleBaseType type3, BubbleBaseType type4);
    // A launcher bubble of colour `type1`; none (logged) for kind 0.
    Bubble* GetShootBubble(BubbleBaseType type1, engine::RectTransform* parent);
    template <class T>
    T* GetToolBubble(ShootType type, engine::RectTransform* parent) {
        return dynamic_cast<T*>(GetToolBubble(type, parent));
    }
    ShootToolBubble* GetToolBubble(ShootType type, engine::RectTransform* parent);

    // The pop of colour `type`; the red pop (logged) for a kind without a colour pop.
    BubbleBoom* GetBubbleBoom(BubbleBaseType type);
    MaterialBoom* GetMaterialBoom();
    BlackHoleBoom* GetBlackHoleBoom();
    SnipeBoom* GetSnipeBoom();
    SnipeSpreadEffect* GetSnipeSpreadEffect();
    BubbleBoom* GetSnipeLaserEffect();
    BubbleBoom* GetSnipeTargetBoom();
    BubbleBoom* GetRainBowBoom();
    BubbleBoom* GetBombBoom();
    BubbleBoom* GetThunderBoom();
    BubbleBoom* GetRocketBoom();
    BubbleLock* GetLockEffect(engine::RectTransform* trans);
    FireWorkBoom* GetFireWork();

private:
    // Ids go only to pieces used for the first time; a reused piece keeps its own.
    void Number(Bubble* bubble);
    template <class T>
    T* Take(VexoTool::Utils::PoolCache* pool, engine::RectTransform* parent, const char* what);
};

}  // namespace ZemraGame::Games
