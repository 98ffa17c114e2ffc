#include "src/app/GameScene.h"

#include <exception>

#include "engine/content/ContentSystem.h"
#include "engine/platform/Log.h"
#include "src/app/GameManager.h"
#include "src/app/TimeHelper.h"

namespace ZemraGame {

void GameScene::Start() {
    backKey_ = std::make_unique<BackKeyHandler>();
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
    engine::StartRoutine(this, ConfirmContent());
}

engine::Routine GameScene::ConfirmContent() {
    // A level has opened and played on for a moment: the content this start began with works.
    co_await engine::DelayMs(kContentConfirmMs);
    engine::ContentSystem::Instance().ConfirmStart();
}

void GameScene::OnDestroy() {
    backKey_.reset();
}

int64_t GameScene::Now() const {
    return clock_ ? clock_() : TimeHelper::GetUTCTimeSpanUtick();
}

void GameScene::OnApplicationPause(bool paused) {
    // Coming back must never cost the player the game: any failure here is only logged.
    try {
        if (paused) {
            departureTime = Now();
            return;
        }
        if (Now() - departureTime <= backStagePlayInterstitialAdvTime) return;
        if (GameManager* gm = GameManager::Instance()) gm->PlayInterstitialAd([](bool) {}, "BackStage");
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("GameScene: return from the background: ") + e.what());
    }
}

}  // namespace ZemraGame
