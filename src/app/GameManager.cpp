/*
 * Sets up the game's managers on one persistent object, works out which server to ask for content
 * and settings, and forwards requests from the rest of the game to the right manager. Awake
 * creates the managers and fixes the server address, and Start then sends the settings request.
 * Its answer arrives later through a callback that sets the debug and cheat flags and acts on
 * them. The address fields feed one template expander, so a change of server must be followed by
 * handing out the composed address again. Level opening ends on the game screen or, failing that,
 * on the level map.
 */
#include "src/app/GameManager.h"

#include <nlohmann/json.hpp>

#include "engine/content/ContentSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/PageFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Routine.h"
#include "src/app/RemoteGameConfig.h"
#include "src/config/LocalizationFallback.h"
#include "src/config/SmallGameCFGDataAsset.h"
#include "src/content/AssetCheckUrl.h"
#include "src/content/AssetLoader.h"
#include "src/save/LevelNumbers.h"
#include "src/save/PlayerDataAsset.h"
#include "src/ui/ExtensionTool.h"
#include "src/ui/UIManager.h"

namespace ZemraGame {

namespace {

// A base written with a trailing slash would double the separator of every address.
std::string WithoutTrailingSlash(std::string base) {
    // A base made only of slashes comes out empty, which the callers treat as no address given.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

}  // namespace

void GameManager::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    MonoSingleton<GameManager>::Awake();
    if (Instance() != this) return;  // a second copy stays inert

    dataMgr = gameObject()->AddComponent<DataManager>();
    cfgMgr = gameObject()->GetComponent<ConfigManager>();
    if (cfgMgr == nullptr) {
        // The first scene's layout puts it here; without one the defaults serve.
        engine::Log::Warning("GameManager: no CFGMananger on its object; using defaults");
        cfgMgr = gameObject()->AddComponent<ConfigManager>();
    }
    sdkMgr = std::make_shared<SDKManager>();
    toolMgr = std::make_shared<ToolManager>();
    audioMgr = gameObject()->AddComponent<AudioManager>();

    // Data comes first because the audio manager is handed its settings on the next line.
    dataMgr->Init();
    audioMgr->Init(dataMgr->GetSettingData(), cfgMgr);
    toolMgr->Init();

