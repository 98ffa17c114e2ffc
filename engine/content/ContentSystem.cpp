/*
 * Loads content by name and runs the asynchronous work as a queue of small steps. Each job's step
 * returns true when it is finished; Update runs one step of each job per call, and
 * WaitForCompletion drives a single operation at once. Loads go through LoadNow, which finds the
 * entry in the current catalogue, takes its bytes from the cache or the content folder and passes
 * them to the loader for the type asked. If that loader refuses them, an older content set may be
 * tried. Scenes are built root by root and woken separately by Activate.
 */
#include "engine/content/ContentSystem.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/content/CatalogBuilder.h"
#include "engine/content/Sha256.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateCheck.h"
#include "engine/platform/Log.h"
#include "engine/platform/WholeFile.h"
#include "engine/time/FrameLoop.h"

namespace engine {

namespace {

// Lets catalog() return a reference even before a catalogue has been read.
const ContentCatalog& EmptyCatalog() {
    static const ContentCatalog empty;
    return empty;
}

// A scene template is a list of roots ({"roots": [...]}) or a single tree.
nlohmann::json SceneRoots(const nlohmann::json& data) {
    if (auto it = data.find("roots"); it != data.end() && it->is_array()) return *it;
    return nlohmann::json::array({data});
}

}  // namespace

ContentSystem& ContentSystem::Instance() {
    static ContentSystem instance;
    return instance;
}

ContentSystem::ContentSystem() {
    RegisterLoader<std::string>(
        [](const std::string& bytes, const CatalogEntry&) { return std::make_shared<std::string>(bytes); });
    // JSON assets are templates (prefabs and scenes): their numbers are checked here, once, so
    // nothing built from them can carry an infinity or an absurd size into layout or physics.
    loaders_[std::type_index(typeid(nlohmann::json))] = [](const std::string& bytes, const CatalogEntry&,
                                                           std::string& why) -> std::shared_ptr<void> {
        // Parsing without exceptions lets broken text end as an ordinary refusal, which LoadNow
        // can answer with a fallback.
        auto j = nlohmann::json::parse(bytes, nullptr, false);
        if (j.is_discarded()) {
            why = "not valid JSON";
            return nullptr;
        }
        if (auto fault = TemplateCheck::FirstFault(j)) {
            why = *fault;  // the load's error line names the asset with it
            return nullptr;
        }
        return std::make_shared<nlohmann::json>(std::move(j));
    };
}

void ContentSystem::SetRoot(std::filesystem::path root) {
    root_ = std::move(root);
    catalog_.reset();
    shipped_.reset();
    offered_.reset();
    good_.reset();
    trial_.reset();
    trialDigest_.clear();
    confirmed_ = false;
    // Clearing the handle makes the next InitializeAsync queue a fresh read for the new root.
    init_ = {};
    ++generation_;
}

const ContentCatalog& ContentSystem::catalog() const {
    return catalog_ ? *catalog_ : EmptyCatalog();
}

// The key ties the job to its operation, so WaitForCompletion can find it. The running order
// number keeps jobs of equal priority first come, first served.
void ContentSystem::Enqueue(int priority, const AsyncOperationState* key, std::function<bool()> step) {
    jobs_.push_back({priority, nextOrder_++, key, std::move(step)});
}

AsyncOperationHandle<bool> ContentSystem::InitializeAsync() {
    // Repeated calls share one operation, also after it has failed; SetRoot and Reset clear it.
    if (init_.IsValid()) return init_;
    auto state = std::make_shared<AsyncOperationResult<bool>>();
    init_ = AsyncOperationHandle<bool>(state);
    // Ahead of everything else: loads need the catalogue.
    Enqueue(1 << 30, state.get(), [this, state] {
        std::string why;
        if (ReadCatalog(why))
            state->Succeed(true);
        else
            state->Fail(why);
        return true;
    });
    return init_;
}

// A missing catalogue is an error, while one that is there but unusable is replaced by an index of
// the folder. LoadNow uses catalog_ without a further check after a true result, so the chosen set
// must be in place by then.
bool ContentSystem::ReadCatalog(std::string& why) {
    const auto path = root_ / "catalog.json";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        why = "no content catalogue at " + path.string();
        Log::Error(why);
        return false;
    }
    std::string text, readWhy;
    std::optional<ContentCatalog> parsed;
    if (ReadWholeFile(path, ContentCatalog::kMaxCatalogBytes, text, readWhy))
        parsed = ContentCatalog::Parse(text);
    if (!parsed) {
        // The content folder is the program's own: indexed as it stands, it still starts the game.
        std::vector<std::string> errors;
        parsed = CatalogBuilder::Build(root_, "indexed", errors);
        if (!parsed) {
            why = "unreadable content catalogue at " + path.string();
            Log::Error(why);
            return false;
        }
        Log::Error("content catalogue not usable (" + (readWhy.empty() ? "not a catalogue" : readWhy) +
                   "); indexed the content folder instead");
        // The digest below needs a text that stands for the catalogue in use, so the index
        // supplies its own.
        text = parsed->Dump();
    }
    shippedDigest_ = Sha256Hex(text);
    shipped_ = std::make_unique<ContentCatalog>(std::move(*parsed));
    ChooseSet();
    return true;
}

