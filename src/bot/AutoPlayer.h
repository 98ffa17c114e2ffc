#pragma once
// The autoplay bot: plays whatever the game shows, level after level, through the input queue
// like a person (aim, release, swap, tool buttons, window buttons). Each shot is chosen by
// BotShotPlanner; each finished level is printed as one line and optionally added to a report.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/bot/BotGestures.h"
#include "src/bot/BotShotPlanner.h"
#include "src/bot/BotSkill.h"
#include "src/bot/CasualShotPicker.h"
#include "src/bot/LevelOutcome.h"

namespace engine {
class GameObject;
class InputQueue;
}  // namespace engine

namespace ZemraGame {
class WindowBase;
class GameScreen;
}  // namespace ZemraGame

namespace ZemraGame::Bot {

struct BotOptions {
    std::optional<int> levels;    // stop after this many finished levels
    bool takeExtraShots = false;  // the out-of-shots offer: watch the advert or decline
    // The bot always finishes a level: it takes at most this many extra-shot grants in one,
    // declines an offer whose advert did not pay, and gives the level up (as failed) once it
    // has fired `shotCap` shots, or when it has found no shot for a long time.
    int maxGrantsPerLevel = 1;
    int shotCap = 300;
    uint32_t seed = 1;
    BotSkill skill = BotSkill::Expert;
    // Spread of the release angle (degrees, normal): a person's hand is not exact, so a long bank
    // shot may land a cell off, as it would for them. The balance report measures levels with it.
    // The casual player's hand has its own, wider spread.
    float aimNoiseDegrees = 1.2f;
    std::function<void(const LevelOutcome&)> onLevel;  // printing, reporting
    std::function<void()> onDone;                      // after the last level of `levels`
};

class AutoPlayer {
public:
    explicit AutoPlayer(BotOptions options);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // One frame of the bot: call at the start of every frame, before the queue is handled.
    void Tick(engine::InputQueue& queue);

    const std::vector<LevelOutcome>& outcomes() const { return outcomes_; }
    int shotsTaken() const { return shotsTaken_; }

private:
    void OnTraceEvent(std::string_view name, const nlohmann::json& fields);
    void Finish(bool won, int32_t score, int32_t stars, bool gaveUp = false);
    // Ends the level in play as failed, then replays it from the pause menu.
    void GiveUp();
    void HandleWindow(WindowBase& window);
    // The buttons a window is answered with now, the first one that can be pressed wins.
    std::vector<std::string_view> ButtonsFor(const WindowBase& window) const;
    bool TakesOffer() const;
    void PlayTurn(GameScreen& screen);
    bool TryArmTool(GameScreen& screen);
    // The win or fail window is in front: the level's result is in the save data.
    bool ResultRecorded() const;
    // Design-space centre of an object's picture (its pivot when it has none).
    static engine::Vector2 CentreOf(const engine::GameObject& object);
    // Design-space extent of an object's picture.
    static engine::Vector2 SizeOf(const engine::GameObject& object);
    static engine::GameObject* FindPressable(engine::GameObject* root, std::string_view name);

    BotOptions options_;
    BotShotPlanner planner_;
    CasualShotPicker casual_;
    std::mt19937 hand_;
    BotGestures gestures_;
    int traceListener_ = 0;
    int cooldown_ = 0;
    bool done_ = false;
    bool stopping_ = false;  // the last level is over; waiting for its result to be recorded
    int stopFrames_ = 0;

    // The level in play.
    bool inLevel_ = false;
    int32_t level_ = 0;
    int32_t lastScore_ = 0;
    int toolsArmed_ = 0;
    int32_t levelShots_ = 0;  // shots fired in this level
    int32_t shotsLeft_ = 0;   // as the last turn left them
    int swapsThisTurn_ = 0;
    int idleFrames_ = 0;       // frames at the board since the last shot
    int grantsTaken_ = 0;      // extra-shot adverts asked for in this level
    bool offerAsked_ = false;  // the open out-of-shots offer's advert was asked for
    bool gaveUp_ = false;      // reported as given up; being replayed

    // A window that does not react to its button is closed with the back key.
    const WindowBase* waitingOn_ = nullptr;
    int windowFrames_ = 0;
    // The button about to be pressed and where it was last frame.
    const engine::GameObject* aimedButton_ = nullptr;
    engine::Vector2 aimedCentre_;
    engine::Vector2 aimedSize_;

    std::vector<LevelOutcome> outcomes_;
    int shotsTaken_ = 0;
};

}  // namespace ZemraGame::Bot
