#pragma once

namespace VexoTool::Utils {

class PoolCache;

// What a pool needs of the pieces it issues.
class IPoolElement {
public:
    virtual ~IPoolElement() = default;
    // Returns the piece to its pool, at once or after `delayTime` seconds of scaled game time.
    virtual void InPool(float delayTime) = 0;
    // Called by the pool when it issues the piece.
    virtual void OutPool(PoolCache* poolCache) = 0;
};

}  // namespace VexoTool::Utils
