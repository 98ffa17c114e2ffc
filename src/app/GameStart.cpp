#include "src/app/GameStart.h"

#include <memory>

#include "engine/content/ContentSystem.h"
#include "engine/platform/Log.h"
#include "src/app/ConfigLoaders.h"
#include "src/app/GameManager.h"
#include "src/config/GameLocalizationTable.h"
#include "src/config/WCFGDataAsset.h"

namespace ZemraGame {

namespace {

template <class Handle>
bool Finish(const Handle& handle, const std::string& what, std::string& error) {
    engine::ContentSystem::Instance().WaitForCompletion(handle.state());
    if (handle.Succeeded()) return true;
    error = "cannot load " + what + ": " + handle.Error();
    return false;
}

}  // namespace

bool GameStart::Run(std::optional<int> playTestLevel, std::string& error) {
    auto& content = engine::ContentSystem::Instance();
    RegisterConfigLoaders();
    if (!Finish(content.InitializeAsync(), "the content catalogue", error)) return false;
    if (!Finish(content.LoadSceneAsync("Boot", engine::LoadSceneMode::Single, true), "the scene Boot", error))
        return false;
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr) {
        error = "the scene Boot holds no game manager";
        return false;
    }
    auto cfg = content.LoadAssetAsync<WCFGDataAsset>("DataConfig");
    auto texts = content.LoadAssetAsync<GameLocalizationTable>("LocalizationConfig");
    if (!Finish(cfg, "DataConfig", error) || !Finish(texts, "LocalizationConfig", error)) return false;
    const std::shared_ptr<GameLocalizationTable>& table = texts.Result();
    gm->InitCFG(cfg.Result(), std::shared_ptr<const LanguageList>(table, &table->table));
    gm->playTestLevel = playTestLevel;
    return Finish(content.LoadSceneAsync("Game", engine::LoadSceneMode::Single, true), "the scene Game",
                  error);
}

}  // namespace ZemraGame
