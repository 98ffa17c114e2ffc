#include "src/bot/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/DesignCanvas.h"
#include "engine/time/Time.h"
#include "engine/time/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputQueue.h"
#include "src/ads/AdPacing.h"
#include "src/ads/SDKManager.h"
#include "src/app/GameManager.h"
#include "src/save/PlayerDataAsset.h"
#include "src/screens/AdNotReadyWindow.h"
#include "src/screens/BubbleFailGameWindow.h"
#include "src/screens/BubbleLevelChooseInfoWindow.h"
#include "src/screens/BubbleSelectLevelWindow.h"
#include "src/screens/BubbleSettingWindow.h"
#include "src/screens/BubbleWinGameWindow.h"
#include "src/screens/GameScreen.h"
#include "src/screens/NewBubbleIntroduceWindow.h"
#include "src/screens/NoStepRequireWindow.h"
#include "src/screens/ToolObj.h"
#include "src/shooting/BubbleGame.h"
#include "src/shooting/ShooterController.h"
#include "src/shooting/TurnFlow.h"
#include "src/ui/ActiveButtons.h"
#include "src/ui/UIManager.h"

namespace ZemraGame::Bot {

namespace {

constexpr int kAfterTap = 30;         // frames for a window or the launcher to react
constexpr int kAfterShot = 8;         // frames before the launcher is looked at again
constexpr int kHoldFrames = 3;        // frames the aimed press is held, so the aim settles
constexpr int kWindowPatience = 600;  // frames a window may ignore its button before Escape
constexpr int kMaxToolsPerLevel = 3;
constexpr int kMaxSwapsPerTurn = 1;
constexpr int kSettleFrames = 30;     // after the result window opened, before the bot stops
constexpr float kPressAbove = 90.f;   // design units above the launcher (the aim needs > 84)
constexpr float kPressReach = 700.f;  // preferred distance of the aimed press from the launcher
constexpr float kCanvasMargin = 4.f;
// A minute of game time at the board without a shot: the bot finds none it can take.
constexpr int kIdleFrames = 60 * 60;
constexpr float kSettledDistance = 0.5f;  // design units a button may move between frames

// A rewarded advert is on screen: its outcome is still to come.
bool AdvertPlaying() {
    GameManager* gm = GameManager::Instance();
    SDKManager* sdk = gm != nullptr ? gm->GetSDKManager() : nullptr;
    return sdk != nullptr && sdk->adPacing != nullptr && sdk->adPacing->isRewarding;
}

// Where the aimed press goes: on the angle's ray from the launcher, inside the canvas and far
// enough above the launcher for the aim to take it.
std::optional<engine::Vector2> PressPoint(engine::Vector2 launcher, float angle) {
    const engine::Vector3 d3 = BotShotPlanner::Direction(angle);
    const engine::Vector2 d{d3.x, d3.y};
    if (d.y <= 0.f) return std::nullopt;
    const float minReach = kPressAbove / d.y;
    float maxReach = (engine::CanvasHeight() - kCanvasMargin - launcher.y) / d.y;
    if (d.x > 1e-6f) maxReach = std::min(maxReach, (engine::kDesignWidth - kCanvasMargin - launcher.x) / d.x);
    if (d.x < -1e-6f) maxReach = std::min(maxReach, (launcher.x - kCanvasMargin) / -d.x);
    if (maxReach < minReach) return std::nullopt;
    const float reach = std::clamp(kPressReach, minReach, maxReach);
    return launcher + d * reach;
}

}  // namespace

bool AutoPlayer::TakesOffer() const {
    return options_.takeExtraShots && !gaveUp_ && !offerAsked_ && grantsTaken_ < options_.maxGrantsPerLevel;
}

std::vector<std::string_view> AutoPlayer::ButtonsFor(const WindowBase& window) const {
    if (dynamic_cast<const BubbleWinGameWindow*>(&window) != nullptr)
        return {"btn_Next_Normal", "btn_Next_Hard"};
    // The offer is still open after its advert was asked for: the advert did not pay.
    if (const auto* offer = dynamic_cast<const NoStepRequireWindow*>(&window)) {
        const engine::Button* button = TakesOffer() ? offer->btn_Get : offer->btn_Close;
        if (button == nullptr) return {};
        return {button->gameObject()->name()};
    }
    if (dynamic_cast<const AdNotReadyWindow*>(&window) != nullptr) return {"obj_Cancle"};
    if (dynamic_cast<const BubbleSettingWindow*>(&window) != nullptr)
        return {gaveUp_ ? "btn_ReStart" : "btn_Close"};
    if (dynamic_cast<const BubbleFailGameWindow*>(&window) != nullptr) return {"btn_Restart"};
    if (dynamic_cast<const NewBubbleIntroduceWindow*>(&window) != nullptr) return {"btn_OK", "btn_Close"};
    if (dynamic_cast<const BubbleLevelChooseInfoWindow*>(&window) != nullptr) return {"btn_Start"};
    if (dynamic_cast<const BubbleSelectLevelWindow*>(&window) != nullptr) return {"obj_BtnLevel"};
    return {};
}

AutoPlayer::AutoPlayer(BotOptions options)
    : options_(std::move(options)),
      planner_(options_.seed),
      casual_(options_.seed),
      hand_(options_.seed * 2654435761u + 1u) {
    traceListener_ = engine::Trace::AddListener(
        [this](std::string_view name, const nlohmann::json& fields) { OnTraceEvent(name, fields); });
}

// The listener captures this, so it has to be removed before the object goes away.
AutoPlayer::~AutoPlayer() {
    engine::Trace::RemoveListener(traceListener_);
}

void AutoPlayer::OnTraceEvent(std::string_view name, const nlohmann::json& fields) {
    auto number = [&fields](const char* key) {
        return fields.is_object() && fields.contains(key) && fields[key].is_number_integer()
                   ? fields[key].get<int32_t>()
                   : 0;
    };
    if (name == "level_start") {
        inLevel_ = true;
        level_ = number("level");
        lastScore_ = 0;
        toolsArmed_ = 0;
        levelShots_ = 0;
        shotsLeft_ = number("shots");
        idleFrames_ = 0;
        grantsTaken_ = 0;
        offerAsked_ = false;
        gaveUp_ = false;
    } else if (name == "shot") {
        ++shotsTaken_;
        // Tools are shot from the tools bar, not from the launcher's budget.
        if (number("type") == static_cast<int32_t>(Games::ShootType::Normal)) ++levelShots_;
        swapsThisTurn_ = 0;
        idleFrames_ = 0;
    } else if (name == "out_of_shots") {
        offerAsked_ = false;  // a new offer
    } else if (name == "turn_end") {
        lastScore_ = number("score");
        shotsLeft_ = number("shotsLeft");
    } else if (name == "level_won") {
        if (inLevel_) Finish(true, number("score"), number("stars"));
    } else if (name == "level_failed") {
        if (inLevel_) Finish(false, lastScore_, 0);
    }
}

void AutoPlayer::Finish(bool won, int32_t score, int32_t stars, bool gaveUp) {
    inLevel_ = false;
    LevelOutcome outcome;
    outcome.level = level_;
    outcome.won = won;
    outcome.score = score;
    outcome.stars = stars;
    // Shots the player fired (not the launcher's bubbles sent off as the win bonus) out of the budget
    // including any extra shots granted.
    outcome.shotsUsed = levelShots_;
    outcome.shotsTotal = levelShots_ + shotsLeft_;
    outcome.gaveUp = gaveUp;
    outcomes_.push_back(outcome);
    if (options_.onLevel) options_.onLevel(outcome);
    if (!options_.levels || static_cast<int>(outcomes_.size()) < *options_.levels) return;
    // The last level ends once its result window has recorded it (gold, stars, progress); a
    // level given up has nothing to record.
    if (!gaveUp) {
        stopping_ = true;
        return;
    }
    done_ = true;
    if (options_.onDone) options_.onDone();
}

void AutoPlayer::GiveUp() {
    if (!gaveUp_) {
        engine::Log::Warning("autoplay: level " + std::to_string(level_) + " given up after " +
                             std::to_string(levelShots_) + " shots");
        gaveUp_ = true;
        Finish(false, lastScore_, 0, true);
        if (done_) return;
    }
    // As a player would: the back key opens the pause menu, whose restart replays the level.
    gestures_.Key("Escape");
    cooldown_ = kAfterTap;
}

bool AutoPlayer::ResultRecorded() const {
    UIManager* ui = UIManager::Instance();
    WindowBase* top = ui != nullptr ? ui->TopOpenWindow() : nullptr;
    if (dynamic_cast<const BubbleWinGameWindow*>(top) == nullptr &&
        dynamic_cast<const BubbleFailGameWindow*>(top) == nullptr)
        return false;
    // Its buttons come up once the result is recorded.
    engine::GameObject* root = top->_mainObj != nullptr ? top->_mainObj : top->gameObject();
    for (std::string_view name : ButtonsFor(*top))
        if (FindPressable(root, name) != nullptr) return true;
    return false;
}

void AutoPlayer::Tick(engine::InputQueue& queue) {
    gestures_.Tick(queue);
    if (done_) return;
    if (stopping_) {
        if (ResultRecorded() && ++stopFrames_ >= kSettleFrames) {
            done_ = true;
            if (options_.onDone) options_.onDone();
        }
        return;
    }
    if (gestures_.busy()) return;
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) return;
    WindowBase* top = ui->TopOpenWindow();
    GameScreen* screen = GameScreen::Current();
    if (top != nullptr && top != screen) {
        HandleWindow(*top);
        return;
    }
    waitingOn_ = nullptr;
    if (screen == nullptr) return;
    if (gaveUp_) {
        GiveUp();
        return;
    }
    // A level already in play when the bot took over counts as well.
    Games::BubbleGame* game = screen->BubbleGame();
    if (!inLevel_ && game != nullptr && !game->isGameOver && game->nowLevelRealID > 0) {
        inLevel_ = true;
        level_ = game->nowLevelRealID;
        lastScore_ = 0;
        toolsArmed_ = 0;
        levelShots_ = game->shooter != nullptr ? game->shooter->nowShootIndex : 0;
        shotsLeft_ = game->shooter != nullptr ? game->shooter->ShotsLeft() : 0;
        idleFrames_ = 0;
    }
    if (inLevel_ && (levelShots_ >= options_.shotCap || ++idleFrames_ > kIdleFrames)) {
        // Extra shots granted since the last turn ended count in the budget too.
        if (game != nullptr && game->shooter != nullptr) shotsLeft_ = std::max(0, game->shooter->ShotsLeft());
        GiveUp();
        return;
    }
    PlayTurn(*screen);
}

