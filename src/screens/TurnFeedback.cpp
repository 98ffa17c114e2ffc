/*
 * Turns game events into floating scores, praise, a board shake and rising pop sounds. Attach
 * stores the targets and adds one Trace listener, which hands events to OnEvent. A shot clears the
 * turn's counters, pops and falls add to them and show their points, and turn_end judges the
 * total; the combo outlives the turn until one ends without a pop or a level starts. Labels are
 * children of the layer, driven by a tween from 0 to 1 and destroyed when it completes.
 */
#include "src/screens/TurnFeedback.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/DesignCanvas.h"
#include "engine/time/Trace.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Text.h"
#include "src/app/GameManager.h"
#include "src/board/BubbleBaseType.h"
#include "src/config/ConfigManager.h"
#include "src/config/TextId.h"
#include "src/shooting/BubblePointController.h"
#include "src/shooting/ShootingServices.h"

namespace ZemraGame {

namespace {

// Praise by how much a turn took: text ids of the localization table.
struct Praise {
    int32_t bubbles;
    int32_t textId;
};
// Must run from the largest threshold down, since PraiseFor takes the first row that fits; the
// other way round, a turn of 30 would get the word for 10.
constexpr Praise kPraise[] = {{30, TextId(74)}, {20, TextId(73)}, {TurnFeedback::kPraiseBubbles, TextId(72)}};

constexpr int kNumberFont = 68;
constexpr int kPraiseFont = 112;
constexpr float kRim = 3.f;  // design units
const engine::Color kShadow{0.1f, 0.04f, 0.18f, 0.9f};
const engine::Color kPraiseColour{1.f, 0.86f, 0.32f, 1.f};
constexpr float kPraiseHeight = -220.f;  // below the middle of the screen, where the board thins out
constexpr float kPi = 3.14159265f;

// A missing or non-numeric field reads as 0, which the callers take as nothing to show or add.
int32_t Number(const nlohmann::json& fields, const char* key) {
    return fields.is_object() && fields.contains(key) && fields[key].is_number() ? fields[key].get<int32_t>()
                                                                                 : 0;
}

// A label with a dark rim of four offset copies behind it, so it reads over bubbles of any colour,
// its own included.
engine::GameObject* ShadowedLabel(engine::GameObject* parent, const std::string& name,
                                  const std::string& text, int size, int font, engine::Color colour,
                                  engine::Vector2 box) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->transform().sizeDelta = box;
    // The zero offset must stay last: the loop makes every entry before it a rim copy, and the
    // real label is created after them.
    const engine::Vector3 offsets[] = {
        {kRim, -kRim, 0.f}, {-kRim, kRim, 0.f}, {kRim, kRim, 0.f}, {-kRim, -kRim, 0.f}, {0.f, 0.f, 0.f}};
    for (size_t i = 0; i < std::size(offsets); ++i) {
        const bool rim = i + 1 < std::size(offsets);
        engine::GameObject* go = engine::GameObject::Create(rim ? "shadow" : "label", root);
        go->transform().sizeDelta = box;
        go->transform().SetLocalPosition(offsets[i]);
        auto* label = go->AddComponent<engine::Text>();
        label->text = text;
        label->fontSize = size;
        label->fontIndex = font;
        label->color = rim ? kShadow : colour;
        label->alignment = engine::TextAnchor::MiddleCenter;
        label->wrap = false;
        // Keeps the labels from catching touches meant for what lies under them.
        label->raycastTarget = false;
    }
    return root;
}

// Sets the alpha of every label under `root`, each relative to its own full strength.
void SetAlpha(engine::GameObject* root, float alpha, engine::Color colour) {
    for (const auto& child : root->children()) {
        auto* label = child->GetComponent<engine::Text>();
        if (label == nullptr) continue;
        // Starts from the full colour, not the label's current one, so repeated calls do not
        // compound: a rim of 0.9 at alpha 0.5 is 0.45 each time. The child's name tells rim from
        // label.
        const engine::Color full = child->name() == "shadow" ? kShadow : colour;
        label->color = {full.r, full.g, full.b, full.a * alpha};
    }
}

// A quick swell past full size, then settled: how a label arrives.
float Arrive(float t, float span) {
    if (t >= span) return 1.f;
    const float u = t / span;
    // Starts at 0.6, is 1.05 halfway, peaks near 1.08 at two thirds and comes back to exactly 1,
    // so it meets the early return above without a jump.
    return 0.6f + 0.4f * u + 0.25f * std::sin(u * kPi);
}

}  // namespace

