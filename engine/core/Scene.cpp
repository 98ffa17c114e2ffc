#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/platform/PersistentStorage.h"

namespace engine {

Scene::~Scene() {
    for (auto& r : roots_)
        r->scene_ = nullptr;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

GameObject* Scene::Find(std::string_view name) const {
    for (auto& r : roots_) {
        if (r->name() == name) return r.get();
        if (auto* f = r->Find(name)) return f;
    }
    return nullptr;
}

void Scene::AddRoot(std::shared_ptr<GameObject> root, int index) {
    if (root->activeInHierarchy_) SceneManager::MarkTreeChanged();
    root->scene_ = this;
    root->parent_ = nullptr;
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(std::move(root));
    else
        roots_.insert(roots_.begin() + index, std::move(root));
}

std::shared_ptr<GameObject> Scene::RemoveRoot(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == root; });
    if (it == roots_.end()) return nullptr;
    if (root->activeInHierarchy_) SceneManager::MarkTreeChanged();
    auto keep = *it;
    roots_.erase(it);
    keep->scene_ = nullptr;
    return keep;
}

int Scene::IndexOf(const GameObject* root) const {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == root) return static_cast<int>(i);
    return -1;
}

SceneManager& SceneManager::Instance() {
    static SceneManager instance;
    return instance;
}

SceneManager::SceneManager() {
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
    persistent_ = scenes_.back().get();
    scenes_.push_back(std::make_unique<Scene>("Main"));
    active_ = scenes_.back().get();
}

Scene& SceneManager::CreateScene(std::string name) {
    loopDirty_ = true;
    scenes_.push_back(std::make_unique<Scene>(std::move(name)));
    return *scenes_.back();
}

void SceneManager::SetActiveScene(Scene& scene) {
    active_ = &scene;
}

void SceneManager::UnloadScene(Scene& scene) {
    if (&scene == persistent_) return;
    auto roots = scene.roots_;
    for (auto& r : roots)
        GameObject::Destroy(r.get());
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return;
    std::unique_ptr<Scene> dead = std::move(*it);
    scenes_.erase(it);
    loopDirty_ = true;
    if (active_ == dead.get()) {
        active_ = nullptr;
        for (auto& s : scenes_)
            if (s.get() != persistent_) {
                active_ = s.get();
                break;
            }
        if (active_ == nullptr) {
            scenes_.push_back(std::make_unique<Scene>("Main"));
            active_ = scenes_.back().get();
        }
    }
}

Scene& SceneManager::LoadScene(std::string name, const std::function<void(Scene&)>& build) {
    Scene* previous = active_;
    Scene& scene = CreateScene(std::move(name));
    active_ = &scene;
    if (build) build(scene);
    if (previous != nullptr && previous != &scene) UnloadScene(*previous);
    active_ = &scene;
    return scene;
}

Scene* SceneManager::FindScene(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        out.push_back(s.get());
    return out;
}

namespace {
// Every enabled component of the active objects (broadcasts).
void CollectTree(const GameObject& obj, std::vector<std::weak_ptr<Component>>& out) {
    if (!obj.activeInHierarchy()) return;
    for (auto& c : obj.components())
        if (c->enabled()) out.push_back(c);
    for (auto& ch : obj.children())
        CollectTree(*ch, out);
}

template <class F>
void ForEachIn(const std::vector<std::weak_ptr<Component>>& list, F&& f) {
    for (auto& weak : list) {
        auto c = weak.lock();
        if (c && c->isActiveAndEnabled()) f(*c);
    }
}
}  // namespace

// One walk per frame fills both passes: the update list (components overriding Start or Update,
// or not started yet) and the late-update list. Most of a screen (pictures, texts, panels) has
// neither; a subtree that gave nothing is passed over until something comes on in it.
void SceneManager::CollectLoop(GameObject& obj, std::vector<LoopEntry>& update,
                               std::vector<LoopEntry>& late) {
    if (!obj.activeInHierarchy_ || obj.loopFree_) return;
    const size_t before = update.size() + late.size();
    for (auto& c : obj.components_) {
        if (!c->enabled()) continue;
        const unsigned hooks = c->LoopHooks();
        if ((hooks & (Component::kHookUpdate | Component::kHookStart)) != 0 || !c->started())
            update.push_back({c, c.get()});
        if ((hooks & Component::kHookLateUpdate) != 0) late.push_back({c, c.get()});
    }
    for (auto& ch : obj.children_)
        CollectLoop(*ch, update, late);
    obj.loopFree_ = update.size() + late.size() == before;
}

