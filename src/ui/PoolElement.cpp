#include "src/ui/PoolElement.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "src/ui/PoolCache.h"

namespace VexoTool::Utils {

// A copy of a piece is a fresh piece: not issued by any pool yet.
PoolElement::PoolElement(const PoolElement& other) : engine::Component(other) {}

void PoolElement::OutPool(PoolCache* pool) {
    if (!isInPool) engine::Log::Error("对象词有重复依赖-OutPool！");
    isInPool = false;
    poolCache = pool;
}

void PoolElement::InPool(float delayTime) {
    if (isInPool) {
        std::string templateName;
        if (poolCache != nullptr && poolCache->GetPrefab() != nullptr)
            templateName = poolCache->GetPrefab()->name();
        engine::Log::Error("对象词有重复依赖-InPool！" + templateName);
        return;
    }
    // Marked idle at once, so a delayed return cannot be made twice while the piece still plays.
    isInPool = true;
    if (poolCache != nullptr) poolCache->Push(this, delayTime);
}

}  // namespace VexoTool::Utils
