/*
 * Hands out pooled pieces and takes them back. Issue reuses the oldest living idle copy or
 * instantiates the template, places and activates it, then calls OutPool, which records this pool
 * in the piece. The piece's InPool later leads to Push, and TakeBack, at once or after a delay,
 * hides the piece and appends it to the idle list, or destroys it when the list is full. An issued
 * piece is not in the list, so the pool does not track it until it returns.
 */
#include "src/ui/PoolCache.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "engine/time/Routine.h"
#include "src/ui/ExtensionTool.h"

namespace VexoTool::Utils {

using engine::GameObject;

PoolElement* PoolCache::Get(engine::RectTransform* parentTran) {
    return Issue(parentTran, nullptr, false);
}

PoolElement* PoolCache::Get(engine::Vector3 position, engine::RectTransform* parentTran, bool isLocalPos) {
    return Issue(parentTran, &position, isLocalPos);
}

PoolElement* PoolCache::Issue(engine::RectTransform* parentTran, const engine::Vector3* position,
                              bool isLocalPos) {
    GameObject* parent = parentTran ? parentTran->gameObject() : nullptr;
    tempMono = nullptr;
    tempObj = nullptr;
    // Idle copies can die with a parent that was destroyed; skip those.
    while (!poolComponentList.empty() && tempMono == nullptr) {
        auto piece = poolComponentList.front().lock();
        // The entry leaves the list before it is checked, so dead ones are dropped on the way:
        // from [dead, A, B] this issues A and leaves [B].
        poolComponentList.erase(poolComponentList.begin());
        if (piece && piece->IsAlive()) tempMono = piece.get();
    }
    if (tempMono == nullptr) {
        if (prefab == nullptr) {
            engine::Log::Error("pool has no template: " + componentName);
            return nullptr;
        }
        // Built inactive so the piece's own start-up runs only once it is placed.
        bool wasActive = prefab->activeSelf();
        prefab->SetActive(false);
        tempObj = GameObject::Instantiate(*prefab, parent);
        prefab->SetActive(wasActive);
        tempMono = dynamic_cast<PoolElement*>(tempObj->GetComponent(componentName));
        if (tempMono == nullptr) {
            engine::Log::Error("pool template has no piece component " + componentName + ": " +
                               prefab->name());
            GameObject::Destroy(tempObj);
            tempObj = nullptr;
            return nullptr;
        }
    } else {
        tempObj = tempMono->gameObject();
        tempObj->SetParent(parent, true);
    }
    if (position != nullptr) {
        if (isLocalPos)
            tempObj->transform().SetLocalPosition(*position);
        else
            tempObj->transform().SetPosition(*position);
    }
    tempObj->SetActive(true);
    // Comes last, so an OutPool override finds the piece already placed and active.
    tempMono->OutPool(this);
    return tempMono;
}

void PoolCache::Push(PoolElement* mono, float delaytime) {
    if (mono == nullptr) return;
    // A weak reference, so a waiting return does not keep a destroyed piece in memory.
    auto weak = std::weak_ptr<PoolElement>(std::static_pointer_cast<PoolElement>(mono->shared_from_this()));
    if (delaytime > 0.f) {
        // Everything is passed as a parameter because a coroutine copies its parameters into its
        // frame, while captures would die with this lambda when Push returns.
        auto later = [](PoolCache* self, std::weak_ptr<PoolElement> piece, float delay) -> engine::Routine {
            co_await engine::WaitSeconds(delay);
            try {
                self->TakeBack(piece);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("pool return failed: ") + e.what());
            }
        };
        engine::StartRoutine(this, later(this, weak, delaytime));
        return;
    }
    TakeBack(weak);
}

bool PoolCache::Holds(const PoolElement* mono) const {
    return std::any_of(poolComponentList.begin(), poolComponentList.end(),
                       [mono](const auto& w) { return w.lock().get() == mono; });
}

void PoolCache::TakeBack(const std::weak_ptr<PoolElement>& weak) {
    auto mono = weak.lock();
    if (!mono || !mono->IsAlive()) return;
    GameObject* obj = mono->gameObject();
    // A piece already idle is only hidden again; a second entry would let two Issue calls hand out
    // the same object.
    if (Holds(mono.get())) {
        obj->SetActive(false);
        return;
    }
#ifdef ZR_NO_POOLING
    // Sanitizer builds: every return destroys, so a stale pointer to a returned piece is caught.
    GameObject::Destroy(obj);
#else
    // With poolMaxCount 2 and two entries listed, a third return is destroyed; with 0, every
    // return is.
    if (static_cast<int>(poolComponentList.size()) >= poolMaxCount) {
        GameObject::Destroy(obj);
        return;
    }
    obj->SetActive(false);
    poolComponentList.push_back(weak);
#endif
}

void PoolCache::Count() {
    ExtensionTool::ELog(std::to_string(poolComponentList.size()));
}

// Leaves out expired entries, whereas Count logs the raw list size with them included.
int PoolCache::IdleCount() const {
    return static_cast<int>(std::count_if(poolComponentList.begin(), poolComponentList.end(),
                                          [](const auto& w) { return !w.expired(); }));
}

// The copied list still refers to the original pool's idle pieces; clearing it keeps two pools
// from issuing the same one.
void PoolCache::OnCloned(const engine::CloneMap& map) {
    prefab = engine::Remap(map, prefab);
    poolComponentList.clear();
    tempMono = nullptr;
    tempObj = nullptr;
}

}  // namespace VexoTool::Utils
