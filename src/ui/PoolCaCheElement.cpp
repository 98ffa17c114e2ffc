#include "src/ui/PoolCaCheElement.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "src/ui/PoolCaCheObj.h"

namespace VexoTool::Utils {

// A copy of a piece is a fresh piece: not issued by any pool yet.
PoolCaCheElement::PoolCaCheElement(const PoolCaCheElement& other) : engine::Component(other) {}

void PoolCaCheElement::OutPool(PoolCaCheObj* pool) {
    if (!isInPoo) engine::Log::Error("对象词有重复依赖-OutPool！");
    isInPoo = false;
    poolCache = pool;
}

void PoolCaCheElement::InPool(float delayTime) {
    if (isInPoo) {
        std::string templateName;
        if (poolCache != nullptr && poolCache->GetPrefab() != nullptr)
            templateName = poolCache->GetPrefab()->name();
        engine::Log::Error("对象词有重复依赖-InPool！" + templateName);
        return;
    }
    // Marked idle at once, so a delayed return cannot be made twice while the piece still plays.
    isInPoo = true;
    if (poolCache != nullptr) poolCache->Push(this, delayTime);
}

}  // namespace VexoTool::Utils
