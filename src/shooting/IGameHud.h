#pragma once
// What the pieces, the turn flow and the aiming need of the heads-up display (implemented by
// GameHud). Quiet by default so that small displays in tests need not care.
#include <cstdint>

namespace ZemraGame::Games {

class IGameHud {
public:
    virtual ~IGameHud() = default;
    // Changes the remaining-bubble counter by `count`.
    virtual void AddBallCount(int32_t count) = 0;
    // Sets the remaining-bubble counter to `count`.
    virtual void FlashBubbleReduce(int32_t /*count*/) {}
    // The number the remaining-bubble counter shows.
    virtual int32_t GetReduceBallCount() const { return 0; }
    // The tool-gain effect: the bomb with true, the rocket with false.
    virtual void AddGetToolEffect(bool /*isBomb*/) {}
    // Adds to the score display; the score it holds.
    virtual void AddScore(int32_t /*score*/) {}
    virtual int32_t GetNowScore() const { return 0; }
    // Drawing order of the display while a shot flies / otherwise.
    virtual void SetShootCanvas() {}
    virtual void SetUnShootCanvas() {}
    // The fading strip at the top: opaque, or faded while the player aims over it.
    virtual void ShowTopFade() {}
    virtual void HideTopFade() {}
    // The information tip with text `id`, at most once per run; hidden after 5 s when asked.
    virtual void ShowInfoTips(int32_t /*id*/, bool /*isAutoDisappear*/, bool /*isSureShow*/) {}
    virtual void HideInfoTips() {}
};

}  // namespace ZemraGame::Games