engine::GameObject* AutoPlayer::FindPressable(engine::GameObject* root, std::string_view name) {
    engine::GameObject* found = FindShownByName(root, name);
    return found != nullptr && IsPressableNow(*found) ? found : nullptr;
}

engine::Vector2 AutoPlayer::SizeOf(const engine::GameObject& object) {
    const auto* graphic = object.GetComponent<engine::Graphic>();
    if (graphic == nullptr)
        return {kSettledDistance * 4.f, kSettledDistance * 4.f};  // nothing drawn to measure
    engine::Vector2 corners[4];
    graphic->WorldCorners(corners);
    const engine::Vector2 d = corners[2] - corners[0];
    return {std::fabs(d.x), std::fabs(d.y)};
}

// Corners 0 and 2 are taken as opposite ones, so their average is the middle of the picture
// wherever the pivot lies.
engine::Vector2 AutoPlayer::CentreOf(const engine::GameObject& object) {
    if (const auto* graphic = object.GetComponent<engine::Graphic>()) {
        engine::Vector2 corners[4];
        graphic->WorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    return engine::DesignSpace::WorldToDesign(object.transform().position().xy());
}

void AutoPlayer::HandleWindow(WindowBase& window) {
    if (waitingOn_ != &window) {
        waitingOn_ = &window;
        windowFrames_ = 0;
    }
    // The offer's advert plays over it; what it pays decides the next answer.
    if (offerAsked_ && AdvertPlaying()) {
        windowFrames_ = 0;
        return;
    }
    engine::GameObject* root = window._mainObj != nullptr ? window._mainObj : window.gameObject();
    for (std::string_view name : ButtonsFor(window)) {
        if (engine::GameObject* button = FindPressable(root, name)) {
            // A window scaling or sliding in moves its buttons (from nothing, at first): a tap
            // lands once the button has a size and stands still.
            const engine::Vector2 centre = CentreOf(*button);
            const engine::Vector2 size = SizeOf(*button);
            const bool settled =
                button == aimedButton_ && (centre - aimedCentre_).Magnitude() < kSettledDistance &&
                (size - aimedSize_).Magnitude() < kSettledDistance && size.x > 1.f && size.y > 1.f;
            aimedButton_ = button;
            aimedCentre_ = centre;
            aimedSize_ = size;
            if (!settled) return;
            // Something over it (an advert's cover) would take the tap.
            const engine::GameObject* hit = engine::EventSystem::Instance().Raycast(centre);
            if (hit == nullptr || (hit != button && !hit->IsChildOf(button))) return;
            if (const auto* offer = dynamic_cast<const NoStepRequireWindow*>(&window);
                offer != nullptr && offer->btn_Get != nullptr && button == offer->btn_Get->gameObject()) {
                offerAsked_ = true;
                ++grantsTaken_;
            }
            gestures_.Tap(centre);
            aimedButton_ = nullptr;
            cooldown_ = kAfterTap;
            return;
        }
    }
    // Still animating in, or a window the bot has no answer for: give it time, then back out.
    if (++windowFrames_ >= kWindowPatience) {
        engine::Log::Warning("autoplay: window " + window.gameObject()->name() + " ignored; pressing Escape");
        gestures_.Key("Escape");
        windowFrames_ = 0;
        cooldown_ = kAfterTap;
    }
}

bool AutoPlayer::TryArmTool(GameScreen& screen) {
    Games::BubbleGame* game = screen.BubbleGame();
    PlayerDataAsset* player = game != nullptr ? game->Player() : nullptr;
    if (player == nullptr || !game->IsCanClickTool() || toolsArmed_ >= kMaxToolsPerLevel) return false;
    std::vector<ToolObj*> tools;
    screen.gameObject()->GetComponentsInChildren<ToolObj>(tools);
    for (ToolObj* tool : tools) {
        const bool free = (tool->toolType == ToolType::Rocket && game->isFreeRocket) ||
                          (tool->toolType == ToolType::Bomb && game->isFreeBomb);
        if (!free && player->GetToolCount(tool->toolType) <= 0) continue;
        if (tool->obj_Click == nullptr) continue;
        engine::GameObject* button = tool->obj_Click->gameObject();
        if (FindPressable(button, button->name()) == nullptr) continue;
        gestures_.Tap(CentreOf(*button));
        ++toolsArmed_;
        cooldown_ = kAfterTap;
        return true;
    }
    return false;
}

void AutoPlayer::PlayTurn(GameScreen& screen) {
    Games::BubbleGame* game = screen.BubbleGame();
    if (game == nullptr || !game->IsCanShoot()) return;
    auto* aim = screen.gameObject()->GetComponentInChildren<Games::ShooterController>();
    if (aim == nullptr || aim->isMouseDown || aim->currentToNextPos.empty()) return;

    const bool toolMode = aim->shootType != Games::ShootType::Normal;
    const bool casual = options_.skill == BotSkill::Casual;
    const bool mayLookAtNext = swapsThisTurn_ < kMaxSwapsPerTurn;
    // A casual player's booster comes out late, and they aim it where its highlight looks best.
    BotShotPlan plan = casual && !toolMode ? casual_.Plan(*aim, *game, mayLookAtNext)
                                           : planner_.Plan(*aim, *game, mayLookAtNext);
    if (!plan.found) return;
    const int32_t left = game->shooter != nullptr ? game->shooter->ShotsLeft() : shotsLeft_;
    const bool wantsTool = casual ? left <= CasualShotPicker::kLateShots : !plan.clears;
    if (!toolMode && wantsTool && TryArmTool(screen)) return;
    if (plan.swap && aim->obj_ClickChange != nullptr) {
        ++swapsThisTurn_;
        gestures_.Tap(CentreOf(*aim->obj_ClickChange));
        cooldown_ = kAfterTap;
        return;
    }
    const engine::Vector2 launcher =
        engine::DesignSpace::WorldToDesign(aim->currentToNextPos.front()->position().xy());
    float angle = plan.angle;
    if (casual) {
        angle = casual_.Release(angle, !toolMode && casual_.lastWasBank());
    } else if (options_.aimNoiseDegrees > 0.f) {
        std::normal_distribution<float> hand(0.f, options_.aimNoiseDegrees);
        angle = std::clamp(angle + hand(hand_), BotShotPlanner::kMinAngle, BotShotPlanner::kMaxAngle);
    }
    const std::optional<engine::Vector2> press = PressPoint(launcher, angle);
    if (!press) return;
    gestures_.PressHoldRelease(*press, kHoldFrames);
    cooldown_ = kAfterShot;
}

}  // namespace ZemraGame::Bot