void TurnFeedback::Attach(engine::RectTransform* layer, engine::RectTransform* shaken,
                          const Games::BubblePointController* colours) {
    layer_ = layer;
    shaken_ = shaken;
    colours_ = colours;
    // The listener captures this, so it must be removed before the component is gone. Zero means
    // none is registered, and a repeated Attach changes the targets without adding a second
    // listener.
    if (listener_ == 0)
        listener_ = engine::Trace::AddListener(
            [this](std::string_view name, const nlohmann::json& fields) { OnEvent(name, fields); });
}

TurnFeedback::~TurnFeedback() {
    if (listener_ != 0) engine::Trace::RemoveListener(listener_);
}

void TurnFeedback::OnDestroy() {
    if (listener_ != 0) engine::Trace::RemoveListener(listener_);
    // Zeroed so that the destructor does not remove the same listener again.
    listener_ = 0;
    // A live shake means its board is alive too (the tween dies with it): put the board back.
    if (shake_.IsActive() && shaken_ != nullptr) shaken_->SetAnchoredPosition(shakeHome_);
    shake_.Kill();
    shaking_ = false;
}

int32_t TurnFeedback::PraiseFor(int32_t bubbles) {
    // A turn of 25 fails the row for 30 and gets the one for 20; a turn of 9 fits no row and gives
    // 0.
    for (const Praise& p : kPraise)
        if (bubbles >= p.bubbles) return p.textId;
    return 0;
}

int32_t TurnFeedback::ComboClip(int32_t combo) {
    // Combo 1 gives clip 37, 2 gives 38 and 6 gives 42; longer runs stay on 42, and 0 is treated
    // as 1.
    return kFirstComboClip + std::clamp(combo, 1, kComboClips) - 1;
}

void TurnFeedback::OnEvent(std::string_view name, const nlohmann::json& fields) {
    // Handled before the visibility test below, so a new level clears the counters even while the
    // screen is hidden or not yet attached.
    if (name == "level_start") {
        turnBubbles_ = 0;
        turnColour_ = 0;
        poppedThisTurn_ = false;
        combo_ = 0;
        return;
    }
    if (layer_ == nullptr || gameObject() == nullptr || !gameObject()->activeInHierarchy()) return;
    if (name == "shot") {
        // The combo is left alone here, because it counts matches across turns.
        turnBubbles_ = 0;
        turnColour_ = 0;
        poppedThisTurn_ = false;
    } else if (name == "pop") {
        turnBubbles_ += Number(fields, "count");
        // The first pop of a turn raises the combo and rings; further pops in that turn still add
        // bubbles and show their points.
        if (!poppedThisTurn_) {
            poppedThisTurn_ = true;
            ++combo_;
            Games::PlayShootingAudio(ComboClip(combo_));
        }
        // Remembered for the falls that follow, which are shown in this colour; a pop without a
        // colour keeps the earlier one.
        if (const int32_t colour = Number(fields, "colour"); colour > 0) turnColour_ = colour;
        ShowNumber(fields, Number(fields, "colour"));
    } else if (name == "fall") {
        const int32_t count = Number(fields, "count");
        turnBubbles_ += count;
        ShowNumber(fields, turnColour_);
        // Judged by this one event, not by the turn's total: two falls of 5 do not shake the
        // board, though together they reach the 10 needed for praise.
        if (count >= kShakeDrop) Shake();
    } else if (name == "turn_end") {
        // Must read the flag before it is cleared below, or each turn would end the run of
        // matches.
        if (!poppedThisTurn_) combo_ = 0;
        if (const int32_t praise = PraiseFor(turnBubbles_)) ShowPraise(praise);
        turnBubbles_ = 0;
        poppedThisTurn_ = false;
    }
}

