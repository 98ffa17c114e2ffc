/*
 * Builds, copies, moves and destroys the nodes of the scene tree, and sends component hooks as
 * nodes go on and off. A parent or scene owns its nodes through shared pointers, while the links
 * back up are plain pointers. Changes of active state go through RefreshActive, which walks down
 * the tree and calls ActivateComponent or DeactivateComponent. Destruction first marks the
 * subtree, running its hooks in place, then detaches it and leaves the release of memory to the
 * scene manager where pointers may still be in use.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Children and components may be held elsewhere and outlive this object, so their plain pointers
// back to it are cleared.
GameObject::~GameObject() {
    NotifyWatcher();
    for (auto& c : components_)
        c->gameObject_ = nullptr;
    for (auto& ch : children_)
        ch->parent_ = nullptr;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto obj = std::make_shared<GameObject>(std::move(name));
    GameObject* raw = obj.get();
    if (parent != nullptr) {
        raw->parent_ = parent;
        // No hooks are needed here: the new object has no components yet, so copying the parent's
        // state is enough.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        SceneManager::Instance().activeScene().AddRoot(std::move(obj));
    }
    return raw;
}

// Copies one node and recurses, recording each original and its copy in `map`. No Awake or
// OnEnable is sent here; Instantiate does that once the tree is complete.
std::shared_ptr<GameObject> GameObject::CloneTree(const GameObject& original, CloneMap& map) {
    auto copy = std::make_shared<GameObject>(original.name_);
    map[&original] = copy.get();
    copy->activeSelf_ = original.activeSelf_;
    // Starting inactive lets RefreshActive see a change later and run the hooks.
    copy->activeInHierarchy_ = false;
    copy->layer_ = original.layer_;
    copy->transform_.anchorMin = original.transform_.anchorMin;
    copy->transform_.anchorMax = original.transform_.anchorMax;
    copy->transform_.pivot = original.transform_.pivot;
    copy->transform_.sizeDelta = original.transform_.sizeDelta;
    copy->transform_.anchored_ = original.transform_.anchored_;
    copy->transform_.localScale = original.transform_.localScale;
    copy->transform_.localRotationZ = original.transform_.localRotationZ;
    for (auto& c : original.components_) {
        auto cc = c->Clone();
        cc->gameObject_ = copy.get();
        // The copy has its own life cycle, so it gets Awake and OnEnable even if the original
        // already had them.
        cc->awoken_ = cc->started_ = cc->enableNotified_ = cc->destroyed_ = false;
        copy->components_.push_back(std::move(cc));
    }
    for (auto& ch : original.children_) {
        if (ch->destroyed_) continue;
        auto cch = CloneTree(*ch, map);
        cch->parent_ = copy.get();
        copy->children_.push_back(std::move(cch));
    }
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    auto copy = CloneTree(original, map);
    copy->name_ = original.name_ + "(Clone)";
    GameObject* raw = copy.get();
    // References are re-pointed after all copies exist and before RefreshActive, so Awake already
    // sees the copied objects.
    for (auto& [from, to] : map)
        for (auto& c : to->components_)
            c->OnCloned(map);
    bool parentActive = true;
    if (parent != nullptr) {
        raw->parent_ = parent;
        parentActive = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(copy));
    } else {
        SceneManager::Instance().activeScene().AddRoot(std::move(copy));
    }
    raw->RefreshActive(parentActive);
    return raw;
}

// Awake runs once, even for a disabled component. The conditions for OnEnable are tested after it,
// because Awake may disable or remove the component or switch its object off.
void GameObject::ActivateComponent(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.enabled_ && !c.enableNotified_ && !c.destroyed_ && c.gameObject_ &&
        c.gameObject_->activeInHierarchy_) {
        // Set before the hook, so a nested activation from inside OnEnable does not send it twice.
        c.enableNotified_ = true;
        c.OnEnable();
    }
}

void GameObject::DeactivateComponent(Component& c) {
    if (c.enableNotified_) {
        c.enableNotified_ = false;
        c.OnDisable();
    }
}

// The owner is set before the hooks run, so Awake can use gameObject(). On an inactive object the
// hooks wait for RefreshActive.
void GameObject::Attach(std::shared_ptr<Component> component) {
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && !destroyed_) {
        LoopEntriesMayHaveAppeared();
        ActivateComponent(ref);
    }
}

void GameObject::LoopEntriesMayHaveAppeared() {
    // Up to the root every time: an ancestor may have been walked while this part was off.
    for (GameObject* o = this; o != nullptr; o = o->parent_)
        o->loopFree_ = false;
    SceneManager::NoteCameOn(*this);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyed_;
    // An unchanged state ends the walk. For example, SetActive(false) under an inactive parent
    // computes false, which is already the state, so no hook runs below.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) NotifyWatcher();
    // Only components the frame walk lists make it walk again, and only when they come on: the
    // kept lists skip what went off, so they still match a fresh walk. Children answer for
    // themselves.
    for (auto& c : components_)
        if (now && c->enabled_ && c->WantsLoop()) {
            LoopEntriesMayHaveAppeared();
            break;
        }
    // Copies: hooks may add or remove components and children while we walk.
    auto components = components_;
    for (auto& c : components) {
        // A hook that ran earlier in this loop may have removed this component, which clears its
        // owner.
        if (c->gameObject_ != this) continue;
        if (now) {
            ActivateComponent(*c);
        } else {
            // Raised for disabled components too, before OnDisable, so routines tied to the old
            // epoch end.
            ++c->lifeEpoch_;
            DeactivateComponent(*c);
        }
    }
    // Children are given the member and not `now`, because a component hook above may have
    // switched this object again.
    auto children = children_;
    for (auto& ch : children)
        if (ch->parent_ == this) ch->RefreshActive(activeInHierarchy_);
}

// The own flag is stored even under an inactive parent, and takes effect when that parent comes
// on.
void GameObject::SetActive(bool active) {
    if (destroyed_) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::MarkDestroyed() {
    if (destroyed_) return;
    RefreshActive(false);  // OnDisable down the tree while it is still whole
    destroyed_ = true;
    activeInHierarchy_ = false;
    NotifyWatcher();
    // Children go first, so their OnDestroy runs before that of this object's components.
    auto children = children_;
    for (auto& ch : children)
        ch->MarkDestroyed();
    auto components = components_;
    for (auto& c : components) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        ++c->lifeEpoch_;
        // A component that never had Awake gets no OnDestroy either.
        if (c->awoken_) c->OnDestroy();
    }
}

// Takes the node out of its parent or scene and returns the owning pointer. The caller must hold
// on to it, since erasing the list entry may drop the last other reference.
std::shared_ptr<GameObject> GameObject::DetachFromParent() {
    std::shared_ptr<GameObject> self;
    // An active subtree leaving its place changes the walk's order; an inactive one is not walked.
    if (activeInHierarchy_) SceneManager::MarkTreeChanged();
    if (parent_ != nullptr) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
        if (it != sib.end()) {
            self = *it;
            sib.erase(it);
        }
        parent_ = nullptr;
    } else if (scene_ != nullptr) {
        self = scene_->RemoveRoot(this);
    }
    // Covers a node found in no list; it has to be owned by some shared pointer already.
    if (!self) self = shared_from_this();
    return self;
}

void GameObject::Destroy(GameObject* object) {
    if (object == nullptr || object->destroyed_) return;
    object->MarkDestroyed();
    // Kept alive until the end of the frame so pointers taken this frame stay valid.
    SceneManager::Instance().graveyard_.push_back(object->DetachFromParent());
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (object == nullptr) return;
    // The hooks run before detaching, so OnDisable and OnDestroy still find the object under its
    // parent.
    object->MarkDestroyed();
    auto keep = object->DetachFromParent();
    // Inside an update pass the memory goes when the pass ends (it may be the caller's own).
    if (!SceneManager::Park(keep)) keep.reset();
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr || object->destroyed_) return;
    if (object->parent_ != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects");
        return;
    }
    auto& persistent = SceneManager::Instance().persistentScene();
    // Already kept: detaching and adding again would only change its place among the roots.
    if (object->scene_ == &persistent) return;
    auto self = object->DetachFromParent();
    persistent.AddRoot(std::move(self));
}

// An object counts as its own child here. SetParent relies on that to refuse making an object its
// own parent.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = this; p != nullptr; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

// Only roots carry scene_, so the search climbs to the top first.
Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_)
        root = root->parent_;
    return root->scene_;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // With a null parent this returns only for an object that is already a root of some scene. One
    // with neither parent nor scene goes on and is added to the active scene.
    if (parent == parent_ && (parent != nullptr || scene_ != nullptr)) return;
    if (parent != nullptr && parent->IsChildOf(this)) {
        Log::Error("SetParent: '" + name_ + "' cannot become a child of its own descendant");
        return;
    }
    // Read before detaching, because world values depend on the current chain of parents.
    Vector3 worldPos = transform_.position();
    float worldRot = transform_.rotationZ();
    Vector3 worldScale = transform_.lossyScale();
    auto self = DetachFromParent();
    if (parent != nullptr) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
        if (activeInHierarchy_) LoopEntriesMayHaveAppeared();
    } else {
        SceneManager::Instance().activeScene().AddRoot(std::move(self));
    }
    if (worldPositionStays) {
        Vector3 ps = parent ? parent->transform_.lossyScale() : Vector3::One();
        // The local scale is the world scale over the parent's: 2 under a parent of 4 gives 0.5. A
        // parent scale of 0 keeps the world value, avoiding a division by zero.
        auto safeDiv = [](float a, float b) { return b == 0.f ? a : a / b; };
        transform_.localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                                 safeDiv(worldScale.z, ps.z)};
        transform_.SetRotationZ(worldRot);
        transform_.SetPosition(worldPos);
    }
    // Comes last, so hooks set off by the new parent's state see the final place and transform.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Gives -1 if the parent's list lacks the object, and 0 for an object with neither parent nor
// scene.
int GameObject::siblingIndex() const {
    if (parent_ != nullptr) {
        auto& sib = parent_->children_;
        for (size_t i = 0; i < sib.size(); ++i)
            if (sib[i].get() == this) return static_cast<int>(i);
        return -1;
    }
    return scene_ ? scene_->IndexOf(this) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<std::shared_ptr<GameObject>>* list = nullptr;
    if (parent_ != nullptr)
        list = &parent_->children_;
    else if (scene_ != nullptr)
        list = &scene_->roots_;
    if (list == nullptr) return;
    int cur = siblingIndex();
    if (cur < 0) return;
    // This extra reference keeps the object alive between erase and insert.
    auto self = (*list)[static_cast<size_t>(cur)];
    list->erase(list->begin() + cur);
    // Clamped after the erase, so the index is the final position. Moving A to 2 in A B C D leaves
    // B C D, then gives B C A D; an index of 99 becomes 3, the last place.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, std::move(self));
    if (activeInHierarchy_) SceneManager::MarkTreeChanged();
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (auto& ch : children_)
        if (ch->name_ == name) return ch.get();
    return nullptr;
}

// Without a slash, each child is tested and then searched before its next sibling, so a deep match
// under the first child wins over a later direct child. With slashes, each part must name a direct
// child: "Panel/btn_Close" finds Panel here, then btn_Close in it. A missing part gives null.
GameObject* GameObject::Find(std::string_view path) const {
    if (path.find('/') == std::string_view::npos) {
        for (auto& ch : children_) {
            if (ch->name_ == path) return ch.get();
            if (auto* found = ch->Find(path)) return found;
        }
        return nullptr;
    }
    const GameObject* cur = this;
    while (!path.empty() && cur != nullptr) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        cur = cur->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

// Compares the class's own short name, so the name of a base class does not find a derived
// component, unlike the template version.
Component* GameObject::GetComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->TypeName() == typeName) return c.get();
    return nullptr;
}

void GameObject::RemoveComponent(Component* component) {
    auto it =
        std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    // Holds the component through its hooks after it has left the list, where lookups no longer
    // find it.
    auto keep = *it;
    components_.erase(it);
    // No new walk: the kept update lists skip a destroyed component.
    ++keep->lifeEpoch_;
    DeactivateComponent(*keep);
    // Tested after OnDisable, so a component already marked destroyed does not get OnDestroy
    // again.
    if (!keep->destroyed_) {
        keep->destroyed_ = true;
        if (keep->awoken_) keep->OnDestroy();
    }
    // Cleared only after the hooks, which may still need the owner.
    keep->gameObject_ = nullptr;
    SceneManager::Park(keep);
}

}  // namespace engine
