/*
 * Gives the map null-tolerant access to save records, level configuration and the SDK manager.
 * Nothing is cached here: every call looks its source up again, so callers get the records as they
 * stand. The pointer results can be null, while LevelCFG hands out a copy.
 */
#include "src/screens/LevelMapData.h"

#include "src/app/GameManager.h"
#include "src/config/SmallGameCFGDataAsset.h"
#include "src/screens/GameScreen.h"
#include "src/ui/UIManager.h"

namespace ZemraGame {

// A running game's answer is final: when its Player() is null, null is returned and the save is
// not tried. The save serves when there is no screen or the screen has no game.
PlayerDataAsset* LevelMapData::Player() {
    if (GameScreen* screen = GameScreen::Current())
        if (Games::BubbleGame* game = screen->BubbleGame()) return game->Player();
    GameManager* gm = GameManager::Instance();
    DataManager* data = gm != nullptr ? gm->GetDataManager() : nullptr;
    return data != nullptr ? data->GetSaveDataAsset<PlayerDataAsset>() : nullptr;
}

// The fallback 1 leaves level 1 open and locks level 2 onward in LevelItem.
int32_t LevelMapData::NowPlayLevel() {
    const PlayerDataAsset* player = Player();
    return player != nullptr ? player->nowPlayLevel : 1;
}

BubbleLevelDataAsset* LevelMapData::LevelResults() {
    GameManager* gm = GameManager::Instance();
    DataManager* data = gm != nullptr ? gm->GetDataManager() : nullptr;
    return data != nullptr ? data->GetSaveDataAsset<BubbleLevelDataAsset>() : nullptr;
}

Games::BubbleLevelCFG LevelMapData::LevelCFG(int32_t level) {
    GameManager* gm = GameManager::Instance();
    const auto* levels = gm != nullptr ? gm->GetCFG<SmallGameCFGDataAsset>() : nullptr;
    const Games::BubbleLevelCFG* cfg = levels != nullptr ? levels->GetBubbleLevelCFG(level) : nullptr;
    return cfg != nullptr ? *cfg : Games::BubbleLevelCFG{};
}

int32_t LevelMapData::BestStars(int32_t level) {
    const BubbleLevelDataAsset* results = LevelResults();
    const BubbleLevelDataInfo* info = results != nullptr ? results->CheckLevelInfoIsExist(level) : nullptr;
    return info != nullptr ? info->nowStar : 0;
}

// Returning -1 keeps a level without a result apart from one with a saved score of 0.
int32_t LevelMapData::BestScore(int32_t level) {
    const BubbleLevelDataAsset* results = LevelResults();
    const BubbleLevelDataInfo* info = results != nullptr ? results->CheckLevelInfoIsExist(level) : nullptr;
    return info != nullptr ? info->maxScore : -1;
}

SDKManager* LevelMapData::SDK() {
    GameManager* gm = GameManager::Instance();
    return gm != nullptr ? gm->GetSDKManager() : nullptr;
}

}  // namespace ZemraGame
