#pragma once
// The shot record: where the shot ends, the scene points it flies through and who hears the end.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace ZemraGame::Games {

class ShootInfo {
public:
    // The argument is kept for the callers' sake and not used.
    explicit ShootInfo(float = 0.f) {}

    engine::Vector3 targetPosWorld{};  // scene centre of the target cell (a rocket: the aim point)
    int32_t targetRow = -1;
    int32_t targetColumn = -1;
    std::vector<engine::Vector3> psoInfo;  // scene points of the path, in order
    // True when the piece came to rest (or ended its flight), false when it was destroyed on the way.
    std::function<void(bool)> onShootFinish;

    void SetShootInfo(std::vector<engine::Vector3> posPath, engine::Vector3 targetPos, int32_t row,
                      int32_t column);
    void SetOnShootFinish(std::function<void(bool)> callback) { onShootFinish = std::move(callback); }
};

}  // namespace ZemraGame::Games
