#pragma once
// A node of the scene tree: a name, an active flag, a rect transform, ordered children
// (sibling order is draw order) and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/RectTransform.h"

namespace engine {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // A new active object: a child of `parent`, or a root of the active scene when none.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Copies the object, its descendants and their components; the copy gets `parent`
    // (or the active scene as a root). Awake/OnEnable of the copy run after the whole tree exists.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Marks the object and its descendants destroyed now (OnDisable, OnDestroy) and
    // removes them from the tree at the end of the frame.
    static void Destroy(GameObject* object);
    // Destroys and removes at once.
    static void DestroyImmediate(GameObject* object);
    // Keeps a root object alive when the scene changes.
    static void DontDestroyOnLoad(GameObject* object);

    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Own flag, and whether this and every ancestor are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }
    // One-shot notice for a watcher (tweens asleep on a hidden object): a marked object calls the
    // hook once when it comes on, is destroyed or is freed, and drops the mark.
    using WatchHook = void (*)(GameObject& object);
    static void SetWatchHook(WatchHook hook) { watchHook_ = hook; }
    void SetWatched(bool watched) { watched_ = watched; }
    bool watched() const { return watched_; }

    // Physics layer name ("Bubble", "TopWall" …); empty is the default layer.
    const std::string& layer() const { return layer_; }
    void SetLayer(std::string layer) {
        layer_ = std::move(layer);
        ++layerVersion_;
    }
    // Counts layer changes, so the physics sync need not compare names each pass.
    unsigned layerVersion() const { return layerVersion_; }

    RectTransform& transform() { return transform_; }
    const RectTransform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const { return children_.at(static_cast<size_t>(index)).get(); }
    // Re-parents; with `worldPositionStays` the world position, rotation and scale are kept.
    // A null parent makes it a root of the active scene.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    // First direct child with the name, or null.
    GameObject* FindChild(std::string_view name) const;
    // Descendant by slash path ("Panel/btn_Close") or, without slashes, depth-first by name.
    GameObject* Find(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;
    Scene* scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (auto& ch : children_)
            ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    // By class name without namespace, exactly.
    Component* GetComponent(std::string_view typeName) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // Removes at once (OnDisable, OnDestroy).
    void RemoveComponent(Component* component);

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend class RectTransform;
    friend class ComponentRegistry;

    void Attach(std::shared_ptr<Component> component);
    void RefreshActive(bool parentActive);
    void MarkDestroyed();
    static std::shared_ptr<GameObject> CloneTree(const GameObject& original, CloneMap& map);
    static void ActivateComponent(Component& c);
    static void DeactivateComponent(Component& c);
    std::shared_ptr<GameObject> DetachFromParent();
    // Something the frame walk lists may have come on here: this object and every ancestor may
    // hold it now, and the next frame's lists must take it in.
    void LoopEntriesMayHaveAppeared();
    void NotifyWatcher() {
        if (!watched_) return;
        watched_ = false;
        if (watchHook_ != nullptr) watchHook_(*this);
    }

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool watched_ = false;
    static inline WatchHook watchHook_ = nullptr;
    // The last frame walk found nothing to list in this subtree, and nothing came on since.
    bool loopFree_ = false;
    // Waits in the scene manager's notes for its components to be listed.
    bool loopNoted_ = false;
    std::string layer_;
    unsigned layerVersion_ = 0;
    RectTransform transform_{this};
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine
