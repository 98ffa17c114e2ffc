#pragma once
// The starter of the scene "Game": opens the game screen with the player's current level (or the
// play-test level of the command line), starts the music, listens to the back key, and asks for
// an interstitial when the player comes back after a long absence.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "src/app/BackKeyHandler.h"

namespace ZemraGame {

class GameScene : public engine::Cloneable<GameScene> {
public:
    // Seconds away after which a return asks for an interstitial (more than this, not equal).
    static constexpr int64_t backStagePlayInterstitialAdvTime = 30;
    // How long the first level plays before the content of this start counts as good.
    static constexpr int kContentConfirmMs = 1000;
    // Seconds of the clock at the last pause; 0 until the first.
    int64_t departureTime = 0;

    GameScene() = default;
    // A copy starts with no departure and listens on its own.
    GameScene(const GameScene& other) : engine::Cloneable<GameScene>(other), clock_(other.clock_) {}

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // The clock in whole seconds (TimeHelper's by default); tests put a hand-driven one here.
    void SetClock(std::function<int64_t()> clock) { clock_ = std::move(clock); }

private:
    int64_t Now() const;
    engine::Routine ConfirmContent();

    std::function<int64_t()> clock_;
    std::unique_ptr<BackKeyHandler> backKey_;
};

}  // namespace ZemraGame
