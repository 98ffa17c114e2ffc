/*
 * Runs a level from board setup to the cleared board. Init builds the factory, turn controller and
 * animator and must come before LevelStart, which resets the flags, fills the grid through the
 * factory and starts the launcher. During play, launcher colours are drawn from those still on the
 * grid, falls and matching runs go through ShowUIEffect for free tools, and CheckIsGameOver sets
 * the flag that blocks input. The grid in `level` holds plain pointers to pieces taken from the
 * pools.
 */
#include "src/shooting/BubbleGame.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Random.h"
#include "engine/time/Trace.h"
#include "src/app/GameManager.h"
#include "src/board/BaseBubble.h"
#include "src/board/BubbleRule.h"
#include "src/board/BubbleUtils.h"
#include "src/save/PlayerDataAsset.h"
#include "src/shooting/Bubble.h"
#include "src/shooting/IToolBar.h"
#include "src/shooting/ShooterController.h"
#include "src/shooting/ShootingServices.h"
#include "src/ui/ExtensionTool.h"

namespace ZemraGame::Games {

namespace {
constexpr int32_t kLevelStartAudio = 34;
}  // namespace

void BubbleGame::Init(engine::RectTransform* bubbleParents, engine::RectTransform* effectParents,
                      engine::RectTransform* fallingParents, engine::RectTransform* trans_FireworkEffect,
                      IGameHud* hud, ShooterController* shooterUI, std::function<void()> OnFlashUI,
                      std::function<engine::Vector2(engine::Vector2)> toBubblePos,
                      std::function<std::shared_ptr<const engine::Sprite>(BubbleBaseType)> GetBubbleSprite,
                      std::function<void()> onGameOver) {
    // The factory keeps a plain pointer to this game, so the game must stay at one address while
    // the factory lives.
    factory = std::make_unique<BubbleGameFactory>(this, bubbleParents, effectParents, trans_FireworkEffect);
    shooter = std::make_unique<TurnFlow>(this, shooterUI);
    ani = std::make_unique<BubbleAni>(fallingParents);
    uiGroup = hud;
    onFlashContent = std::move(OnFlashUI);
    worldPosToBubblePos = std::move(toBubblePos);
    getBubbleSprite = std::move(GetBubbleSprite);
    gameOverCallback = std::move(onGameOver);
}

void BubbleGame::LevelStart(const BubbleLevelCFG& nowCFG, int32_t nowRealGameID) {
    PlayShootingAudio(kLevelStartAudio);
    isOpenUI = false;
    isGameOver = false;
    isFreeRocket = false;
    isFreeBomb = false;
    isCanShoot = false;  // until the game screen has shown the board
    isCanClickTool = false;
    nowLevelRealID = nowRealGameID;
    nowLevelCFG = nowCFG;
    // PopulateBoard reads level.rows and writes into the grid, so NewLevel has to run first. The
    // launcher comes after both: a random colour drawn from an empty board is Red.
    level.NewLevel(nowCFG);
    // Colour weights start afresh, so colours neglected in the last level get no head start.
    shootPowerDic.clear();
    PopulateBoard(nowCFG);
    if (shooter)
        shooter->NewGameGenerateShootBubble(nowCFG.setShootBubbleTypeID, nowCFG.setlevelShootCount,
                                            nowLevelRealID);
    engine::Trace::Event(
        "level_start",
        {{"level", nowLevelRealID}, {"levelID", nowCFG.levelID}, {"shots", nowCFG.setlevelShootCount}});
}

void BubbleGame::PopulateBoard(const BubbleLevelCFG& cfg) {
    if (!factory) return;
    for (int32_t row = 0; row < level.rows; ++row) {
        for (int32_t column = 0; column < BubbleLevelInfo::RowSize(row); ++column) {
            // A cell has four codes: two neighbours at `s` and two more 22 entries further on. A
            // start of 44 reads 44, 45, 66 and 67.
            const int32_t s = BubbleUtils::GetBubbleStartIndex(row, column);
            auto code = [&cfg](int32_t index) {
                // A layout shorter than the grid reads as None past its end, which leaves those
                // cells empty.
                return index < static_cast<int32_t>(cfg.bubbleData.size())
                           ? static_cast<BubbleBaseType>(cfg.bubbleData[static_cast<size_t>(index)])
                           : BubbleBaseType::None;
            };
            Bubble* piece = factory->GetBubble(code(s), code(s + 1), code(s + 22), code(s + 23));
            if (piece == nullptr) continue;
            piece->Init();
            level.SetBubble(row, column, piece);
            piece->row = row;
            piece->column = column;
            piece->FlashRowUI();
            // Cell centres are measured from the container's top-left corner.
            piece->transform().anchorMin = {0.f, 1.f};
            piece->transform().anchorMax = {0.f, 1.f};
            piece->transform().SetAnchoredPosition(BubbleUtils::GetBubbleLocalPos(row, column).xy());
        }
    }
}

std::shared_ptr<const engine::Sprite> BubbleGame::GetSprite(BubbleBaseType type) {
    return getBubbleSprite ? getBubbleSprite(type) : nullptr;
}

void BubbleGame::FlashUIWindow() {
    if (onFlashContent) onFlashContent();
}

// Without a converter the world position comes back unchanged.
engine::Vector2 BubbleGame::WorldPosToBubblePos(engine::Vector2 worldPos) {
    return worldPosToBubblePos ? worldPosToBubblePos(worldPos) : worldPos;
}

Bubble* BubbleGame::GetNewBubble(BubbleBaseType id, engine::RectTransform* parents) {
    return factory ? factory->GetShootBubble(id, parents) : nullptr;
}

std::vector<BubbleBaseType> BubbleGame::GetBubbleContainsColor() const {
    std::vector<BubbleBaseType> colors;
    const int32_t n = level.GetNowRows();
    // The clamp keeps short boards valid: if BUBBLESHOWLINE were 10, 25 rows would start at row 15
    // and 6 rows at row 0.
    const int32_t first = std::clamp(n - BubbleRule::BUBBLESHOWLINE, 0, n);
    for (int32_t row = first; row < n; ++row) {
        for (int32_t column = 0; column < BubbleLevelInfo::RowSize(row); ++column) {
            const BaseBubble* b = level.GetTileBubble(row, column);
            if (b == nullptr || !BubbleUtils::IsColor(b->bubbleBaseType1)) continue;
            if (std::find(colors.begin(), colors.end(), b->bubbleBaseType1) == colors.end())
                colors.push_back(b->bubbleBaseType1);
        }
    }
    return colors;
}

// Weighted draw. Each colour in view has 100 entries, plus (power - 1) * 100 once its counter
// reaches 2. A colour left unpicked from counter 0 has 100 entries in two draws, then 200, then
// 300. With red at 3 and blue at 0 the pool holds 300 red and 100 blue, so red has three chances
// in four.
BubbleBaseType BubbleGame::GetRanBubbleShootID() {
    const std::vector<BubbleBaseType> colors = GetBubbleContainsColor();
    if (colors.empty()) return BubbleBaseType::Red;

    std::vector<BubbleBaseType> pool;
    for (BubbleBaseType color : colors) {
        pool.insert(pool.end(), 100, color);
        // Adds a counter only for a colour seen for the first time. A colour that leaves the view
        // keeps its count, unchanged, until it returns.
        shootPowerDic.try_emplace(static_cast<int32_t>(color), 0);
    }
    // A colour present but not picked for a while grows heavier with each draw.
    for (BubbleBaseType color : colors) {
        int32_t& power = shootPowerDic[static_cast<int32_t>(color)];
        if (power >= 2) pool.insert(pool.end(), static_cast<size_t>(power - 1) * 100, color);
        ++power;
    }
    VexoTool::Utils::ExtensionTool::ShuffleList(pool);
    const BubbleBaseType picked =
        pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
    // Must follow the loop that raises the counters, so the picked colour restarts at 0 and not at
    // 1.
    shootPowerDic[static_cast<int32_t>(picked)] = 0;
    return picked;
}

void BubbleGame::FallingBubble(const std::vector<BaseBubble*>& bubbles) {
    // ShowUIEffect is evaluated first, so its report and display effect come with each qualifying
    // fall; isFreeBomb limits only the filling of the bomb progress.
    if (ShowUIEffect(true, static_cast<int32_t>(bubbles.size())) && !isFreeBomb) {
        isFreeBomb = true;
        if (shooter && shooter->ui && shooter->ui->toolController)
            shooter->ui->toolController->SetBombProgress(1.f);
    }
    if (ani) ani->RigidbodyFalling(bubbles);
}

// The player's level, not the number of the level being played, decides whether a tool is
// unlocked. Below the lock level or the needed count nothing is reported and the result is false.
// The rocket flag is set here, while the bomb flag is left to FallingBubble.
bool BubbleGame::ShowUIEffect(bool isFalling, int32_t count) {
    const int32_t playLevel = NowPlayLevel();
    if (count >= BubbleRule::GETBOMBCOUNT && isFalling && playLevel >= BubbleRule::BOMBLOCKLEVEL) {
        Point_GetFreeTool("Bomb");
        if (uiGroup) uiGroup->AddGetToolEffect(true);
        return true;
    }
    if (count >= BubbleRule::GETROCKETCOUNT && !isFalling && playLevel >= BubbleRule::ROCKETLOCKLEVEL) {
        Point_GetFreeTool("Rocket");
        isFreeRocket = true;
        if (uiGroup) uiGroup->AddGetToolEffect(false);
        return true;
    }
    return false;
}

void BubbleGame::Point_GetFreeTool(const std::string& toolName) {
    ReportGameClick("free", {{"tool", toolName}, {"level", std::to_string(nowLevelRealID)}});
}

// Refreshes the display's count on each call, also when it is 0. It only sets the flag; the screen
// is told through GameOver, a separate call.
bool BubbleGame::CheckIsGameOver() {
    const int32_t count = level.GetBubbleCount(true);
    if (uiGroup) uiGroup->FlashBubbleReduce(count);
    if (count != 0) return false;
    isGameOver = true;
    return true;
}

void BubbleGame::GameOver() {
    if (gameOverCallback) gameOverCallback();
}

void BubbleGame::GameEndClearBubble() {
    std::vector<BaseBubble*> left;
    // Read once, so emptying cells cannot move the loop's bound.
    const int32_t rows = GetNowRows();
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < BubbleLevelInfo::RowSize(row); ++column) {
            if (BaseBubble* b = level.GetTileBubble(row, column)) {
                // The cell is emptied before the piece is dropped, so the grid no longer refers to
                // a falling piece.
                level.SetBubble(row, column, nullptr);
                left.push_back(b);
            }
        }
    }
    if (uiGroup) uiGroup->AddScore(BubbleRule::GetFallingBubbleScore(static_cast<int32_t>(left.size())));
    if (ani) ani->RigidbodyFalling(left);
}

// An explicitly set record wins over the save data. Null when the manager, its data or the record
// is missing, so callers have to check.
PlayerDataAsset* BubbleGame::Player() const {
    if (playerData != nullptr) return playerData;
    GameManager* gm = GameManager::Instance();
    DataManager* data = gm != nullptr ? gm->GetDataManager() : nullptr;
    return data != nullptr ? data->GetSaveDataAsset<PlayerDataAsset>() : nullptr;
}

// Same lookup as Player, but falls back to level 1 without a record, so the unlock tests have a
// number to compare.
int32_t BubbleGame::NowPlayLevel() const {
    if (playerData != nullptr) return playerData->nowPlayLevel;
    GameManager* gm = GameManager::Instance();
    DataManager* data = gm != nullptr ? gm->GetDataManager() : nullptr;
    const PlayerDataAsset* player = data != nullptr ? data->GetSaveDataAsset<PlayerDataAsset>() : nullptr;
    return player != nullptr ? player->nowPlayLevel : 1;
}

}  // namespace ZemraGame::Games
