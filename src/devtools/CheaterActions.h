#pragma once
// What the developer panel's rows do, in plain code: the panel's drawing only calls these.
// Each acts on the running game through its game manager and does nothing (false) without it.
#include <cstdint>
#include <string_view>

namespace ZemraGame {

class CheaterActions {
public:
    static constexpr int32_t kMaxLevel = 10000000;
    static constexpr const char* kAdPlacement = "Test";

    // The level field's number: the shared text conversion, then clamped to 0..kMaxLevel.
    static int32_t LevelFromField(std::string_view text);
    // The player record the game is using gets the level / the gold.
    static bool SetLevel(int32_t level);
    static bool SetGold(int32_t gold);

    // The on-screen log panel.
    static bool SetLogCanvas(bool show);
    // The engine's log output.
    static void SetEngineLog(bool on);
    // Every saved value deleted, then the application asked to quit.
    static bool WipeSaveData();

    // "Open" lets the adverts play; "Close" skips them (a skipped rewarded video counts as watched).
    static bool SetInterstitials(bool play);
    static bool SetRewarded(bool play);
    static bool PlayRewarded();
    static bool PlayInterstitial();
    static bool ShowBanner();
    static bool HideBanner();

    // The satisfaction survey with the play count −1.
    static bool OpenSurvey();
    static bool OpenStorePage();
};

}  // namespace ZemraGame
