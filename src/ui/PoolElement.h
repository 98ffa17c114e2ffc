#pragma once
// A piece that a pool issues and takes back. Piece classes override InPool to reset
// themselves and then call this base behaviour.
#include "engine/core/Component.h"
#include "src/ui/IPoolElement.h"

namespace VexoTool::Utils {

class PoolElement : public engine::Component, public IPoolElement {
public:
    PoolElement() = default;
    PoolElement(const PoolElement& other);

    void InPool(float delayTime) override;
    void OutPool(PoolCache* poolCache) override;

    PoolCache* poolCache = nullptr;  // the pool that issued the piece, or none
    bool isInPool = true;            // idle (or not yet issued)
};

}  // namespace VexoTool::Utils
