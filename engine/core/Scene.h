#pragma once
// Scenes hold root objects; the scene manager drives the per-frame hooks of every loaded scene.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    // First root with the name, or null.
    GameObject* FindRoot(std::string_view name) const;
    // Depth-first search of every root's tree.
    GameObject* Find(std::string_view name) const;

private:
    friend class GameObject;
    friend class SceneManager;
    void AddRoot(std::shared_ptr<GameObject> root, int index = -1);
    std::shared_ptr<GameObject> RemoveRoot(GameObject* root);
    int IndexOf(const GameObject* root) const;

    std::string name_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

class SceneManager {
public:
    static SceneManager& Instance();

    Scene& activeScene() { return *active_; }
    // Objects passed to DontDestroyOnLoad live here.
    Scene& persistentScene() { return *persistent_; }
    // Creates an empty loaded scene (not active).
    Scene& CreateScene(std::string name);
    void SetActiveScene(Scene& scene);
    // Destroys every root of the scene and drops it; the active scene falls back to the first loaded one.
    void UnloadScene(Scene& scene);
    // Loads `build` into a new scene, makes it active and unloads the previously active one.
    Scene& LoadScene(std::string name, const std::function<void(Scene&)>& build);
    Scene* FindScene(std::string_view name) const;
    std::vector<Scene*> loadedScenes() const;

    // Frame hooks, in hierarchy order over all loaded scenes (persistent objects first).
    void Update();
    void LateUpdate();
    // Frees objects destroyed during the frame.
    void FlushDestroyed();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // Drops every scene and object (tests start clean).
    void Reset();

private:
    SceneManager();
    void CollectActive(std::vector<std::weak_ptr<Component>>& out);
    template <class F>
    void ForEachActive(F&& f);
    // Anything that changes what the frame walk would find (objects, components, active and
    // enabled flags, order) calls this, so an unchanged tree is not walked again.
    static void MarkTreeChanged() { Instance().loopDirty_ = true; }
    // Something the walk lists came on in `object` (or below): the next frame patches the kept
    // lists there instead of walking everything again.
    static void NoteCameOn(GameObject& object);

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> graveyard_;
    // A listed component and its lifetime. The passes call through the raw pointer once the
    // lifetime says it lives: what would free it during a pass is parked until the pass is over.
    struct LoopEntry {
        std::weak_ptr<Component> life;
        Component* component = nullptr;
        unsigned hooks = 0;  // its class's LoopHooks()
    };
    template <class F>
    void RunPass(const std::vector<LoopEntry>& list, F&& f);
    // Keeps what RemoveComponent or DestroyImmediate let go of during a pass until it ends.
    static bool Park(std::shared_ptr<Component>& component);
    static bool Park(std::shared_ptr<GameObject>& object);
    static void CollectLoop(GameObject& obj, std::vector<LoopEntry>& update, std::vector<LoopEntry>& late);
    // Brings the kept lists to what a fresh walk would find now, from the objects noted since.
    void PatchLoop(std::vector<LoopEntry>& update);
    void ForgetNoted();
    // Whether the walk reaches `a` before `x`; neither lies inside the other's subtree.
    bool WalkedBefore(const GameObject* a, const GameObject* x) const;
    std::pair<size_t, size_t> RootPlace(const GameObject* root) const;

    std::vector<std::weak_ptr<Component>> snapshot_;
    std::vector<LoopEntry> loopList_;  // the last walk's update list
    std::vector<LoopEntry> lateList_;  // and its late-update list
    std::vector<std::shared_ptr<Component>> parkedComponents_;
    std::vector<std::shared_ptr<GameObject>> parkedObjects_;
    int passDepth_ = 0;
    bool loopDirty_ = true;
    // Since the last walk or patch: where things came on, and whether anything left the lists.
    std::vector<std::weak_ptr<GameObject>> cameOn_;
    bool loopShrank_ = false;
    mutable std::vector<const GameObject*> pathA_, pathX_;
    bool updating_ = false;  // inside Update's pass

    friend class GameObject;
    friend class Component;
    friend class Scene;
};

}  // namespace engine