    // A page finds its content server in its own folder; a program on disk asks kDefaultRealm.
    std::string fallback = WithoutTrailingSlash(engine::PageFolder::Address());
    if (fallback.empty()) fallback = kDefaultRealm;
    // A stored preference wins over the fallback. One that is empty or only slashes is caught by
    // the check below, so it cannot blank out the server.
    realmName = WithoutTrailingSlash(engine::Preferences::GetString("realmName", fallback));
    if (realmName.empty()) realmName = fallback;
    // Composed only now, because the address template is filled from realmName.
    AssetCheckUrl::SetUrl(ContentAddress());
    engine::Application::SetKeepAwake(true);
    // Logging stays on until the settings answer arrives; ApplyConfig then decides whether it goes
    // off.
    engine::Log::SetEnabled(true);
}

void GameManager::Start() {
    if (Instance() != this) return;
    if (sdkMgr) sdkMgr->Init();
    CheckConfig();
}

// Has to run after Awake, which would otherwise overwrite the server chosen here, and before Start
// if the settings request is to use it too. An empty or unchanged content address leaves the
// server alone, while the test level is taken over in either case.
void GameManager::SetLaunchOptions(const LaunchOptions& options) {
    launch_ = options;
    playTestLevel = options.playTestLevel;
    const std::string base = WithoutTrailingSlash(options.contentUrl);
    if (!base.empty() && base != realmName) {
        realmName = base;
        AssetCheckUrl::SetUrl(ContentAddress());
    }
}

// Replaces {0} to {4} with the entries of `args` in order: with realmName "r" and version "7",
// "{0}/{2}" becomes "r/7". Anything else, such as "{5}" or "{10}", is copied as it stands, and
// inserted text is not expanded again.
std::string GameManager::Compose(const std::string& format) const {
    const std::string args[] = {realmName, gameName, version, ChannelName(channel), BuildTypeName(buildType)};
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        // The length test comes before the reads ahead, so a format ending in "{1" is copied and
        // not read past its end.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
            format[i + 1] <= '4') {
            out += args[format[i + 1] - '0'];
            // Skips the digit and the closing brace; the loop's own step passes the opening one.
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::string GameManager::ContentAddress() const {
    return Compose(urlStr);
}

std::string GameManager::ConfigAddress() const {
    return Compose(configStr);
}

void GameManager::CheckConfig() {
    engine::HttpRequest request;
    request.url = ConfigAddress();
    request.headers["Content-Type"] = "application/json";
    request.timeoutSeconds = 1.0;
    request.maxBytes = kMaxConfigBytes;
    // The handle is kept in a member while the request runs; OnConfigAnswered releases it.
    configRequest_ = engine::HttpClient::GetAsync(std::move(request));
    // The answer may come after this manager is gone (a test's teardown, the end of the run).
    std::weak_ptr<engine::Component> self = weak_from_this();
    configRequest_.Completed([self](const engine::AsyncOperationHandle<engine::HttpResponse>& request) {
        std::shared_ptr<engine::Component> alive = self.lock();
        // The lock can succeed while someone else still holds a destroyed component, so liveness
        // is asked separately.
        if (alive == nullptr || !alive->IsAlive()) return;
        static_cast<GameManager*>(alive.get())->OnConfigAnswered(request);
    });
}

// Runs for failures as well as successes. On a failure `config` keeps its default values, and
// these still overwrite the three flags and are applied, so configApplied_ means that an answer
// was handled, not that the server was reached.
void GameManager::OnConfigAnswered(const engine::AsyncOperationHandle<engine::HttpResponse>& request) {
    const engine::HttpResponse& response = request.Result();
    const auto result = RemoteGameConfig::Classify(request.Succeeded(), response.status, request.Error());
    RemoteGameConfig config;
    if (result == RemoteGameConfig::Result::Success) {
        engine::Log::Debug("CheckConfig Suc!");
        config = RemoteGameConfig::Parse(response.body, BuildTypeName(buildType));
    } else {
        engine::Log::Error(std::string("CheckConfig Fail! Result:") + RemoteGameConfig::ResultName(result));
    }
    isShowDebugLogCanvas = config.isShowDebugLogCanvas;
    isShowCheat = config.isShowCheat;
    isEnableDebug = config.isEnableDebug;
    ApplyConfig();
    configApplied_ = true;
    // Comes last because `response` is a reference to the request's result.
    configRequest_.Release();
}

void GameManager::ApplyConfig() {
    // Written before the switch below, since afterwards the log would already be off.
    if (!isEnableDebug) engine::Log::Debug("isEnableDebug is false: the engine log goes off now");
    engine::Log::SetEnabled(isEnableDebug);
    if (isShowDebugLogCanvas) SetDebugLogCanvasState(true);
    if (isShowCheat) ShowCheatPanel();
}

// Builds the overlay when no live copy exists, whichever state is asked for, and leaves quietly if
// building fails.
void GameManager::SetDebugLogCanvasState(bool isShow) {
    // Only a copy that is still one of this object's children counts; it may have been destroyed.
    bool present = false;
    for (const auto& child : gameObject()->children())
        if (child.get() == obj_DebugLog && !child->destroyed()) present = true;
    if (!present) obj_DebugLog = BuildDebugLogCanvas();
    if (obj_DebugLog == nullptr) return;
    if (isShow)
        VexoTool::Utils::ExtensionTool::Show(obj_DebugLog);
    else
        VexoTool::Utils::ExtensionTool::Hide(obj_DebugLog);
}

// Returns the overlay as a child of this object, which is where SetDebugLogCanvasState looks for
// it. The catalog is asked first, so an unknown name or an uninitialized content system starts no
// load. Every failure ends in the same error line and a null result.
engine::GameObject* GameManager::BuildDebugLogCanvas() {
    auto& content = engine::ContentSystem::Instance();
    if (content.initialized() && content.catalog().Find(obj_DebugLogCanvas) != nullptr) {
        auto data = AssetLoader::LoadAsset<nlohmann::json>(obj_DebugLogCanvas);
        if (data.Succeeded() && data.Result())
            if (engine::GameObject* copy = engine::PrefabBuilder::Build(*data.Result(), gameObject()))
                return copy;
    }
    engine::Log::Error("log overlay template not found: " + obj_DebugLogCanvas);
    return nullptr;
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

// Also checks toolMgr, so both Vibrate overloads can use it without a test of their own.
bool GameManager::VibrationOn() const {
    return dataMgr != nullptr && dataMgr->GetSettingData().isOpenVibrate && toolMgr != nullptr;
}

void GameManager::Vibrate(int64_t milliseconds) {
    if (VibrationOn()) toolMgr->Vibrate(milliseconds);
}

void GameManager::Vibrate(bool isSuccess) {
    if (!VibrationOn()) return;
    if (isSuccess)
        toolMgr->SuccessVibrate(20);
    else
        toolMgr->FailVibrate(50, 90);
}

namespace {

engine::Routine ReopenGate(bool* gate) {
    co_await engine::DelayMs(20);
    *gate = true;
}

}  // namespace

// Limits how often bursts vibrate: the first call closes the gate, and calls made before it
// reopens are dropped, not queued. With bursts 5 ms apart, the second falls inside the 20 ms wait
// and gives no vibration.
void GameManager::BubbleDisappearVibrate() {
    if (!isBubbleShowVibrate) return;
    isBubbleShowVibrate = false;
    // The explicit type picks the duration overload; a plain 15 would be ambiguous between int64_t
    // and bool.
    Vibrate(int64_t{15});
    // Owned by this component: the gate's flag lives exactly as long as the routine may run.
    engine::StartRoutine(this, ReopenGate(&isBubbleShowVibrate));
}

void GameManager::OpenNormalBubbleGame() {
    // Without a data manager or a player record the game opens at level 1.
    const PlayerDataAsset* player = dataMgr ? dataMgr->GetSaveDataAsset<PlayerDataAsset>() : nullptr;
    OpenLevel(player != nullptr ? player->nowPlayLevel : 1);
}

// The shake is started before the level is looked up, so it happens even when OpenLevel ends up
// showing the map.
void GameManager::OpenGame(int32_t index) {
    if (UIManager* ui = UIManager::Instance()) ui->ShakeEffect(0.08f, 0.15f);
    OpenLevel(index);
}

// Returns true only when the game screen was opened, which includes a level that was clamped from
// another number. False means that no level was opened, though the map may now be showing.
bool GameManager::OpenLevel(int32_t index) {
    // Written even while the log is switched off, so whoever sees another level or the map come up
    // can learn why.
    const int32_t level = LevelNumbers::Clamp(index);
    if (level != index)
        engine::Log::Alert(
            engine::LogLevel::Warning,
            "level " + std::to_string(index) + " does not exist; opening level " + std::to_string(level));
    const auto* levels = GetCFG<SmallGameCFGDataAsset>();
    const Games::BubbleLevelCFG* cfg = levels != nullptr ? levels->GetBubbleLevelCFG(level) : nullptr;
    UIManager* ui = UIManager::Instance();
    WindowBase* screen = ui != nullptr ? ui->GetGameScreen() : nullptr;
    // Both the record and the screen are needed; lacking either leads to the map.
    if (cfg != nullptr && screen != nullptr) {
        screen->OpenWindow({*cfg, level});
        return true;
    }
    // Never an empty screen: the level map is where the player can go on from.
    WindowBase* map = ui != nullptr ? ui->GetBubbleSelectLevelWindow() : nullptr;
    // If both are missing, the message names only the level record, because that is tested first.
    engine::Log::Alert(engine::LogLevel::Error,
                       "cannot open level " + std::to_string(level) +
                           (cfg == nullptr ? ": no level record" : ": no game screen") +
                           (map != nullptr ? "; showing the level map" : "; no level map either"));
    if (map != nullptr) map->OpenWindow({});
    return false;
}

}  // namespace ZemraGame
