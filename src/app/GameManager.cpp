#include "src/app/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/time/Routine.h"
#include "src/config/LocalizationFallback.h"
#include "src/config/SmallGameCFGDataAsset.h"
#include "src/save/PlayerDataAsset.h"
#include "src/ui/UIManager.h"

namespace ZemraGame {

void GameManager::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    MonoSingleton<GameManager>::Awake();
    if (Instance() != this) return;  // a second copy stays inert

    dataMgr = gameObject()->AddComponent<DataManager>();
    cfgMgr = gameObject()->GetComponent<CFGMananger>();
    if (cfgMgr == nullptr) {
        // The first scene's layout puts it here; without one the defaults serve.
        engine::Log::Warning("GameManager: no CFGMananger on its object; using defaults");
        cfgMgr = gameObject()->AddComponent<CFGMananger>();
    }
    sdkMgr = std::make_shared<SDKManager>();
    toolMgr = std::make_shared<ToolManager>();
    audioMgr = gameObject()->AddComponent<AudioManager>();

    dataMgr->Init();
    audioMgr->Init(dataMgr->GetSettingData(), cfgMgr);
    toolMgr->Init();

    engine::Application::SetKeepAwake(true);
    engine::Log::SetEnabled(true);
}

void GameManager::Start() {
    if (Instance() != this) return;
    if (sdkMgr) sdkMgr->Init();
}

void GameManager::SetLaunchOptions(const LaunchOptions& options) {
    launch_ = options;
    playTestLevel = options.playTestLevel;
}

void GameManager::InitCFG(std::shared_ptr<const WCFGDataAsset> cfg,
                          std::shared_ptr<const LanguageList> localizationTable) {
    if (cfgMgr) cfgMgr->Init(std::move(cfg), std::move(localizationTable));
}

TextAndFont GameManager::GetLocalizationText(int32_t id) const {
    return LocalizationFallback::Text(cfgMgr, id);
}

std::optional<TextsAndFont> GameManager::GetLocalizationText(const std::vector<int32_t>& ids) const {
    if (!cfgMgr) return std::nullopt;
    return cfgMgr->GetLocalizationText(ids);
}

void GameManager::PlayAudio(int32_t id) {
    if (audioMgr) audioMgr->PlayOneShot(id);
}

void GameManager::PlayBGM() {
    if (!audioMgr) return;
    audioMgr->UpdateAudioState();
    audioMgr->PlayBGM(11);
}

void GameManager::StopBGM() {
    if (audioMgr) audioMgr->StopBGM();
}

void GameManager::UpdateAudioState() {
    if (audioMgr) audioMgr->UpdateAudioState();
}

bool GameManager::VibrationOn() const {
    return dataMgr != nullptr && dataMgr->GetSettingData().isOpenVirbrate && toolMgr != nullptr;
}

void GameManager::VirBrator(int64_t milliseconds) {
    if (VibrationOn()) toolMgr->VirBrator(milliseconds);
}

void GameManager::VirBrator(bool isSuc) {
    if (!VibrationOn()) return;
    if (isSuc)
        toolMgr->SucVirBrator(20);
    else
        toolMgr->FailVirBrator(50, 90);
}

namespace {

engine::Routine ReopenGate(bool* gate) {
    co_await engine::DelayMs(20);
    *gate = true;
}

}  // namespace

void GameManager::BubbleDisAppearVirbrator() {
    if (!isBubbleShowBirbrator) return;
    isBubbleShowBirbrator = false;
    VirBrator(int64_t{15});
    // Owned by this component: the gate's flag lives exactly as long as the routine may run.
    engine::StartRoutine(this, ReopenGate(&isBubbleShowBirbrator));
}

void GameManager::OpenNormalBubbleGame() {
    const PlayerDataAsset* player = dataMgr ? dataMgr->GetSaveDataAsset<PlayerDataAsset>() : nullptr;
    OpenLevel(player != nullptr ? player->nowPlayLevel : 1);
}

void GameManager::OpenGame(int32_t index) {
    if (UIManager* ui = UIManager::Instance()) ui->ShakeEffect(0.08f, 0.15f);
    OpenLevel(index);
}

bool GameManager::OpenLevel(int32_t index) {
    const auto* levels = GetCFG<SmallGameCFGDataAsset>();
    const Games::BubbleLevelCFG* cfg = levels != nullptr ? levels->GetBubbleLevelCFG(index) : nullptr;
    UIManager* ui = UIManager::Instance();
    WindowBase* screen = ui != nullptr ? ui->GetRedaruRevodidUvevad() : nullptr;
    if (cfg == nullptr || screen == nullptr) {
        engine::Log::Error("cannot open level " + std::to_string(index) +
                           (cfg == nullptr ? ": no level record" : ": no game screen"));
        return false;
    }
    screen->OpenWindow({*cfg, index});
    return true;
}

}  // namespace ZemraGame
