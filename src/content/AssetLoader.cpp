/*
 * Holds the one cache behind the loader's templates and passes scene loads and unloads on to the
 * content system, without caching them.
 */
#include "src/content/AssetLoader.h"

namespace ZemraGame {

// Built on first use, so a caller that runs during static initialisation also finds a constructed
// map.
std::map<std::string, AssetLoader::Entry>& AssetLoader::Cache() {
    static std::map<std::string, Entry> cache;
    return cache;
}

engine::AsyncOperationHandle<engine::SceneInstance> AssetLoader::LoadSceneAsync(
    const std::string& _sceneName, engine::LoadSceneMode _loadSceneMode, bool _isActivateOnLoad,
    int _priority) {
    engine::Log::Debug(_sceneName);
    return engine::ContentSystem::Instance().LoadSceneAsync(_sceneName, _loadSceneMode, _isActivateOnLoad,
                                                            _priority);
}

engine::AsyncOperationHandle<bool> AssetLoader::UnLoadSceneAsync(
    engine::AsyncOperationHandle<engine::SceneInstance>& _handle, bool _isAutoReleaseHandle) {
    auto op = engine::ContentSystem::Instance().UnloadSceneAsync(_handle);
    // Released only after the unload has been requested with it; this is the caller's own handle,
    // passed by reference.
    if (_isAutoReleaseHandle) _handle.Release();
    return op;
}

}  // namespace ZemraGame