// Tries the cached copy, then the file in the content folder, then the shipped entry of the same
// name. A success may therefore deliver older bytes than the entry describes.
bool ContentSystem::ReadEntry(const CatalogEntry& entry, std::string& bytes, std::string& why) const {
    if (auto cached = cache_.Read(entry)) {
        bytes = std::move(*cached);
        return true;
    }
    if (ReadFile(entry, bytes, why)) return true;
    // A newer file that has not been downloaded yet: the shipped one keeps the game working.
    if (shipped_ && shipped_.get() != catalog_.get())
        if (const CatalogEntry* old = shipped_->Find(entry.name);
            old != nullptr && old->sha256 != entry.sha256) {
            // Kept apart so that the caller still hears why the wanted entry failed, not the older
            // one.
            std::string oldWhy;
            if (ReadFile(*old, bytes, oldWhy)) return true;
        }
    return false;
}

bool ContentSystem::ReadFile(const CatalogEntry& entry, std::string& bytes, std::string& why) const {
    std::string readWhy;
    if (!ReadWholeFile(root_ / entry.file, ContentCatalog::kMaxFileBytes, bytes, readWhy)) {
        // A directory or device where a file should be is as good as missing, and said so.
        why = "content file missing: " + entry.file + " (" + readWhy + ")";
        return false;
    }
    // While a newer file is not yet cached, the folder may still hold the old one under the same
    // path. Its hash differs, so it is turned down here and ReadEntry goes on to the shipped
    // entry.
    if (!entry.sha256.empty() && Sha256Hex(bytes) != entry.sha256) {
        why = "content file damaged (hash differs from the catalogue): " + entry.file;
        return false;
    }
    return true;
}

// Works at once, without the queue, and reads the catalogue itself if nobody has yet. The result
// points to the type the loader was registered for, so callers must cast it to that same type.
std::shared_ptr<void> ContentSystem::LoadNow(const std::string& name, std::type_index type,
                                             std::string& why) {
    if (!catalog_) {
        std::string initWhy;
        if (!ReadCatalog(initWhy)) {
            why = initWhy;
            return nullptr;
        }
    }
    auto loader = loaders_.find(type);
    // A downloaded file its loader refuses sends the game back to the set before it; the
    // fallback set is tried the same way, down to the shipped one.
    for (;;) {
        const CatalogEntry* found = catalog_->Find(name);
        if (found == nullptr) {
            why = "no content named \"" + name + "\"";
            break;
        }
        const CatalogEntry entry = *found;  // a fallback replaces the catalogue it lives in
        if (loader == loaders_.end()) {
            why = "no loader for the type asked of \"" + name + "\"";
            break;
        }
        std::string bytes;
        if (!ReadEntry(entry, bytes, why)) break;
        // Fresh in each round, so the reason from a refused set does not stick to the next one.
        std::string refused;
        if (auto asset = loader->second(bytes, entry, refused)) return asset;
        why = "content \"" + name + "\" " +
              (refused.empty() ? "is not of the type asked for" : "refused: " + refused);
        // Only a loader's refusal leads to another round. An unknown name, a missing loader or
        // unreadable bytes end the search, and FallBack is not called unless an older version
        // exists.
        if (!HasOlderVersion(entry) || !FallBack(why)) break;
    }
    Log::Error("load failed: " + why);
    return nullptr;
}

