#pragma once
// What the game screen adds for the player to see and hear when a turn pays off: the points of
// every pop and fall float up from where they happened, in the colour that made them; a turn that
// takes ten bubbles or more earns a word of praise; a large drop gives the board a short, small
// shake; and each pop of a run of matches rings a note higher. It listens to the turn flow's game
// events and never changes scores or the turn's timings.
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace ZemraGame::Games {
class BubblePointController;
}  // namespace ZemraGame::Games

namespace ZemraGame {

class TurnFeedback : public engine::Cloneable<TurnFeedback> {
public:
    static constexpr int32_t kPraiseBubbles = 10;  // bubbles a turn takes to earn praise
    static constexpr int32_t kShakeDrop = 8;       // bubbles falling at once that shake the board
    static constexpr float kShakeSeconds = 0.18f;
    static constexpr float kShakeReach = 9.f;      // design units
    static constexpr float kNumberSeconds = 0.9f;  // a score number's rise and fade
    static constexpr float kNumberRise = 120.f;    // design units
    static constexpr float kPraiseSeconds = 1.2f;
    static constexpr int32_t kFirstComboClip = 37;  // sound ids of the combo pops, rising
    static constexpr int32_t kComboClips = 6;

    TurnFeedback() = default;
    // A copy starts detached: its screen attaches it to its own layer.
    TurnFeedback(const TurnFeedback& other) : Cloneable(other) {}
    // The listener goes with the component, however the screen is torn down.
    ~TurnFeedback() override;

    // `layer` holds the numbers and the praise (above the board), `shaken` is what a large drop
    // shakes, `colours` gives each colour's shade (none: white).
    void Attach(engine::RectTransform* layer, engine::RectTransform* shaken,
                const Games::BubblePointController* colours);
    void OnDestroy() override;

    // Text id of the praise for a turn that took `bubbles`, or 0 for none.
    static int32_t PraiseFor(int32_t bubbles);
    // Sound id of the pop that makes the `combo`-th match in a row (1 up).
    static int32_t ComboClip(int32_t combo);

    // Counters of the turn in play, for tests and the developer panel.
    int32_t turnBubbles() const { return turnBubbles_; }
    int32_t combo() const { return combo_; }

private:
    void OnEvent(std::string_view name, const nlohmann::json& fields);
    void ShowNumber(const nlohmann::json& fields, int32_t colour);
    void ShowPraise(int32_t textId);
    void Shake();

    engine::RectTransform* layer_ = nullptr;
    engine::RectTransform* shaken_ = nullptr;
    const Games::BubblePointController* colours_ = nullptr;
    int listener_ = 0;
    int32_t turnBubbles_ = 0;
    int32_t turnColour_ = 0;  // the colour of the turn's last pop: its falls show in it
    bool poppedThisTurn_ = false;
    int32_t combo_ = 0;
    engine::TweenHandle shake_;
    engine::Vector2 shakeHome_{};
    bool shaking_ = false;
};

}  // namespace ZemraGame
