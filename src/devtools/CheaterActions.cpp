/*
 * Turns presses in the developer panel into calls on the running game. The actions look up the
 * game manager, player record or window manager afresh on each call, and those that find a link of
 * that chain missing return false. Level and gold go straight into the player record in memory,
 * and the advert switches only set flags on the SDK manager. Writing to disk is left to the data
 * manager.
 */
#include "src/devtools/CheaterActions.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/time/FrameLoop.h"
#include "src/app/GameManager.h"
#include "src/screens/LevelMapData.h"
#include "src/ui/ExtensionTool.h"
#include "src/ui/UIManager.h"

namespace ZemraGame {

namespace {

// Null without a game manager; the manager's own null is passed on, so callers need one check.
SDKManager* Sdk() {
    GameManager* gm = GameManager::Instance();
    return gm != nullptr ? gm->GetSDKManager() : nullptr;
}

void LogAdResult(const char* kind, bool isReward) {
    engine::Log::Debug(std::string("developer panel: ") + kind + (isReward ? " finished" : " not finished"));
}

}  // namespace

// The clamp follows the conversion: a converted -5 becomes 0 and 20000000 becomes 10000000.
int32_t CheaterActions::LevelFromField(std::string_view text) {
    const int value = VexoTool::Utils::ExtensionTool::StringToInt(std::optional<std::string_view>(text));
    return std::clamp<int32_t>(value, 0, kMaxLevel);
}

// Stores the number as given, so the range has to be applied first through LevelFromField.
bool CheaterActions::SetLevel(int32_t level) {
    PlayerDataAsset* player = LevelMapData::Player();
    if (player == nullptr) return false;
    player->nowPlayLevel = level;
    return true;
}

bool CheaterActions::SetGold(int32_t gold) {
    PlayerDataAsset* player = LevelMapData::Player();
    if (player == nullptr) return false;
    player->goldCount = gold;
    return true;
}

bool CheaterActions::SetLogCanvas(bool show) {
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr) return false;
    gm->SetDebugLogCanvasState(show);
    return true;
}

void CheaterActions::SetEngineLog(bool on) {
    engine::Log::SetEnabled(on);
}

bool CheaterActions::WipeSaveData() {
    GameManager* gm = GameManager::Instance();
    DataManager* data = gm != nullptr ? gm->GetDataManager() : nullptr;
    if (data == nullptr) return false;
    // Must come before the quit request: the save on quitting writes whatever tree the data
    // manager holds then.
    data->DeleteAll();
    // The quit notice saves again, and what it saves is the fresh tree.
    engine::FrameLoop::Instance().RequestQuit(0);
    return true;
}

bool CheaterActions::SetInterstitials(bool play) {
    SDKManager* sdk = Sdk();
    if (sdk == nullptr) return false;
    // The flag means skip, so it is the inverse of the argument: play true stores false.
    sdk->isPassInterstitialAd = !play;
    return true;
}

bool CheaterActions::SetRewarded(bool play) {
    SDKManager* sdk = Sdk();
    if (sdk == nullptr) return false;
    sdk->isPassRewardAd = !play;
    return true;
}

bool CheaterActions::PlayRewarded() {
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr) return false;
    // The returned true says only that the video was asked for; whether it was finished reaches
    // the callback, which just logs it.
    gm->PlayRewardAd([](bool isReward) { LogAdResult("rewarded video", isReward); }, kAdPlacement);
    return true;
}

bool CheaterActions::PlayInterstitial() {
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr) return false;
    gm->PlayInterstitialAd([](bool isReward) { LogAdResult("interstitial", isReward); }, kAdPlacement);
    return true;
}

bool CheaterActions::ShowBanner() {
    SDKManager* sdk = Sdk();
    if (sdk == nullptr) return false;
    sdk->ShowBanner();
    return true;
}

bool CheaterActions::HideBanner() {
    SDKManager* sdk = Sdk();
    if (sdk == nullptr) return false;
    sdk->HideBanner();
    return true;
}

bool CheaterActions::OpenSurvey() {
    UIManager* ui = UIManager::Instance();
    // A missing UI manager and a missing survey window both end as null here, so one check covers
    // both.
    WindowBase* survey = ui != nullptr ? ui->GetEvaluateGameWindow() : nullptr;
    if (survey == nullptr) return false;
    survey->OpenWindow({int32_t{-1}});
    return true;
}

bool CheaterActions::OpenStorePage() {
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr || !gm->toolMgr) return false;
    gm->toolMgr->GoToGoogleStore();
    return true;
}

}  // namespace ZemraGame