AsyncOperationHandle<SceneInstance> ContentSystem::LoadSceneAsync(std::string name, LoadSceneMode mode,
                                                                  bool activateOnLoad, int priority) {
    auto state = std::make_shared<AsyncOperationResult<SceneInstance>>();
    struct Progress {
        nlohmann::json roots;
        size_t built = 0;
        Scene* scene = nullptr;
        bool read = false;
    };
    // Shared because the step is a copyable function: WaitForCompletion runs a copy, and its
    // progress must still count for the job in the queue.
    auto progress = std::make_shared<Progress>();
    Enqueue(priority, state.get(), [this, state, progress, name, mode, activateOnLoad] {
        auto& sm = SceneManager::Instance();
        if (!progress->read) {
            progress->read = true;
            std::string why;
            auto data = std::static_pointer_cast<nlohmann::json>(
                LoadNow(name, std::type_index(typeid(nlohmann::json)), why));
            if (!data || !data->is_object()) {
                // LoadNow has logged its own failures, so only data of the wrong shape is logged
                // here.
                if (data) Log::Error("load failed: scene \"" + name + "\" is not a template");
                state->Fail(why.empty() ? "scene \"" + name + "\" is not a template" : why);
                return true;
            }
            progress->roots = SceneRoots(*data);
            progress->scene = &sm.CreateScene(name);
            state->percentComplete = 0.1f;
            // Ends the first step; building starts with the next one. With 4 roots the progress
            // goes 0.1, 0.325, 0.55, 0.775 and 1.0, and the step that builds the last root also
            // completes the load.
            return false;
        }
        // One root a frame, built asleep inside the new scene.
        const size_t total = progress->roots.size();
        if (progress->built < total) {
            // The new scene is active only during the build. Putting the previous one back lets
            // the rest of the frame go on in the scene the game is using.
            Scene& previous = sm.activeScene();
            sm.SetActiveScene(*progress->scene);
            PrefabBuilder::Build(progress->roots[progress->built], nullptr, false);
            sm.SetActiveScene(previous);
            ++progress->built;
            state->percentComplete =
                0.1f + 0.9f * static_cast<float>(progress->built) / static_cast<float>(total);
            if (progress->built < total) return false;
        }
        SceneInstance instance{progress->scene, name, mode, false};
        // Comes before Succeed, so the stored result already says that the scene is activated.
        if (activateOnLoad) Activate(instance);
        state->Succeed(instance);
        return true;
    });
    return AsyncOperationHandle<SceneInstance>(state);
}

void ContentSystem::Activate(SceneInstance& instance) {
    // Makes a second call harmless, and also a call after UnloadSceneAsync has cleared the scene
    // pointer.
    if (instance.activated || instance.scene == nullptr) return;
    auto& sm = SceneManager::Instance();
    // Set before any root wakes, so a nested call for the same instance returns at once.
    instance.activated = true;
    if (instance.mode == LoadSceneMode::Single) {
        for (Scene* s : sm.loadedScenes())
            if (s != instance.scene && s != &sm.persistentScene()) sm.UnloadScene(*s);
    }
    sm.SetActiveScene(*instance.scene);
    // Roots wake in order, each as its template asks.
    std::vector<GameObject*> roots;
    // Waking an object may add or remove roots, so the list is copied before the first one wakes.
    for (const auto& r : instance.scene->roots())
        roots.push_back(r.get());
    for (GameObject* root : roots)
        root->SetActive(true);
}