void TurnFeedback::ShowNumber(const nlohmann::json& fields, int32_t colour) {
    const int32_t score = Number(fields, "score");
    if (score <= 0 || !fields.contains("x") || !fields.contains("y")) return;
    // White remains when no controller or no colour is found. Otherwise each channel goes 30% of
    // the way to white, so 0.5 becomes 0.65.
    engine::Color shade = engine::Color::White();
    if (colours_ == nullptr) colours_ = gameObject()->GetComponentInChildren<Games::BubblePointController>();
    if (colours_ != nullptr)
        if (const engine::Color* c = colours_->GetBubbleColor(static_cast<Games::BubbleBaseType>(colour)))
            // A little lighter than the bubble, so it reads on the dark background too.
            shade = {c->r + (1.f - c->r) * 0.3f, c->g + (1.f - c->g) * 0.3f, c->b + (1.f - c->b) * 0.3f, 1.f};
    engine::GameObject* number =
        ShadowedLabel(layer_->gameObject(), "txt_PopScore", "+" + std::to_string(score), kNumberFont, 0,
                      shade, {420.f, 100.f});
    const engine::Vector2 design{fields["x"].get<float>(), fields["y"].get<float>()};
    const engine::Vector2 world = engine::DesignSpace::DesignToWorld(design);
    // Placed in world space and then read back as a local position, so the rise below is measured
    // in the layer's own units.
    number->transform().SetPosition({world.x, world.y, 0.f});
    const engine::Vector3 start = number->transform().localPosition();
    number->transform().localScale = {0.6f, 0.6f, 1.f};
    // The tween supplies plain progress from 0 to 1, and the callback shapes size, height and
    // alpha itself, hence the linear ease. Passing the label ties the tween to it, so the callback
    // does not outlive the object it moves.
    engine::DOFloat([] { return 0.f; },
                    [number, start, shade](float t) {
                        const float s = Arrive(t * kNumberSeconds, 0.15f);
                        number->transform().localScale = {s, s, 1.f};
                        // Fast at first, then slowing: at t = 0.5 the rise is 0.75, or 90 of the
                        // 120 units.
                        const float rise = 1.f - (1.f - t) * (1.f - t);
                        number->transform().SetLocalPosition({start.x, start.y + kNumberRise * rise, 0.f});
                        // Opaque for the first half, then fading evenly: 0.5 at t = 0.75 and 0 at
                        // the end.
                        SetAlpha(number, t < 0.5f ? 1.f : 1.f - (t - 0.5f) / 0.5f, shade);
                    },
                    1.f, kNumberSeconds, number)
        .SetEase(engine::Ease::Linear)
        .OnComplete([number] { engine::GameObject::Destroy(number); });
}

void TurnFeedback::ShowPraise(int32_t textId) {
    // The bare id in font 0 is shown if the configuration or the text's entry is not available.
    std::string text = std::to_string(textId);
    int font = 0;
    GameManager* gm = GameManager::Instance();
    const ConfigManager* cfg = gm != nullptr ? gm->GetCFGManager() : nullptr;
    if (auto found = cfg != nullptr ? cfg->GetLocalizationText(textId) : std::nullopt) {
        text = found->first;
        font = found->second;
    }
    // Collected first and destroyed afterwards, so the child list is not changed while it is being
    // walked. Removing earlier praise keeps two words from overlapping.
    std::vector<engine::GameObject*> earlier;
    for (const auto& old : layer_->gameObject()->children())
        if (old->name() == "txt_Praise") earlier.push_back(old.get());
    for (engine::GameObject* old : earlier)
        engine::GameObject::Destroy(old);
    engine::GameObject* praise = ShadowedLabel(layer_->gameObject(), "txt_Praise", text, kPraiseFont, font,
                                               kPraiseColour, {1000.f, 180.f});
    praise->transform().SetLocalPosition({0.f, kPraiseHeight, 0.f});
    praise->transform().localScale = {0.3f, 0.3f, 1.f};
    engine::DOFloat([] { return 0.f; },
                    [praise](float t) {
                        const float s = Arrive(t * kPraiseSeconds, 0.25f);
                        praise->transform().localScale = {s, s, 1.f};
                        praise->transform().SetLocalPosition({0.f, kPraiseHeight + 40.f * t, 0.f});
                        // The word holds until t = 0.65, about 0.78 seconds, and fades over the
                        // rest.
                        SetAlpha(praise, t < 0.65f ? 1.f : 1.f - (t - 0.65f) / 0.35f, kPraiseColour);
                    },
                    1.f, kPraiseSeconds, praise)
        .SetEase(engine::Ease::Linear)
        .OnComplete([praise] { engine::GameObject::Destroy(praise); });
}

void TurnFeedback::Shake() {
    if (shaken_ == nullptr) return;
    // Home is recorded only when no shake is running. Taken in the middle of one, it would be a
    // displaced position, and the board would drift a little with every overlapping shake.
    if (!shaking_) shakeHome_ = shaken_->anchoredPosition();
    shake_.Kill();
    shaking_ = true;
    shake_ = engine::DOFloat([] { return 0.f; },
                             [this](float t) {
                                 // Shrinks the swing to nothing by the end. The board makes five
                                 // swings sideways and seven up and down; it starts 5.4 units up,
                                 // and at t = 0.5 it is 2.7 units down.
                                 const float decay = 1.f - t;
                                 const engine::Vector2 offset{
                                     kShakeReach * decay * std::sin(t * 2.f * kPi * 5.f),
                                     0.6f * kShakeReach * decay * std::cos(t * 2.f * kPi * 7.f)};
                                 shaken_->SetAnchoredPosition(shakeHome_ + offset);
                             },
                             1.f, kShakeSeconds, shaken_->gameObject())
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([this] {
                     // Puts the board exactly on its home position before the flag allows the next
                     // shake to record a new one.
                     shaken_->SetAnchoredPosition(shakeHome_);
                     shaking_ = false;
                 });
}

}  // namespace ZemraGame
