#pragma once
// Content by name: the catalogue of the content folder, asset loads through loaders registered
// per type, and scene loads with deferred activation. Loads finish on a later frame (never in
// the call that starts them), one step per frame in priority order, so runs stay deterministic.
//
// Files are checked against the catalogue's SHA-256 before a loader sees them; a damaged file
// fails its load with a log line instead of feeding bad data to the game.
//
// Remote content: a content server at an address serves <address>/catalog.json and the files at
// <address>/<file>. A newer catalogue taken from it is kept in the cache and used from then on,
// also at the next start; a load reads a name's file from the cache when it was downloaded,
// else from the content folder, else (a newer file not downloaded yet) the shipped version.
//
// A downloaded set is on trial until a start gets through with it (ConfirmStart): a start that
// finds its templates out of bounds, a load it refuses, or a start that died on the way marks
// it bad with a log line, and the game goes back to the last set that did get through, or to
// the shipped assets. A set marked bad is not taken from the server again.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/ContentCache.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/DownloadHandle.h"
#include "engine/content/SceneInstance.h"
#include "engine/time/AsyncOperation.h"

namespace engine {

class ContentSystem {
public:
    static constexpr double kCatalogTimeoutSeconds = 15.0;
    static constexpr double kFileTimeoutSeconds = 120.0;
    // Builds an asset from a file's bytes; null means the file is not an asset of that type.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& bytes, const CatalogEntry& entry)>;

    static ContentSystem& Instance();

    // The content folder holding catalog.json (default "assets" next to the working folder).
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    // The content server address; empty means no server.
    void SetRemoteUrl(std::string address);
    const std::string& remoteUrl() const { return remoteUrl_; }
    // Whole-request time-outs of the catalogue and of each file; a server that drips slower
    // than this is cut off and the operation fails.
    void SetTimeouts(double catalogSeconds, double fileSeconds);
    // Where downloads are kept (default: "content" in the data folder).
    void SetCacheFolder(std::filesystem::path folder) { cache_.SetFolder(std::move(folder)); }
    std::filesystem::path cacheFolder() const { return cache_.folder(); }

    // Reads the catalogue and chooses the set to start with; a second call returns the first
    // call's operation. A catalogue file that is there but unusable (a directory, not a
    // catalogue) is logged and the content folder is indexed as it stands instead.
    AsyncOperationHandle<bool> InitializeAsync();
    // The start got through with the content it began with: a downloaded set on trial becomes
    // the set to fall back to from now on.
    void ConfirmStart();
    // An orderly end: a set still on trial is tried again at the next start.
    void FinishRun();
    // True while this run uses a downloaded set no start has got through with yet.
    bool onTrial() const { return !trialDigest_.empty(); }
    bool initialized() const { return catalog_ != nullptr; }
    // The catalogue in use (empty before initialisation or when it failed).
    const ContentCatalog& catalog() const;

    template <class T>
    void RegisterLoader(Loader<T> loader) {
        loaders_[std::type_index(typeid(T))] =
            [loader = std::move(loader)](const std::string& bytes, const CatalogEntry& e, std::string&) {
                return std::static_pointer_cast<void>(loader(bytes, e));
            };
    }
    // A loader that may also say why it refused a file; `strict` asks it to refuse files with
    // any refused value, because an older version of the asset is there to go back to.
    template <class T>
    using CheckedLoader = std::function<std::shared_ptr<T>(
        const std::string& bytes, const CatalogEntry& entry, bool strict, std::string& why)>;
    template <class T>
    void RegisterCheckedLoader(CheckedLoader<T> loader) {
        loaders_[std::type_index(typeid(T))] = [this, loader = std::move(loader)](const std::string& bytes,
                                                                                  const CatalogEntry& e,
                                                                                  std::string& why) {
            return std::static_pointer_cast<void>(loader(bytes, e, HasOlderVersion(e), why));
        };
    }
    // True when a downloaded `entry` could be replaced by another version of the same name from
    // the set before it.
    bool HasOlderVersion(const CatalogEntry& entry) const;

    // Starts loading the asset `name` as a T. Fails with a log line when the name is unknown,
    // the file is missing or damaged, no loader serves T, or the loader rejects the file.
    template <class T>
    AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync(std::string name, int priority = 0) {
        auto state = std::make_shared<AsyncOperationResult<std::shared_ptr<T>>>();
        std::type_index type(typeid(T));
        Enqueue(priority, state.get(), [this, state, name = std::move(name), type] {
            std::string why;
            auto asset = LoadNow(name, type, why);
            if (asset)
                state->Succeed(std::static_pointer_cast<T>(asset));
            else
                state->Fail(why);
            return true;
        });
        return AsyncOperationHandle<std::shared_ptr<T>>(state);
    }

