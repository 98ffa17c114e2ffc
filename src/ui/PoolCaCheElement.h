#pragma once
// A piece that a pool issues and takes back. Piece classes override InPool to reset
// themselves and then call this base behaviour.
#include "engine/core/Component.h"
#include "src/ui/IPoolCaCheElement.h"

namespace VexoTool::Utils {

class PoolCaCheElement : public engine::Component, public IPoolCaCheElement {
public:
    PoolCaCheElement() = default;
    PoolCaCheElement(const PoolCaCheElement& other);

    void InPool(float delayTime) override;
    void OutPool(PoolCaCheObj* poolCache) override;

    PoolCaCheObj* poolCache = nullptr;  // the pool that issued the piece, or none
    bool isInPoo = true;                // idle (or not yet issued)
};

}  // namespace VexoTool::Utils
