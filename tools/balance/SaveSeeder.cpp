/*
 * Points the process-wide data folder at the given directory, writes a save through a DataManager
 * on a temporary GameObject, then removes the object and resets the folder. Because that state is
 * shared by the process, calls must not overlap, and the clean-up also runs when saving fails.
 */
#include "tools/balance/SaveSeeder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataFolder.h"
#include "src/save/DataManager.h"
#include "src/save/PlayerDataAsset.h"
#include "src/save/UserFileData.h"

namespace balance {

bool SaveSeeder::SeedPlayer(const std::filesystem::path& dataDir, int level) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    engine::DataFolder::SetOverride(dataDir);
    ZemraGame::UserFileData::ResetInstance();
    engine::GameObject* holder = engine::GameObject::Create("SaveSeeder");
    auto* save = holder->AddComponent<ZemraGame::DataManager>();
    save->Init();
    auto* player = save->GetSaveDataAsset<ZemraGame::PlayerDataAsset>();
    bool ok = player != nullptr;
    if (ok) {
        player->nowPlayLevel = level;
        // Level 1 adds no gold; level 4 adds 15 * 3 = 45.
        player->AddGold(kWinGold * (level - 1));
        ok = save->Save();
    }
    engine::GameObject::Destroy(holder);
    engine::SceneManager::Instance().FlushDestroyed();
    ZemraGame::UserFileData::ResetInstance();
    engine::DataFolder::Reset();
    return ok;
}

}  // namespace balance
