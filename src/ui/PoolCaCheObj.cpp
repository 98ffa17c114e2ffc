/*
 * Issues pieces from a list of idle copies and builds a new one from the template when none is
 * usable. Get goes through Issue, which places and activates the piece and then tells it which
 * pool owns it. Push brings it back through TakeBack, at once or after a delay, where it is
 * switched off and listed or, when the list is full, destroyed. The list holds weak references, so
 * entries can go dead and are dropped as Issue meets them.
 */
#include "src/ui/PoolCaCheObj.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "engine/time/Routine.h"
#include "src/ui/ExtensionTool.h"

namespace VexoTool::Utils {

using engine::GameObject;

PoolCaCheElement* PoolCaCheObj::Get(engine::RectTransform* parentTran) {
    return Issue(parentTran, nullptr, false);
}

PoolCaCheElement* PoolCaCheObj::Get(engine::Vector3 position, engine::RectTransform* parentTran,
                                    bool isLocalPos) {
    return Issue(parentTran, &position, isLocalPos);
}

PoolCaCheElement* PoolCaCheObj::Issue(engine::RectTransform* parentTran, const engine::Vector3* position,
                                      bool isLocalPos) {
    GameObject* parent = parentTran ? parentTran->gameObject() : nullptr;
    tempMono = nullptr;
    tempObj = nullptr;
    // Idle copies can die with a parent that was destroyed; skip those.
    while (!poolComponetList.empty() && tempMono == nullptr) {
        auto piece = poolComponetList.front().lock();
        // The entry leaves the list whether it is usable or dead, so an issued piece is never
        // listed as idle by this pool.
        poolComponetList.erase(poolComponetList.begin());
        if (piece && piece->IsAlive()) tempMono = piece.get();
    }
    if (tempMono == nullptr) {
        if (prefab == nullptr) {
            engine::Log::Error("pool has no template: " + componetName);
            return nullptr;
        }
        // Built inactive so the piece's own start-up runs only once it is placed.
        bool wasActive = prefab->activeSelf();
        prefab->SetActive(false);
        tempObj = GameObject::Instantiate(*prefab, parent);
        // The template is shared, so its own flag is put back as soon as the copy exists.
        prefab->SetActive(wasActive);
        tempMono = dynamic_cast<PoolCaCheElement*>(tempObj->GetComponent(componetName));
        if (tempMono == nullptr) {
            engine::Log::Error("pool template has no piece component " + componetName + ": " +
                               prefab->name());
            // The unusable copy is already in the scene under the parent, so it has to be removed
            // before giving up.
            GameObject::Destroy(tempObj);
            tempObj = nullptr;
            return nullptr;
        }
    } else {
        tempObj = tempMono->gameObject();
        tempObj->SetParent(parent, true);
    }
    // Without a position the piece stays where parenting has left it.
    if (position != nullptr) {
        if (isLocalPos)
            tempObj->transform().SetLocalPosition(*position);
        else
            tempObj->transform().SetPosition(*position);
    }
    tempObj->SetActive(true);
    // Comes after activation, so code that runs on activation still sees the piece marked idle and
    // its previous pool.
    tempMono->OutPool(this);
    return tempMono;
}

void PoolCaCheObj::Push(PoolCaCheElement* mono, float delaytime) {
    if (mono == nullptr) return;
    // A weak reference lets the piece die during the delay without leaving a dangling pointer
    // behind.
    auto weak =
        std::weak_ptr<PoolCaCheElement>(std::static_pointer_cast<PoolCaCheElement>(mono->shared_from_this()));
    if (delaytime > 0.f) {
        auto later = [](PoolCaCheObj* self, std::weak_ptr<PoolCaCheElement> piece,
                        float delay) -> engine::Routine {
            // Until the wait ends the piece is not in the list, so Issue cannot hand it out while
            // it still plays.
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

// Expects a live piece: a null pointer would match any expired entry.
bool PoolCaCheObj::Holds(const PoolCaCheElement* mono) const {
    return std::any_of(poolComponetList.begin(), poolComponetList.end(),
                       [mono](const auto& w) { return w.lock().get() == mono; });
}

void PoolCaCheObj::TakeBack(const std::weak_ptr<PoolCaCheElement>& weak) {
    auto mono = weak.lock();
    if (!mono || !mono->IsAlive()) return;
    GameObject* obj = mono->gameObject();
    // A second entry for the same piece would let it be issued to two users, so a repeated return
    // only switches it off.
    if (Holds(mono.get())) {
        obj->SetActive(false);
        return;
    }
#ifdef ZR_NO_POOLING
    // Sanitizer builds: every return destroys, so a stale pointer to a returned piece is caught.
    GameObject::Destroy(obj);
#else
    // Dead entries still in the list count towards the limit too. With a limit of 0 every returned
    // piece is destroyed.
    if (static_cast<int>(poolComponetList.size()) >= poolMaxCount) {
        GameObject::Destroy(obj);
        return;
    }
    obj->SetActive(false);
    // Added at the back while Issue takes from the front, so the piece idle longest is reused
    // first.
    poolComponetList.push_back(weak);
#endif
}

void PoolCaCheObj::Count() {
    ExtensionTool::ELog(std::to_string(poolComponetList.size()));
}

int PoolCaCheObj::IdleCount() const {
    // Leaves out expired entries, so it can be lower than the number Count logs.
    return static_cast<int>(std::count_if(poolComponetList.begin(), poolComponetList.end(),
                                          [](const auto& w) { return !w.expired(); }));
}

void PoolCaCheObj::OnCloned(const engine::CloneMap& map) {
    prefab = engine::Remap(map, prefab);
    // The clone starts with no idle copies; sharing the original's would let both pools issue the
    // same piece.
    poolComponetList.clear();
    tempMono = nullptr;
    tempObj = nullptr;
}

}  // namespace VexoTool::Utils