AsyncOperationHandle<bool> ContentSystem::ActivateAsync(const AsyncOperationHandle<SceneInstance>& load) {
    auto state = std::make_shared<AsyncOperationResult<bool>>();
    auto loadState = load.state();
    // A load that has not succeeded gives a handle that has already failed, and no job is queued.
    if (loadState == nullptr || !load.Succeeded()) {
        state->Fail("scene not loaded");
        return AsyncOperationHandle<bool>(state);
    }
    auto keep = load;
    Enqueue(100, state.get(), [this, state, keep] {
        // Works on the result inside the shared state, so other handles to this load see the
        // activated flag too.
        Activate(keep.state()->result);
        state->Succeed(true);
        return true;
    });
    return AsyncOperationHandle<bool>(state);
}

AsyncOperationHandle<bool> ContentSystem::UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& load) {
    auto state = std::make_shared<AsyncOperationResult<bool>>();
    if (!load.Succeeded()) {
        state->Fail("scene not loaded");
        return AsyncOperationHandle<bool>(state);
    }
    auto keep = load;
    Enqueue(0, state.get(), [state, keep] {
        auto& sm = SceneManager::Instance();
        Scene* scene = keep.state()->result.scene;
        auto loaded = sm.loadedScenes();
        // A scene loaded in Single mode may have unloaded this one already. The pointer is only
        // compared until it is found among the loaded scenes.
        if (std::find(loaded.begin(), loaded.end(), scene) != loaded.end()) sm.UnloadScene(*scene);
        // Later Activate calls on this load then do nothing, and a second unload finds no scene to
        // remove.
        keep.state()->result.scene = nullptr;
        state->Succeed(true);
        return true;
    });
    return AsyncOperationHandle<bool>(state);
}

void ContentSystem::WaitForCompletion(const AsyncOperationState* operation) {
    if (operation == nullptr) return;
    // Steps may enqueue more work; only the asked-for operation is driven to its end.
    while (!operation->isDone()) {
        auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.key == operation; });
        // Without a queued job nothing here could end the wait, so it returns instead of spinning.
        if (it == jobs_.end()) return;
        // The step may queue more work and so move the elements of jobs_. A copy is run for that
        // reason, and the job is searched for again before it is erased.
        auto step = it->step;
        if (step()) {
            it = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.key == operation; });
            if (it != jobs_.end()) jobs_.erase(it);
        }
    }
}

void ContentSystem::Update() {
    // A step that calls Update again returns here, so one pass is never nested in another.
    if (updating_ || jobs_.empty()) return;
    updating_ = true;
    // Work queued by these steps waits for the next frame.
    auto jobs = std::move(jobs_);
    jobs_.clear();
    // Higher priority runs first, then the lower order number: (0, order 5), (100, order 7), (0,
    // order 3) run as 7, 3, 5.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        return a.priority != b.priority ? a.priority > b.priority : a.order < b.order;
    });
    std::vector<Job> unfinished;
    for (auto& job : jobs) {
        if (job.key != nullptr && job.key->isDone()) continue;  // finished by WaitForCompletion
        if (!job.step()) unfinished.push_back(std::move(job));
    }
    // While the pass ran, jobs_ collected the newly queued work; it joins the unfinished jobs for
    // the next call.
    unfinished.insert(unfinished.end(), std::make_move_iterator(jobs_.begin()),
                      std::make_move_iterator(jobs_.end()));
    jobs_ = std::move(unfinished);
    updating_ = false;
}

// Until Update is hooked in or called directly, queued work advances only through
// WaitForCompletion.
int ContentSystem::AttachToFrameLoop() {
    return FrameLoop::Instance().AddHook(FrameStage::Input, [this] { Update(); });
}

// Brings the single instance back to its starting values, with the default root and timeouts.
// Registered loaders stay.
void ContentSystem::Reset() {
    FinishRun();  // as when the program ends in order
    jobs_.clear();
    catalog_.reset();
    shipped_.reset();
    offered_.reset();
    good_.reset();
    trial_.reset();
    trialDigest_.clear();
    confirmed_ = false;
    shippedDigest_.clear();
    remoteUrl_.clear();
    catalogTimeout_ = kCatalogTimeoutSeconds;
    fileTimeout_ = kFileTimeoutSeconds;
    // An empty folder sends the cache back to its place under the data folder.
    cache_.SetFolder({});
    ++generation_;
    init_ = {};
    root_ = "assets";
}

}  // namespace engine