    // Starts loading the scene template `name`. Single mode replaces every loaded scene except
    // the persistent one when the scene is activated. Without `activateOnLoad` the loaded
    // scene waits, asleep, for ActivateAsync.
    AsyncOperationHandle<SceneInstance> LoadSceneAsync(std::string name, LoadSceneMode mode,
                                                       bool activateOnLoad, int priority = 100);
    AsyncOperationHandle<bool> ActivateAsync(const AsyncOperationHandle<SceneInstance>& load);
    AsyncOperationHandle<bool> UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& load);

    // Fetches the server's catalogue and answers the catalogues that differ from the one in use
    // (empty when up to date). Fails without a server, on a transport or HTTP error, or when the
    // answer is not a sound catalogue (too large, refused entries, files without a hash).
    AsyncOperationHandle<std::vector<std::string>> CheckForCatalogUpdates();
    // Takes over the catalogues a check answered; the result lists them as text.
    DownloadHandle<std::vector<std::string>> UpdateCatalogs(std::vector<std::string> catalogs);
    // Bytes of the files of a label (or of the named assets) not on the device yet.
    AsyncOperationHandle<std::uint64_t> GetDownloadSizeAsync(const std::string& label);
    AsyncOperationHandle<std::uint64_t> GetDownloadSizeAsync(const std::vector<std::string>& names);
    // Downloads those files into the cache, one after another; fails at the first file that
    // does not arrive whole and intact (what arrived before it stays cached).
    DownloadHandle<bool> DownloadDependenciesAsync(const std::string& label);
    DownloadHandle<bool> DownloadDependenciesAsync(const std::vector<std::string>& names);
    // True when a load of the entry needs nothing from the server.
    bool IsOnDevice(const CatalogEntry& entry) const;

    // Runs the pending steps of `operation` now (the calling frame blocks until it is done).
    void WaitForCompletion(const AsyncOperationState* operation);

    // One step of every pending operation; the frame loop calls it before Update.
    void Update();
    int AttachToFrameLoop();
    size_t pendingCount() const { return jobs_.size(); }

    // Forgets the catalogue and pending work and goes back to the default root (tests).
    void Reset();

private:
    ContentSystem();
    // A loader that says why it refused a file.
    using Erased =
        std::function<std::shared_ptr<void>(const std::string&, const CatalogEntry&, std::string& why)>;
    struct Job {
        int priority;
        long order;
        const AsyncOperationState* key;
        std::function<bool()> step;  // true when finished
    };
    void Enqueue(int priority, const AsyncOperationState* key, std::function<bool()> step);
    bool ReadCatalog(std::string& why);
    // Picks the set to start with: the latest download, the last good set or the shipped one.
    void ChooseSet();
    // Why a downloaded set cannot be used: a template of it out of bounds (empty when sound).
    std::string TemplateFault(const ContentCatalog& set) const;
    // The set to go back to when the one in use fails; null when the shipped set is in use.
    const ContentCatalog* FallbackSet() const;
    // Marks the set in use bad for `why` and switches to its fallback; false when there is none.
    bool FallBack(const std::string& why);
    void StoreState(const ContentSetState& state) const;
    // The checked bytes of a catalogued file: cache, content folder, then the shipped version.
    bool ReadEntry(const CatalogEntry& entry, std::string& bytes, std::string& why) const;
    bool ReadFile(const CatalogEntry& entry, std::string& bytes, std::string& why) const;
    // The entries behind a label or a list of names; false (logged) for a refused name.
    bool Select(const std::string* label, const std::vector<std::string>* names,
                std::vector<CatalogEntry>& out, std::string& why) const;
    AsyncOperationHandle<std::uint64_t> SizeOf(const std::string* label,
                                               const std::vector<std::string>* names);
    DownloadHandle<bool> Download(const std::string* label, const std::vector<std::string>* names);
    std::string AddressOf(const std::string& file) const;
    std::shared_ptr<void> LoadNow(const std::string& name, std::type_index type, std::string& why);
    void Activate(SceneInstance& instance);

    std::filesystem::path root_ = "assets";
    std::unique_ptr<ContentCatalog> catalog_;
    std::unique_ptr<ContentCatalog> shipped_;  // the content folder's own catalogue
    std::string shippedDigest_;
    std::unique_ptr<ContentCatalog> offered_;  // the server's catalogue found by the last check
    std::unique_ptr<ContentCatalog> good_;     // the last downloaded set a start got through with
    std::unique_ptr<ContentCatalog> trial_;    // the downloaded set this start is trying
    std::string trialDigest_;
    bool confirmed_ = false;
    std::string remoteUrl_;
    double catalogTimeout_ = kCatalogTimeoutSeconds;
    double fileTimeout_ = kFileTimeoutSeconds;
    ContentCache cache_;
    unsigned generation_ = 0;  // answers from the server for an older generation are dropped
    AsyncOperationHandle<bool> init_;
    std::map<std::type_index, Erased> loaders_;
    std::vector<Job> jobs_;
    long nextOrder_ = 0;
    bool updating_ = false;
};

}  // namespace engine
