/*
 * Keeps a table of native classes by name and carries calls both ways. Towards the native side,
 * Bind looks up a class, its static methods hand out objects, and Call forwards to them by method
 * name. Back to the game, SendMessage queues a search for a named object on the main thread. The
 * mutex guards the table alone and is not held while a native method runs.
 */
#include "engine/native/NativeBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/time/MainThreadDispatcher.h"

namespace engine {

namespace {

// Searches depth first, a parent before its children and earlier siblings first. An inactive
// object ends the search of its whole branch, so nothing beneath it can match.
GameObject* FindActive(GameObject& root, std::string_view name) {
    if (!root.activeInHierarchy()) return nullptr;
    if (root.name() == name) return &root;
    for (int i = 0; i < root.childCount(); ++i)
        if (GameObject* hit = FindActive(*root.child(i), name)) return hit;
    return nullptr;
}

}  // namespace

NativeValue NativeClass::CallStatic(const std::string& method, const NativeArgs& args) const {
    // Calling an empty std::function would throw, so an unbound class is logged and yields
    // monostate.
    if (!statics_) {
        Log::Error("native class not available: " + name_ + " (" + method + ")");
        return {};
    }
    return statics_(method, args);
}

NativeBridge& NativeBridge::Instance() {
    static NativeBridge instance;
    return instance;
}

void NativeBridge::RegisterClass(std::string className, NativeClass::Statics statics) {
    std::lock_guard lock(mutex_);
    // Registering a name again replaces the earlier entry; classes bound before keep the function
    // they copied.
    classes_[std::move(className)] = std::move(statics);
}

void NativeBridge::UnregisterClass(std::string_view className) {
    std::lock_guard lock(mutex_);
    if (auto it = classes_.find(className); it != classes_.end()) classes_.erase(it);
}

NativeClass NativeBridge::Bind(std::string_view className) const {
    std::lock_guard lock(mutex_);
    auto it = classes_.find(className);
    if (it == classes_.end()) {
        Log::Error("native class not found: " + std::string(className));
        return NativeClass(std::string(className), {});
    }
    // Hands out a copy of the function, so it can be called after the lock is released. A static
    // method may therefore use the bridge itself without deadlocking on the non-recursive mutex.
    return NativeClass(it->first, it->second);
}

NativeValue NativeBridge::Call(const std::shared_ptr<NativeObject>& object, const std::string& method,
                               const NativeArgs& args) {
    if (!object) {
        Log::Error("native call on a missing instance: " + method);
        return {};
    }
    return object->Call(method, args);
}

void NativeBridge::SendMessage(std::string objectName, std::string method, std::string payload) {
    // The strings are moved into the task because it outlives this call. The search happens when
    // the task runs, so the object must be active then, not at the time of sending.
    MainThreadDispatcher::Instance().Post(
        [objectName = std::move(objectName), method = std::move(method), payload = std::move(payload)] {
            for (Scene* scene : SceneManager::Instance().loadedScenes()) {
                for (const auto& root : scene->roots()) {
                    GameObject* target = FindActive(*root, objectName);
                    if (target == nullptr) continue;
                    for (const auto& c : target->components())
                        if (auto* r = dynamic_cast<NativeMessageReceiver*>(c.get()))
                            r->OnNativeMessage(method, payload);
                    // The first match ends the search even if none of its components is a
                    // receiver; in that case the message is dropped without the warning below.
                    return;
                }
            }
            Log::Warning("native message for a missing object: " + objectName + "." + method);
        });
}

void NativeBridge::Reset() {
    std::lock_guard lock(mutex_);
    classes_.clear();
}

}  // namespace engine
