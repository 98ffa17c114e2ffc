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

namespace {
// Past this many places to patch in one frame, one walk costs less.
constexpr size_t kMaxPatches = 16;

bool Listed(const Component& c, unsigned hooks) {
    return (hooks & (Component::kHookUpdate | Component::kHookStart)) != 0 || !c.started();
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
        if (Listed(*c, hooks)) update.push_back({c, c.get(), hooks});
        if ((hooks & Component::kHookLateUpdate) != 0) late.push_back({c, c.get(), hooks});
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
        if (e.component->isActiveAndEnabled()) f(*e.component, e.hooks);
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

void SceneManager::NoteCameOn(GameObject& object) {
    SceneManager& self = Instance();
    if (self.loopDirty_) return;
    if (object.loopNoted_) return;
    std::weak_ptr<GameObject> place = object.weak_from_this();
    if (place.expired() || self.cameOn_.size() >= kMaxPatches) {
        self.ForgetNoted();
        self.loopDirty_ = true;
        return;
    }
    object.loopNoted_ = true;
    self.cameOn_.push_back(std::move(place));
}

void SceneManager::ForgetNoted() {
    for (auto& weak : cameOn_)
        if (auto x = weak.lock()) x->loopNoted_ = false;
    cameOn_.clear();
}

std::pair<size_t, size_t> SceneManager::RootPlace(const GameObject* root) const {
    for (size_t s = 0; s < scenes_.size(); ++s)
        if (scenes_[s].get() == root->scene_) {
            const int index = scenes_[s]->IndexOf(root);
            if (index >= 0) return {s, static_cast<size_t>(index)};
        }
    return {scenes_.size(), 0};
}

bool SceneManager::WalkedBefore(const GameObject* a, const GameObject* x) const {
    // The paths from each up to its root, compared from the root down to where they part.
    pathA_.clear();
    for (const GameObject* o = a; o != nullptr; o = o->parent_)
        pathA_.push_back(o);
    if (pathX_.empty() || pathX_.front() != x) {
        pathX_.clear();
        for (const GameObject* o = x; o != nullptr; o = o->parent_)
            pathX_.push_back(o);
    }
    if (pathA_.back() != pathX_.back()) return RootPlace(pathA_.back()) < RootPlace(pathX_.back());
    size_t i = pathA_.size() - 1, j = pathX_.size() - 1;
    while (i > 0 && j > 0 && pathA_[i - 1] == pathX_[j - 1]) {
        --i;
        --j;
    }
    if (i == 0) return true;   // an ancestor: its components come before its children's
    if (j == 0) return false;  // inside x
    const GameObject* ca = pathA_[i - 1];
    const GameObject* cx = pathX_[j - 1];
    for (const auto& ch : pathA_[i]->children_) {
        if (ch.get() == ca) return true;
        if (ch.get() == cx) return false;
    }
    return false;
}

// What a fresh walk would find now is the kept lists without what left them since, plus the
// components of the objects noted, each object in its place of the hierarchy's order. Entries
// kept are in that order: an active subtree that moves has the tree walked again, and an entry
// that went off with its object and came back is on a noted object, so it is listed afresh.
void SceneManager::PatchLoop(std::vector<LoopEntry>& update) {
    auto drop = [](const LoopEntry& e) {
        return e.life.expired() || !e.component->isActiveAndEnabled() || e.component->gameObject_->loopNoted_;
    };
    std::erase_if(update, [&](const LoopEntry& e) { return drop(e) || !Listed(*e.component, e.hooks); });
    std::erase_if(lateList_, drop);
    std::vector<std::weak_ptr<GameObject>> noted;
    noted.swap(cameOn_);
    for (auto& weak : noted)
        if (auto x = weak.lock()) x->loopNoted_ = false;
    std::vector<LoopEntry> update2, late2;
    for (auto& weak : noted) {
        std::shared_ptr<GameObject> x = weak.lock();
        if (!x || !x->activeInHierarchy_) continue;
        update2.clear();
        late2.clear();
        for (auto& c : x->components_) {
            if (!c->enabled()) continue;
            const unsigned hooks = c->LoopHooks();
            if (Listed(*c, hooks)) update2.push_back({c, c.get(), hooks});
            if ((hooks & Component::kHookLateUpdate) != 0) late2.push_back({c, c.get(), hooks});
        }
        pathX_.clear();
        auto before = [&](const LoopEntry& e) { return WalkedBefore(e.component->gameObject_, x.get()); };
        if (!update2.empty())
            update.insert(std::partition_point(update.begin(), update.end(), before), update2.begin(),
                          update2.end());
        if (!late2.empty())
            lateList_.insert(std::partition_point(lateList_.begin(), lateList_.end(), before), late2.begin(),
                             late2.end());
    }
    pathX_.clear();
    loopShrank_ = false;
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
    // The walk is redone only when something moved in the tree since the last one; what came on
    // is patched in where it came on. The lists kept are what a fresh walk would find, plus
    // entries that went off since, which are skipped. The update list is swapped out while it runs, so a
    // nested call walks afresh into its own.
    std::vector<LoopEntry> list;
    const bool nested = updating_;
    if (!nested) list.swap(loopList_);
    if (loopDirty_ || nested) {
        if (!nested) {
            loopDirty_ = false;
            ForgetNoted();
            loopShrank_ = false;
        }
        list.clear();
        lateList_.clear();
        for (auto& s : scenes_)
            for (auto& r : s->roots_)
                CollectLoop(*r, list, lateList_);
    } else if (loopShrank_ || !cameOn_.empty()) {
        PatchLoop(list);
    }
    updating_ = true;
    RunPass(list, [this](Component& c, unsigned hooks) {
        if (!c.started_) {
            c.started_ = true;
            // Started without an update hook: the next frame leaves it out.
            if ((hooks & (Component::kHookUpdate | Component::kHookStart)) == 0) loopShrank_ = true;
            c.Start();
            if (!c.isActiveAndEnabled()) return;
        }
        if ((hooks & Component::kHookUpdate) != 0) c.Update();
    });
    updating_ = nested;
    if (!nested) list.swap(loopList_);
}

// The late pass runs the list of this frame's update walk: components that became active during
// the update join it next frame.
void SceneManager::LateUpdate() {
    std::vector<LoopEntry> list;
    list.swap(lateList_);
    RunPass(list, [](Component& c, unsigned) {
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
    ForgetNoted();
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
    persistent_ = scenes_.back().get();
    scenes_.push_back(std::make_unique<Scene>("Main"));
    active_ = scenes_.back().get();
}

}  // namespace engine
