#pragma once
// The scene's pool holder: one pool per kind of piece and effect. The layout names the pools either
// as paths to objects that carry a pool, or as pool settings whose template this holder loads by
// name when it wakes:
//   {"type": "PoolManager", "pools": {"bubbleModel": {"prefab": "bubbleModel",
//                                                     "componetName": "Bubble", "poolMaxCount": 60}},
//    "boom_Red": "Pools/boom_Red"}
#include <array>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "src/app/MonoSingleton.h"
#include "src/ui/PoolCache.h"

namespace ZemraGame {

class PoolManager : public engine::Cloneable<PoolManager, MonoSingleton<PoolManager>> {
public:
    using Pool = VexoTool::Utils::PoolCache;

    Pool* bubbleModel = nullptr;
    Pool* boom_Red = nullptr;
    Pool* boom_Yellow = nullptr;
    Pool* boom_Blue = nullptr;
    Pool* boom_Green = nullptr;
    Pool* boom_Purple = nullptr;
    Pool* boom_Cyan = nullptr;
    Pool* boom_Metal = nullptr;
    Pool* boom_BlackHole = nullptr;
    Pool* boom_Snipe = nullptr;
    Pool* bubble_BlackHole = nullptr;
    Pool* bubble_Diamond = nullptr;
    Pool* bubble_Snipe = nullptr;
    Pool* bubble_SnipeSpreadEffect = nullptr;
    Pool* effect_SnipeTargetBoom = nullptr;
    Pool* effect_SnipeLaser = nullptr;
    Pool* bubble_Bomb = nullptr;
    Pool* bubble_Thunder = nullptr;
    Pool* bubble_RainBow = nullptr;
    Pool* tool_Rocket = nullptr;
    Pool* boom_RainBoom = nullptr;
    Pool* boom_Bomb = nullptr;
    Pool* boom_Thunder = nullptr;
    Pool* boom_RocketEffect = nullptr;
    Pool* effect_Lock = nullptr;
    Pool* effect_EndFireWork = nullptr;

    static constexpr std::array<std::string_view, 26> kPoolNames = {"bubbleModel",
                                                                    "boom_Red",
                                                                    "boom_Yellow",
                                                                    "boom_Blue",
                                                                    "boom_Green",
                                                                    "boom_Purple",
                                                                    "boom_Cyan",
                                                                    "boom_Metal",
                                                                    "boom_BlackHole",
                                                                    "boom_Snipe",
                                                                    "bubble_BlackHole",
                                                                    "bubble_Diamond",
                                                                    "bubble_Snipe",
                                                                    "bubble_SnipeSpreadEffect",
                                                                    "effect_SnipeTargetBoom",
                                                                    "effect_SnipeLaser",
                                                                    "bubble_Bomb",
                                                                    "bubble_Thunder",
                                                                    "bubble_RainBow",
                                                                    "tool_Rocket",
                                                                    "boom_RainBoom",
                                                                    "boom_Bomb",
                                                                    "boom_Thunder",
                                                                    "boom_RocketEffect",
                                                                    "effect_Lock",
                                                                    "effect_EndFireWork"};

    // Layout data, applied when the holder wakes.
    std::map<std::string, std::string, std::less<>> pendingPaths;
    std::map<std::string, nlohmann::json, std::less<>> pendingPools;

    PoolManager() = default;
    // A copy builds its own pools when it wakes.
    PoolManager(const PoolManager& other)
        : engine::Cloneable<PoolManager, MonoSingleton<PoolManager>>(other),
          pendingPaths(other.pendingPaths),
          pendingPools(other.pendingPools) {}

    void Awake() override;

    // The field of that name, or null for a name that is not a pool of the holder.
    Pool** Field(std::string_view name);
    // Makes a pool under the holder for `prefab` (which the holder keeps asleep under itself).
    Pool* MakePool(std::string_view field, engine::GameObject* prefab, std::string componentName,
                   int poolMaxCount);

private:
    engine::GameObject* TemplateHolder();
    engine::GameObject* templateHolder_ = nullptr;
};

}  // namespace ZemraGame
