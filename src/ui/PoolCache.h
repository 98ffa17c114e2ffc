#pragma once
// One pool per kind of piece: a template and the idle copies, oldest first.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "src/ui/PoolElement.h"

namespace VexoTool::Utils {

class PoolCache : public engine::Cloneable<PoolCache> {
public:
    int poolMaxCount = 0;                  // most idle copies kept
    std::string componentName;             // class name of the piece component on the template
    engine::GameObject* prefab = nullptr;  // the template
    // Idle copies, oldest first; weak, because a parent may take an idle copy down with it.
    std::vector<std::weak_ptr<PoolElement>> poolComponentList;
    PoolElement* tempMono = nullptr;
    engine::GameObject* tempObj = nullptr;

    // Issues a piece under `parentTran`; none when the issued piece is not a T.
    template <class T>
    T* Get(engine::RectTransform* parentTran) {
        return dynamic_cast<T*>(Get(parentTran));
    }
    // The same, then sets the local position (isLocalPos) or the world position, before OutPool.
    template <class T>
    T* Get(engine::Vector3 position, engine::RectTransform* parentTran, bool isLocalPos) {
        return dynamic_cast<T*>(Get(position, parentTran, isLocalPos));
    }
    template <class T>
    void Push(T* mono, float delaytime) {
        Push(static_cast<PoolElement*>(mono), delaytime);
    }

    virtual PoolElement* Get(engine::RectTransform* parentTran);
    virtual PoolElement* Get(engine::Vector3 position, engine::RectTransform* parentTran, bool isLocalPos);
    virtual void Push(PoolElement* mono, float delaytime);

    // Logs the number of idle copies as an error line.
    void Count();
    engine::GameObject* GetPrefab() const { return prefab; }
    const std::vector<std::weak_ptr<PoolElement>>& Pool() const { return poolComponentList; }
    // Idle copies still alive (for checks and tests).
    int IdleCount() const;

    void OnCloned(const engine::CloneMap& map) override;

private:
    PoolElement* Issue(engine::RectTransform* parentTran, const engine::Vector3* position, bool isLocalPos);
    void TakeBack(const std::weak_ptr<PoolElement>& mono);
    bool Holds(const PoolElement* mono) const;
};

}  // namespace VexoTool::Utils
