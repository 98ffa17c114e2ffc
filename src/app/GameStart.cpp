/*
 * Brings the game up one blocking step at a time: loaders, catalogue, first scene, then the launch
 * options for the manager found in that scene. Each step relies on the one before, so the first
 * failure ends the start with its message.
 */
#include "src/app/GameStart.h"

#include "engine/content/ContentSystem.h"
#include "src/app/ConfigLoaders.h"
#include "src/app/GameManager.h"

namespace ZemraGame {

namespace {

// Waits for the operation to end, so an asynchronous load can be tested like a plain call; the
// message joins what was loaded with the handle's own error.
template <class Handle>
bool Finish(const Handle& handle, const std::string& what, std::string& error) {
    engine::ContentSystem::Instance().WaitForCompletion(handle.state());
    if (handle.Succeeded()) return true;
    error = "cannot load " + what + ": " + handle.Error();
    return false;
}

}  // namespace

bool GameStart::Run(const LaunchOptions& options, std::string& error) {
    auto& content = engine::ContentSystem::Instance();
    RegisterConfigLoaders();
    // Without a catalogue or a first scene there is nothing to show, not even the boot screen.
    if (!Finish(content.InitializeAsync(), "the content catalogue", error)) return false;
    if (!Finish(content.LoadSceneAsync("Boot", engine::LoadSceneMode::Single, true), "the scene Boot", error))
        return false;
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr) {
        error = "the scene Boot holds no game manager";
        return false;
    }
    gm->SetLaunchOptions(options);
    return true;
}

}  // namespace ZemraGame
