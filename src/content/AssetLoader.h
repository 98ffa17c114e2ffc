#pragma once
// The game's loader over the content system: one load operation per asset name for the whole
// run, shared by every caller, so each asset loads once and stays in memory.
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/content/ContentSystem.h"
#include "engine/platform/Log.h"

namespace ZemraGame {

class AssetLoader {
public:
    template <class T>
    using Handle = engine::AsyncOperationHandle<std::shared_ptr<T>>;

    template <class T>
    static Handle<T> LoadAudioAssetAsync(const std::string& _assetName) {
        return LoadAssetAsync<T>(_assetName);
    }

    // The cached operation of the name, or a new load that is cached and returned at once.
    template <class T>
    static Handle<T> LoadAssetAsync(const std::string& _assetName) {
        bool fresh = false;
        return Cached<T>(_assetName, fresh);
    }

    // As LoadAssetAsync, but a new load completes before this returns.
    template <class T>
    static Handle<T> LoadAsset(const std::string& _assetName) {
        bool fresh = false;
        auto h = Cached<T>(_assetName, fresh);
        if (fresh) engine::ContentSystem::Instance().WaitForCompletion(h.state());
        return h;
    }

    static engine::AsyncOperationHandle<engine::SceneInstance> LoadSceneAsync(
        const std::string& _sceneName, engine::LoadSceneMode _loadSceneMode, bool _isActivateOnLoad,
        int _priority);
    static engine::AsyncOperationHandle<bool> UnLoadSceneAsync(
        engine::AsyncOperationHandle<engine::SceneInstance>& _handle, bool _isAutoReleaseHandle);

    // Empties the cache (tests).
    static void ClearCache() { Cache().clear(); }
    static size_t CacheSize() { return Cache().size(); }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> state;
    };
    static std::map<std::string, Entry>& Cache();

    template <class T>
    static Handle<T> Cached(const std::string& name, bool& fresh) {
        auto& cache = Cache();
        const std::type_index type(typeid(T));
        if (auto it = cache.find(name); it != cache.end()) {
            if (it->second.type == type)
                return Handle<T>(std::static_pointer_cast<engine::AsyncOperationResult<std::shared_ptr<T>>>(
                    it->second.state));
            // One name serves one type; a request for another type gets a load of its own, uncached.
            engine::Log::Warning("asset \"" + name + "\" was loaded as another type");
            return engine::ContentSystem::Instance().LoadAssetAsync<T>(name);
        }
        fresh = true;
        auto h = engine::ContentSystem::Instance().LoadAssetAsync<T>(name);
        cache.emplace(name, Entry{type, std::shared_ptr<void>(h.shared())});
        return h;
    }
};

}  // namespace ZemraGame
