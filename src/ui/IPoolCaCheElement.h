#pragma once

namespace VexoTool::Utils {

class PoolCaCheObj;

// What a pool needs of the pieces it issues.
class IPoolCaCheElement {
public:
    virtual ~IPoolCaCheElement() = default;
    // Returns the piece to its pool, at once or after `delayTime` seconds of scaled game time.
    virtual void InPool(float delayTime) = 0;
    // Called by the pool when it issues the piece.
    virtual void OutPool(PoolCaCheObj* poolCache) = 0;
};

}  // namespace VexoTool::Utils
