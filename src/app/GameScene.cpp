#include "src/app/GameScene.h"

#include "engine/platform/Log.h"
#include "src/app/GameManager.h"

namespace ZemraGame {

void GameScene::Start() {
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr) {
        engine::Log::Error("GameScene: no game manager; nothing to open");
        return;
    }
    if (gm->playTestLevel)
        gm->OpenLevel(*gm->playTestLevel);
    else
        gm->OpenNormalBubbleGame();
    gm->PlayBGM();
}

}  // namespace ZemraGame