// A shared count taken per component per frame would cost two atomic operations each (the game
// has worker threads); a liveness check and the raw pointer cost none.
template <class F>
void SceneManager::RunPass(const std::vector<LoopEntry>& list, F&& f) {
    // Left the same way however the pass ends, a hook that throws included.
    struct Depth {
        SceneManager& self;
        explicit Depth(SceneManager& s) : self(s) { ++self.passDepth_; }
        ~Depth() {
            if (--self.passDepth_ > 0) return;
            self.parkedComponents_.clear();
            self.parkedObjects_.clear();
        }
    } depth{*this};
    for (const LoopEntry& e : list) {
        if (e.life.expired()) continue;
        if (e.component->isActiveAndEnabled()) f(*e.component);
    }
}

bool SceneManager::Park(std::shared_ptr<Component>& component) {
    SceneManager& self = Instance();
    if (self.passDepth_ == 0) return false;
    self.parkedComponents_.push_back(std::move(component));
    return true;
}

bool SceneManager::Park(std::shared_ptr<GameObject>& object) {
    SceneManager& self = Instance();
    if (self.passDepth_ == 0) return false;
    self.parkedObjects_.push_back(std::move(object));
    return true;
}

void SceneManager::CollectActive(std::vector<std::weak_ptr<Component>>& out) {
    out.clear();
    for (auto& s : scenes_)
        for (auto& r : s->roots_)
            CollectTree(*r, out);
}

template <class F>
void SceneManager::ForEachActive(F&& f) {
    // A snapshot: components added while it runs wait for the next one; removed ones are skipped.
    std::vector<std::weak_ptr<Component>> list;
    list.swap(snapshot_);
    CollectActive(list);
    ForEachIn(list, f);
    list.swap(snapshot_);
}

void SceneManager::Update() {
    // The walk is redone only when something came on or moved in the tree since the last one;
    // the lists it keeps are what a fresh walk would find, plus entries that went off since,
    // which are skipped. The update list is swapped out while it runs, so a nested
    // call walks afresh into its own.
    std::vector<LoopEntry> list;
    const bool nested = updating_;
    if (!nested) list.swap(loopList_);
    if (loopDirty_ || nested) {
        if (!nested) loopDirty_ = false;
        list.clear();
        lateList_.clear();
        for (auto& s : scenes_)
            for (auto& r : s->roots_)
                CollectLoop(*r, list, lateList_);
    }
    updating_ = true;
    RunPass(list, [this](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            // Started without an update hook: the next walk leaves it out.
            if ((c.LoopHooks() & (Component::kHookUpdate | Component::kHookStart)) == 0) loopDirty_ = true;
            c.Start();
            if (!c.isActiveAndEnabled()) return;
        }
        if ((c.LoopHooks() & Component::kHookUpdate) != 0) c.Update();
    });
    updating_ = nested;
    if (!nested) list.swap(loopList_);
}

// The late pass runs the list of this frame's update walk: components that became active during
// the update join it next frame.
void SceneManager::LateUpdate() {
    std::vector<LoopEntry> list;
    list.swap(lateList_);
    RunPass(list, [](Component& c) {
        if (c.started_) c.LateUpdate();
    });
    list.swap(lateList_);
}

void SceneManager::FlushDestroyed() {
    // Destroy hooks may destroy more; loop until quiet.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

void SceneManager::BroadcastApplicationPause(bool paused) {
    ForEachActive([paused](Component& c) { c.OnApplicationPause(paused); });
    // What the notice saved must be durable now: a paused or quitting program may not get
    // another frame.
    PersistentStorage::CommitIfRequested();
}

void SceneManager::BroadcastApplicationQuit() {
    ForEachActive([](Component& c) { c.OnApplicationQuit(); });
    PersistentStorage::CommitIfRequested();
}

void SceneManager::Reset() {
    for (auto& s : scenes_) {
        auto roots = s->roots_;
        for (auto& r : roots)
            GameObject::Destroy(r.get());
    }
    FlushDestroyed();
    loopDirty_ = true;
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
    persistent_ = scenes_.back().get();
    scenes_.push_back(std::make_unique<Scene>("Main"));
    active_ = scenes_.back().get();
}

}  // namespace engine
