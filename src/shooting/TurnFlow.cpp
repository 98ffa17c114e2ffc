/*
 * Drives the turns of a level. NewGameGenerateShootBubble loads the launcher, OnBubbleShoot sends
 * a piece off, OnShootFinish resolves where it ended, and NextTurn refills the launcher. Between
 * the last two, routines pop the matched rings and then drop whatever hangs loose. Shooting and
 * tools are closed when a shot starts and opened again in OnFlashShooterEnd, the end of the turn.
 * shotBubble_ holds the piece in flight, and isMatch tells NextTurn whether water and ice may
 * spread. Callbacks given to other objects carry a weak reference to alive_, so they do nothing
 * after this object is gone.
 */
#include "src/shooting/TurnFlow.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Trace.h"
#include "engine/tween/TweenFactory.h"
#include "src/app/GameManager.h"
#include "src/board/BaseBubble.h"
#include "src/board/BubbleRule.h"
#include "src/config/DataConfigFormat.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/BubbleBoom.h"
#include "src/shooting/BubbleGame.h"
#include "src/shooting/FeedbackFields.h"
#include "src/shooting/IGameHud.h"
#include "src/shooting/IToolBar.h"
#include "src/shooting/ShootToolBubble.h"
#include "src/shooting/ShooterController.h"
#include "src/shooting/ShootingServices.h"
#include "src/shooting/ShotTrace.h"
#include "src/ui/ExtensionTool.h"
#include "src/ui/UIManager.h"
#include "src/ui/ValueList.h"

