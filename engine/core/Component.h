#pragma once
// Behaviour attached to a GameObject. The hooks are called by the scene's frame loop
// in the order Awake → OnEnable → Start → Update/LateUpdate … → OnDisable → OnDestroy.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace engine {

class GameObject;
class RectTransform;
class Collider2D;

// Maps objects of a copied template onto their copies, so clones can re-point references.
using CloneMap = std::unordered_map<const GameObject*, GameObject*>;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component& other) : std::enable_shared_from_this<Component>(), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return gameObject_; }
    RectTransform& transform() const;
    // False once the owning object is destroyed (or the component removed).
    bool IsAlive() const { return gameObject_ != nullptr && !destroyed_; }

    bool enabled() const { return enabled_; }
    bool started() const { return started_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Class name without namespaces ("Bubble"), used to find components by name.
    std::string_view TypeName() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}

    // Copy for Instantiate. Derive through Cloneable<> to get it for free.
    virtual std::shared_ptr<Component> Clone() const = 0;

    // The per-frame hooks a class overrides, so the frame loop visits only the components that
    // do something there (most are pictures and texts). Cloneable<> answers from the type.
    enum LoopHook : unsigned { kHookStart = 1, kHookUpdate = 2, kHookLateUpdate = 4, kAllHooks = 7 };
    virtual unsigned LoopHooks() const { return kAllHooks; }
    // Whether the frame walk lists it when enabled on an active object.
    bool WantsLoop() const { return !started_ || LoopHooks() != 0; }
    // After a whole tree is copied: re-point references to objects inside the template.
    virtual void OnCloned(const CloneMap& /*map*/) {}

private:
    friend class GameObject;
    friend class SceneManager;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable sent without a matching OnDisable
    bool destroyed_ = false;
    mutable std::string typeName_;
    unsigned lifeEpoch_ = 0;  // bumped when the object goes inactive or is destroyed

public:
    // Changes whenever the owner stops being active or dies; routines started under one
    // epoch end when it changes.
    unsigned lifeEpoch() const { return lifeEpoch_; }
};

// CRTP helper: `class Bubble : public Cloneable<Bubble, BaseBubble>` gets Clone() by copy construction.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::shared_ptr<Component> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
    // A hook counts as overridden unless its member pointer still names Component's own.
    unsigned LoopHooks() const override {
        using Hook = void (Component::*)();
        constexpr unsigned hooks =
            (std::is_same_v<decltype(&Derived::Start), Hook> ? 0u : Component::kHookStart) |
            (std::is_same_v<decltype(&Derived::Update), Hook> ? 0u : Component::kHookUpdate) |
            (std::is_same_v<decltype(&Derived::LateUpdate), Hook> ? 0u : Component::kHookLateUpdate);
        return hooks;
    }
};

// Resolves a reference held by a clone: the copy of `original` when it was in the copied tree.
GameObject* Remap(const CloneMap& map, GameObject* original);

}  // namespace engine