namespace ZemraGame::Games {

using engine::Vector3;
using VexoTool::Utils::ExtensionTool;

namespace {

constexpr int kNormalShotAudio = 14;
constexpr int kRocketShotAudio = 20;
constexpr int kFallAudio = 24;
constexpr int kSwapAudio = 25;
constexpr int kPopAudio = 33;
constexpr int kBombTipText = 59;
constexpr float kMoveSeconds = 0.3f;  // launcher moves of a refill or a swap
constexpr float kGrowDelay = 0.1f;    // the new next bubble starts growing
constexpr float kGrowSeconds = 0.2f;
constexpr float kRocketEffectSeconds = 2.f;

// Moves a shot from the launcher into the board container without a jump on screen: the
// flight starts where the piece is, so it must still be on the launcher. The anchors change
// the reference of the layout position, so the scene position is taken before and put back.
void IntoBoard(Bubble& piece, engine::RectTransform* board) {
    engine::RectTransform& rect = piece.transform();
    const Vector3 onScreen = rect.position();
    rect.anchorMin = {0.f, 1.f};
    rect.anchorMax = {0.f, 1.f};
    rect.SetPosition(onScreen);
    if (board != nullptr) piece.gameObject()->SetParent(board->gameObject(), true);
}

void AddPath(engine::Sequence& seq, Bubble* piece, std::vector<Vector3> path) {
    // A missing piece or an empty path adds nothing, so callers can pass what they have. Paths
    // start at time 0 and therefore run side by side.
    if (piece == nullptr || path.empty()) return;
    seq.Insert(0.f, engine::DOPath(piece->transform(), std::move(path), kMoveSeconds));
}

}  // namespace

TurnFlow::TurnFlow(BubbleGame* g, ShooterController* u) : ui(u), game(g) {
    if (ui == nullptr) return;
    // The launcher holds on to these callbacks, so they test the token before touching this.
    std::weak_ptr<char> alive = alive_;
    ui->Init(
        [this, alive](const ShootInfo& info) {
            if (!alive.expired()) OnBubbleShoot(info);
        },
        Guarded(&TurnFlow::OnClickChangeBall), game);
}

TurnFlow::~TurnFlow() {
    StopTurnSteps();
}

// Wraps a member step for use as a callback. alive_ expires with this object, and the test comes
// before this is used.
std::function<void()> TurnFlow::Guarded(void (TurnFlow::*step)()) {
    std::weak_ptr<char> alive = alive_;
    return [this, alive, step] {
        if (!alive.expired()) (this->*step)();
    };
}

// The game's HUD goes before the launcher's. The result can be null, so every caller tests it.
IGameHud* TurnFlow::Hud() const {
    if (game != nullptr && game->uiGroup != nullptr) return game->uiGroup;
    return ui != nullptr ? ui->uiGroup : nullptr;
}

// Ends everything that could still act later. Without it, a pop or fall from the previous board
// would go on clearing cells in the new one, and a running sequence would call into a destroyed
// object.
void TurnFlow::StopTurnSteps() {
    popRoutine_.Stop();
    fallRoutine_.Stop();
    gameOverRoutine_.Stop();
    onGenerateNewTurn.Kill();
    onExchangeBall.Kill();
    rainbowSeq_.Kill();
    shotBubble_ = nullptr;
}

void TurnFlow::ShakeAround(BaseBubble* bubble, const BaseBubble* except) {
    if (bubble == nullptr || game == nullptr || !game->ani) return;
    std::vector<BaseBubble*> around = BubbleUtils::GetNeighbourBubbles(bubble, game->level);
    // Takes one neighbour out of the shake, if the caller names one.
    if (except != nullptr) std::erase(around, except);
    game->ani->ShakeBubbles(around, bubble, nullptr);
}

void TurnFlow::NewGameGenerateShootBubble(const std::vector<int32_t>& ids, int32_t shootMaxCount,
                                          int32_t realLevelID) {
    StopTurnSteps();
    nowShootIndex = 0;
    // A level of no shots would fail before its first, a huge count overflow the shot arithmetic.
    const int32_t shots = std::clamp(shootMaxCount, 1, kMaxLevelShots);
    if (shots != shootMaxCount)
        engine::Log::Warning("level " + std::to_string(realLevelID) + ": setlevelShootCount " +
                             std::to_string(shootMaxCount) + " is outside 1.." +
                             std::to_string(kMaxLevelShots) + "; playing " + std::to_string(shots) +
                             " shots");
    // Two more than the shots, because filling both launcher places below already draws two
    // bubbles. With 30 shots the limit is 32, and 30 draws remain once nowShootIndex stands at 2.
    maxShotIndex = shots + 2;
    if (IGameHud* hud = Hud()) hud->SetUnShootCanvas();
    // The limit, this flag and the list must be set before the first GetNewBubble, which reads all
    // three.
    isGameOver = false;
    shootID = ids;
    coiledMatchCount = 0;
    if (ui == nullptr) return;
    ui->NewGameInit(realLevelID);
    ui->InitBubble(GetNewBubble(), true);
    ui->InitBubble(GetNewBubble(), false);
    ui->HideDotsAndLight();
    ui->InitShootType(ShootType::Normal, nullptr);
    ui->SetReduceCount(ShotsLeft());
}

Bubble* TurnFlow::GetNewBubble() {
    const size_t index = static_cast<size_t>(std::max(nowShootIndex, 0));
    auto color = BubbleBaseType::None;
    // Past the end of the list the colour stays None and is drawn by the game: with three
    // configured ids, the fourth bubble is the first random one.
    if (index < shootID.size()) color = static_cast<BubbleBaseType>(shootID[index]);
    // A configured entry that is no colour would leave the launcher empty: draw instead.
    if (!BubbleUtils::IsColor(color) && game != nullptr) color = game->GetRanBubbleShootID();
    // Counted even when no bubble can be made below, so the counter follows draws and not pieces.
    ++nowShootIndex;
    if (ui != nullptr) ui->SetReduceCount(ShotsLeft());
    // NextTurn sets isGameOver before it refills, so a level that ends with its last shot does not
    // open the window.
    if (ShotsLeft() <= 0 && !isGameOver) OpenOutOfShots();

    if (game == nullptr || ui == nullptr) return nullptr;
    Bubble* bubble = game->GetNewBubble(color, ui->trans_ShootParents);
    if (bubble != nullptr) {
        // Launcher pieces are anchored to the middle of their parent; IntoBoard changes the
        // anchors when the piece is shot.
        bubble->transform().anchorMin = {0.5f, 0.5f};
        bubble->transform().anchorMax = {0.5f, 0.5f};
    }
    return bubble;
}

void TurnFlow::OpenOutOfShots() {
    ExtensionTool::DLog("弹出步数不够弹窗");
    if (game == nullptr) return;
    // This is the game's own flag, separate from the isGameOver of this class. AddStepCount clears
    // it when more shots are granted.
    game->isGameOver = true;
    engine::Trace::Event("out_of_shots");
    UIManager* windows = UIManager::Instance();
    WindowBase* window = windows != nullptr ? windows->GetNoStepRequireWindow() : nullptr;
    if (window == nullptr) return;
    std::weak_ptr<char> alive = alive_;
    // The variable has the full function type on purpose: std::any stores the exact type, so a
    // bare lambda could not be read back as std::function<void(int32_t, int32_t)>.
    std::function<void(int32_t, int32_t)> grant = [this, alive](int32_t bubbles, int32_t rockets) {
        if (!alive.expired()) AddStepCount(bubbles, rockets);
    };
    window->OpenWindow(
        ValueList{std::any(game->nowLevelCFG), std::any(grant), std::any(game->nowLevelRealID)});
}

void TurnFlow::AddStepCount(int32_t bubbleCount, int32_t /*rocketCount*/) {
    if (game == nullptr) return;
    game->isGameOver = false;
    // Raises the limit and leaves the index alone, so the colour list goes on where it stopped: at
    // 32 drawn of 32, a grant of 5 makes the limit 37.
    maxShotIndex += bubbleCount;
    // Granted whatever the rocket count says. While it is held, CheckNormalBubbleIsMatch leaves
    // the run of matches and the progress bar untouched.
    game->isFreeRocket = true;
    if (ui != nullptr && ui->toolController != nullptr) ui->toolController->SetRocketProgress(1.f);
    if (IGameHud* hud = Hud()) hud->AddGetToolEffect(false);
    if (ui != nullptr) ui->SetReduceCount(ShotsLeft());
}

void TurnFlow::OnBubbleShoot(const ShootInfo& info) {
    if (game == nullptr || ui == nullptr) return;
    // Closed before anything else, so no second shot or tool click can come in during the flight.
    game->isCanShoot = false;
    game->isCanClickTool = false;
    if (IGameHud* hud = Hud()) {
        hud->SetShootCanvas();
        hud->HideInfoTips();
    }
    const ShootType type = ui->shootType;
    nlohmann::json fields = {
        {"type", static_cast<int>(type)}, {"row", info.targetRow}, {"column", info.targetColumn}};
    // The points are worked out only while a trace is written.
    if (engine::Trace::enabled()) {
        // The aim as the player saw it: the guide runs from the launcher through the contacts.
        fields["from"] = ScreenPoint(ui->GetBubbleSetPos(true));
        fields["path"] = ScreenPoints(info.psoInfo);
        fields["target"] = ScreenPoint(info.targetPosWorld);
    }
    engine::Trace::Event("shot", fields);
    // Starts the count for this shot; AddDisappearScoreCount adds to it and ResolveRocket reports
    // it.
    rocketPops_ = 0;
    std::weak_ptr<char> alive = alive_;
    auto onFinish = [this, alive](bool isFinish) {
        if (!alive.expired()) OnShootFinish(isFinish);
    };

    // A rocket takes no cell of the board, so it leaves before the placing further down and flies
    // with its own copy of the info.
    if (type == ShootType::Rocket) {
        Bubble* rocket = ui->nowToolBubble;
        if (rocket == nullptr) return;
        shotBubble_ = rocket;
        PlayShootingAudio(kRocketShotAudio);
        IntoBoard(*rocket, ui->rect_Bubbles);
        ShootInfo flight = info;
        flight.SetOnShootFinish(onFinish);
        rocket->Shoot(flight);
        // The rocket is already on its way; the rest only adds the effect, which needs at least a
        // starting point.
        if (info.psoInfo.empty() || game->factory == nullptr) return;
        float angle = 0.f;
        if (info.psoInfo.size() >= 2) {
            // The angle to the x axis comes from the first stretch of the path. A stretch of no
            // length cannot be normalised and keeps 0, and the clamp keeps rounding from pushing
            // acos out of its range. Straight up gives 90 and, after the 90 taken off below, a
            // turn of 0; straight right gives -90.
            const Vector3 d = info.psoInfo[1] - info.psoInfo[0];
            if (d.Magnitude() > 0.f)
                angle =
                    std::acos(std::clamp(d.Normalized().x, -1.f, 1.f)) * 180.f / std::numbers::pi_v<float>;
        }
        if (BubbleBoom* effect = game->factory->GetRocketBoom())
            effect->PlayMoveOrRotateEffect(info.psoInfo[0], {0.f, 0.f, angle - 90.f}, "idle",
                                           kRocketEffectSeconds);
        return;
    }
    if (type != ShootType::Normal && type != ShootType::Bomb && type != ShootType::Thunder &&
        type != ShootType::RainBow)
        return;

    const bool normal = type == ShootType::Normal;
    Bubble* piece = normal ? ui->currentBubble : ui->nowToolBubble;
    if (piece == nullptr) {
        engine::Log::Error("no piece on the launcher for the shot");
        return;
    }
    shotBubble_ = piece;
    PlayShootingAudio(kNormalShotAudio);
    if (normal) piece->ShowBubbleTrail();
    // NextTurn sets this back to false.
    game->level.SetRadiusState(true);
    // Kept beyond this call, because OnShootFinish needs the target cell if the shot fails.
    shootInfo = info;
    // SnipeBubble reacts to this layer alone, so tool shots pass it. It has to be set before the
    // collider is switched on.
    if (normal) piece->gameObject()->SetLayer("ShootBubble");
    IntoBoard(*piece, ui->rect_Bubbles);
    if (normal) piece->SetColliderEnable(true);
    shootInfo.SetOnShootFinish(onFinish);
    const int32_t row = shootInfo.targetRow;
    const int32_t column = shootInfo.targetColumn;
    if (normal && game->level.GetTileBubble(row, column) != nullptr)
        ExtensionTool::ELog("这个位置本来有球不应该加球了请检查！Row:" + std::to_string(row) +
                            "  Column:" + std::to_string(column));
    // The cell is taken before the flight, so the level already counts the piece while it moves. A
    // shot that does not arrive has to give the cell back, as OnShootFinish does.
    game->level.SetBubble(row, column, piece);
    piece->row = row;
    piece->column = column;
    piece->FlashRowUI();
    piece->Shoot(shootInfo);
}

void TurnFlow::OnShootFinish(bool isFinish) {
    if (game == nullptr || ui == nullptr) return;
    // Starts as true; the normal case lowers it when nothing pops, and only then does NextTurn
    // spread water and ice.
    isMatch = true;
    IGameHud* hud = Hud();
    if (hud != nullptr) hud->SetUnShootCanvas();
    switch (ui->shootType) {
        case ShootType::Normal: {
            auto* landed = dynamic_cast<Bubble*>(shotBubble_);
            if (!isFinish || landed == nullptr) {
                // A shot that did not arrive counts as a miss and breaks the run of matches.
                CheckNormalBubbleIsMatch(false);
                const int32_t row = shootInfo.targetRow;
                const int32_t column = shootInfo.targetColumn;
                // Cleared only while the cell still holds this very shot, so another bubble there
                // is left alone. It must happen before NextTurn, which looks at the board.
                if (shotBubble_ != nullptr && game->level.GetTileBubble(row, column) == shotBubble_)
                    game->level.SetBubble(row, column, nullptr);
                shotBubble_ = nullptr;
                NextTurn();
                return;
            }
            isMatch = false;
            landed->HideBubbleTrail();
            if (hud != nullptr) hud->FlashBubbleReduce(hud->GetReduceBallCount() + 1);
            // Takes the piece off the flight layer, so it no longer sets off a snipe.
            landed->gameObject()->SetLayer("Bubble");
            ShakeAround(landed);

            auto result =
                BubbleUtils::GetDisappearMatchers(game->level, landed, BubbleUtils::CheckIsMatchBubble);
            const BubbleBaseType color = landed->bubbleBaseType1;
            game->BubbleDisappear(color);
            // At least three are needed: a group of 3 pops, a group of 2 stays.
            const bool pops = result.group.size() > 2;
            CheckNormalBubbleIsMatch(pops);
            if (!pops) {
                NextTurn();
                return;
            }
            const int32_t scored = AddDisappearScore(result.group, ShootType::Normal);
            // Bubbles with a bubbleBaseType4 only lose that layer in this pop and stay on the
            // board, so they are left out: a group of 4 with one of them is traced as 3.
            const auto popping = static_cast<int32_t>(std::count_if(
                result.group.begin(), result.group.end(),
                [](const BaseBubble* b) { return b->bubbleBaseType4 == BubbleBaseType::None; }));
            engine::Trace::Event(
                "pop", FeedbackFields::Of(popping, scored, static_cast<int32_t>(color), result.group));
            // The rings pop over several frames, and the search for loose bubbles waits until the
            // last one is gone.
            popRoutine_ = engine::StartRoutine(
                ui, NormalShootBoomBubbles(
                        result.rings, [this] { CheckFallingBubble(); }, color, kRingWait));
            return;
        }
        case ShootType::Bomb:
            ResolveBomb();
            return;
        case ShootType::Thunder:
            ResolveThunder();
            return;
        case ShootType::RainBow:
            ResolveRainBow();
            return;
        case ShootType::Rocket:
            ResolveRocket();
            return;
    }
}

void TurnFlow::CheckFallingBubble() {
    // Must run after the pops have emptied their cells, since those gaps are what cuts bubbles
    // loose.
    std::vector<BaseBubble*> falling = BubbleUtils::GetFallingBubbles(game->level);
    if (falling.empty()) {
        NextTurn();
        return;
    }
    fallRoutine_ = engine::StartRoutine(ui, BubbleFailing(
                                                std::move(falling), [this] { NextTurn(); }, 0.f));
}

void TurnFlow::ResolveRocket() {
    // The pops were added up during the flight and are reported here as one event.
    if (rocketPops_ > 0) engine::Trace::Event("pop", {{"count", rocketPops_}});
    std::vector<BaseBubble*> falling = BubbleUtils::GetFallingBubbles(game->level);
    // Used on both ways out, with or without a fall. The tool piece is forgotten only after
    // NextTurn has switched the launcher back.
    auto finish = [this] {
        NextTurn();
        if (ui != nullptr) ui->nowToolBubble = nullptr;
    };
    if (falling.empty()) {
        finish();
        return;
    }
    fallRoutine_ = engine::StartRoutine(ui, BubbleFailing(std::move(falling), finish, 0.f));
}

void TurnFlow::CheckNormalBubbleIsMatch(bool isthisMatch) {
    // Set before the early return below, so the spread of water and ice follows the shot even
    // while a free rocket is held.
    isMatch = isthisMatch;
    if (game == nullptr || game->isFreeRocket) return;  // the run waits while a free rocket is held
    IToolBar* tools = ui != nullptr ? ui->toolController : nullptr;
    if (!isthisMatch) {
        coiledMatchCount = 0;
        if (tools != nullptr) tools->SetRocketProgress(0.f);
        return;
    }
    ++coiledMatchCount;
    // True means this match completed the run: counting starts again from 0 while the bar is shown
    // full.
    if (game->ShowUIEffect(false, coiledMatchCount)) {
        coiledMatchCount = 0;
        if (tools != nullptr) tools->SetRocketProgress(1.f);
        return;
    }
    // Both counts are integers, so they are converted first; otherwise each step short of a full
    // run would show 0. With a GETROCKETCOUNT of 4, the second match in a row would show 0.5.
    if (tools != nullptr)
        tools->SetRocketProgress(static_cast<float>(coiledMatchCount) /
                                 static_cast<float>(BubbleRule::GETROCKETCOUNT));
}

// The rings and the callback are taken by value, because the routine lives on after its caller has
// returned.
engine::Routine TurnFlow::NormalShootBoomBubbles(BubbleUtils::RingMap bubbleDic,
                                                 std::function<void()> callback, BubbleBaseType shootColor,
                                                 float time) {
    PlayShootingAudio(kPopAudio);
    const int32_t rings = static_cast<int32_t>(bubbleDic.size());
    // The number of rings serves as the bound, so the keys must run from 0 upwards without gaps.
    for (int32_t i = 0; i < rings; ++i) {
        const std::vector<BaseBubble*>& ring = bubbleDic[i];
        for (size_t k = 0; k < ring.size(); ++k) {
            // One frame lies between two bubbles of a ring: a ring of 3 takes two extra frames,
            // then the wait below separates it from the next ring.
            if (k > 0) co_await engine::NextFrame();
            BaseBubble* b = ring[k];
            // This bubble loses its layer and survives: its cell stays filled and the ball count
            // is not lowered.
            if (b->bubbleBaseType4 != BubbleBaseType::None) {
                b->DisappearBuffAndShowAni();
                ShakeAround(b);
                continue;
            }
            if (GameManager* gm = GameManager::Instance()) gm->BubbleDisappearVibrate();
            if (auto* piece = dynamic_cast<Bubble*>(b)) piece->BoomBubble(shootColor, true);
            ShakeAround(b);
            // Row and column are read after BoomBubble, which may already have pooled the piece,
            // so pooling must leave both as they are.
            game->level.SetBubble(b->row, b->column, nullptr);
            if (IGameHud* hud = Hud()) hud->AddBallCount(-1);
        }
        co_await engine::WaitSeconds(time);
    }
    if (callback) callback();
}

engine::Routine TurnFlow::BubbleFailing(std::vector<BaseBubble*> bubbles, std::function<void()> callback,
                                        float /*time*/) {
    PlayShootingAudio(kFallAudio);
    // All cells are emptied before the first wait, so the level no longer holds the falling
    // bubbles while they are still seen.
    for (BaseBubble* b : bubbles)
        game->level.SetBubble(b->row, b->column, nullptr);
    const auto count = static_cast<int32_t>(bubbles.size());
    // Gathered before FallingBubble sets the bubbles moving, so the trace describes them as they
    // hung on the board.
    const nlohmann::json fields =
        FeedbackFields::Of(count, BubbleRule::GetFallingBubbleScore(count), 0, bubbles);
    game->FallingBubble(bubbles);
    AddFallingScore(count);
    engine::Trace::Event("fall", fields);
    // Holds the next turn back until the fall has had its time.
    co_await engine::WaitSeconds(kFallWait);
    if (callback) callback();
}

int32_t TurnFlow::AddDisappearScore(const std::vector<BaseBubble*>& matchBubble, ShootType type) {
    // Only bubbles that can vanish in one go score, so the count can be smaller than the group.
    const auto n =
        std::count_if(matchBubble.begin(), matchBubble.end(), BubbleUtils::GetBubbleIsCanOnceDisappear);
    const int32_t score = BubbleRule::GetDisappearBubbleScore(type, static_cast<int32_t>(n));
    if (IGameHud* hud = Hud()) hud->AddScore(score);
    return score;
}

void TurnFlow::AddDisappearScoreCount(int32_t count, ShootType type) {
    // A rocket reports its hits in portions: calls with 2 and then 1 leave 3 for the trace, while
    // each portion scores at once.
    if (type == ShootType::Rocket) rocketPops_ += count;
    if (IGameHud* hud = Hud()) hud->AddScore(BubbleRule::GetDisappearBubbleScore(type, count));
}

void TurnFlow::AddFallingScore(int32_t count) {
    if (IGameHud* hud = Hud()) hud->AddScore(BubbleRule::GetFallingBubbleScore(count));
}

void TurnFlow::AddReduceBubbleAddScore(int32_t index) {
    if (IGameHud* hud = Hud()) hud->AddScore(BubbleRule::GetOneStepBubbleScore(index));
}

void TurnFlow::EndGameTopAni(int32_t count) {
    if (ui != nullptr) {
        ui->SetReduceCount(count);
        ui->EndGameTopAni();
    }
    // Each call scores as a fall of one bubble, even with no launcher to animate.
    AddFallingScore(1);
}

void TurnFlow::NextTurn() {
    if (game == nullptr || ui == nullptr) return;
    shotBubble_ = nullptr;
    // Comes before the game-over check, so that check sees the board after the spread.
    if (!isMatch) SpreadWaterAndIce();
    isGameOver = game->CheckIsGameOver();
    // After a tool shot this code draws no new bubble and only switches the launcher back to
    // normal. Either way OnFlashShooterEnd is handed on as the closing step.
    if (ui->shootType != ShootType::Normal)
        ui->InitShootType(ShootType::Normal, Guarded(&TurnFlow::OnFlashShooterEnd));
    else
        GenerateShootBubble(Guarded(&TurnFlow::OnFlashShooterEnd));
    IGameHud* hud = Hud();
    // Traced after the refill, so the shots left are those the player now has.
    engine::Trace::Event("turn_end", {{"shotsLeft", ShotsLeft()},
                                      {"bubblesLeft", game->level.GetBubbleCount(true)},
                                      {"score", hud != nullptr ? hud->GetNowScore() : 0}});
    game->level.SetRadiusState(false);
    game->FlashUIWindow();
    const PlayerDataAsset* player = game->Player();
    // The flag lets the bomb tip appear once in the life of this object.
    if (!isBombGuideShow && player != nullptr &&
        BubbleRule::IsShowToolTips(ToolType::Bomb, game->nowLevelRealID, *player)) {
        isBombGuideShow = true;
        if (hud != nullptr) hud->ShowInfoTips(kBombTipText, true, false);
    }
}

void TurnFlow::OnFlashShooterEnd() {
    if (game == nullptr) return;
    // A finished game leaves shooting and tools closed and goes on to the end after a delay.
    if (isGameOver) {
        // The wait is tied to the launcher if there is one; otherwise it runs unowned.
        gameOverRoutine_ = ui != nullptr ? engine::StartRoutine(ui, GameOverAfterDelay())
                                         : engine::StartAsync(GameOverAfterDelay());
        return;
    }
    game->isCanClickTool = true;
    game->isCanShoot = true;
}

engine::Routine TurnFlow::GameOverAfterDelay() {
    co_await engine::DelayMs(kWinDelayMs);
    game->GameOver();
}

void TurnFlow::GenerateShootBubble(std::function<void()> onAniEnd) {
    // The waiting bubble moves up and a newly drawn one takes its place. Either can be null, so
    // each step below tests its piece. The caller has already checked ui.
    Bubble* current = ui->nextBubble;
    Bubble* next = GetNewBubble();
    ui->currentBubble = current;
    ui->nextBubble = next;
    if (next != nullptr) {
        next->Init();
        // Starts at scale 0, to grow in place once the other has begun to move.
        next->SetPosAndScale(ui->GetBubbleSetPos(false), 0.f);
    }
    onGenerateNewTurn.Kill();
    std::vector<Bubble*> shown;
    for (Bubble* b : {current, next})
        if (b != nullptr) shown.push_back(b);
    ui->FlashBubbleColor(shown);

    // Timeline: the current piece moves and scales from 0 to 0.3 s, the new one grows from 0.1 to
    // 0.3 s, both are settled at 0.3 s, and the closing step follows at kRefillSeconds.
    onGenerateNewTurn = engine::DOSequence();
    AddPath(onGenerateNewTurn, current, ui->GetExchangePath(false));
    if (current != nullptr)
        onGenerateNewTurn.Insert(0.f,
                                 engine::DOScale(current->transform(), ui->currentBubbleScale, kMoveSeconds));
    if (next != nullptr)
        onGenerateNewTurn.Insert(kGrowDelay,
                                 engine::DOScale(next->transform(), ui->nextBubbleScale, kGrowSeconds));
    // Needs no alive_ token, because the destructor kills this sequence.
    onGenerateNewTurn.InsertCallback(kMoveSeconds, [this, current, next] {
        ui->InitBubble(current, true);
        ui->InitBubble(next, false);
    });
    onGenerateNewTurn.InsertCallback(kRefillSeconds, [onAniEnd = std::move(onAniEnd)] {
        if (onAniEnd) onAniEnd();
    });
    onGenerateNewTurn.SetLink(ui->gameObject());
}

void TurnFlow::OnClickChangeBall() {
    if (game == nullptr || ui == nullptr || !game->IsCanExchangeBall()) return;
    // No swap while either first-level guide is running.
    if (ui->isL1NewGuide || ui->isL1NewGuide2) return;
    PlayShootingAudio(kSwapAudio);
    // Closed for the length of the swap, so no piece is shot on its way between the places; the
    // callback at the end opens it again.
    game->isCanShoot = false;
    Bubble* b1 = ui->currentBubble;
    Bubble* b2 = ui->nextBubble;
    onExchangeBall.Kill();
    onExchangeBall = engine::DOSequence();
    AddPath(onExchangeBall, b1, ui->GetExchangePath(true));
    AddPath(onExchangeBall, b2, ui->GetExchangePath(false));
    // The scales cross over: each piece takes on the size of the place it moves to.
    if (b1 != nullptr)
        onExchangeBall.Insert(0.f, engine::DOScale(b1->transform(), ui->nextBubbleScale, kMoveSeconds));
    if (b2 != nullptr)
        onExchangeBall.Insert(0.f, engine::DOScale(b2->transform(), ui->currentBubbleScale, kMoveSeconds));
    onExchangeBall.InsertCallback(kSwapSeconds, [this, b1, b2] {
        // The roles are exchanged here, once both pieces have arrived.
        ui->InitBubble(b2, true);
        ui->InitBubble(b1, false);
        game->isCanShoot = true;
    });
    onExchangeBall.SetLink(ui->gameObject());
}

const std::vector<BaseBubble*>& TurnFlow::GetRocketLightBubble() {
    // Static, so the returned reference stays valid when there is no launcher.
    static const std::vector<BaseBubble*> none;
    return ui != nullptr ? ui->rocketBubble : none;
}

void TurnFlow::SpreadWaterAndIce() {
    // The spread itself happens in this call on the level; the steps it returns are used here only
    // for their sounds.
    for (const BubbleUtils::SpreadStep& step : BubbleUtils::SpreadWaterAndIce(game->level))
        PlayShootingAudio(step.sound);
}

}  // namespace ZemraGame::Games
