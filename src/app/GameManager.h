#pragma once
// The long-lived heart of the game: lives on the first scene's object that survives every
// scene change, builds the services (save data, configuration, device tools, audio), composes
// the content server addresses, fetches the remote configuration that switches the developer
// aids on or off, and offers the shortcuts the screens use for texts, sounds and vibration.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "src/ads/SDKManager.h"
#include "src/app/LaunchOptions.h"
#include "src/app/MonoSingleton.h"
#include "src/audio/AudioManager.h"
#include "src/audio/ToolManager.h"
#include "src/config/ConfigManager.h"
#include "src/save/DataManager.h"

namespace ZemraGame {

class GameManager : public engine::Cloneable<GameManager, MonoSingleton<GameManager>> {
public:
    enum class Channel { Google = 0, IOS = 1 };
    enum class BuildType { Debug = 0, Release = 1 };

    std::string version = "0.1.0";
    Channel channel = Channel::Google;
    BuildType buildType = BuildType::Release;
    bool isFirstGame = true;
    bool isShowDebugLogCanvas = false;
    // Template name of the on-screen log overlay; obj_DebugLog is the copy made from it.
    std::string obj_DebugLogCanvas = "DebugLogCanvas";
    engine::GameObject* obj_DebugLog = nullptr;
    bool isShowCheat = false;
    bool isEnableDebug = false;

    DataManager* dataMgr = nullptr;
    ConfigManager* cfgMgr = nullptr;
    AudioManager* audioMgr = nullptr;
    std::shared_ptr<SDKManager> sdkMgr;
    std::shared_ptr<ToolManager> toolMgr;
    bool isBubbleShowVibrate = true;

    // Base address of the content server: prefs.json "realmName", else the page's folder in a
    // browser and kDefaultRealm elsewhere; --content-url replaces it.
    std::string realmName = kDefaultRealm;
    const std::string gameName = "ZududaRirazev";
    const std::string urlStr = "{0}/{1}/{2}/{3}/{4}";
    const std::string configStr = "{0}/{1}/{2}/{3}/{4}/Config/RiroriRudivedOvudur.json";
    // Nothing listens there on a desktop, so an offline start fails the request at once.
    static constexpr const char* kDefaultRealm = "http://127.0.0.1:8960";
    // A configuration is a few hundred bytes; more is not one.
    static constexpr std::uint64_t kMaxConfigBytes = 64 * 1024;

    GameManager() = default;
    // A copy builds its own services when it wakes.
    GameManager(const GameManager& other)
        : engine::Cloneable<GameManager, MonoSingleton<GameManager>>(other),
          version(other.version),
          channel(other.channel),
          buildType(other.buildType),
          obj_DebugLogCanvas(other.obj_DebugLogCanvas) {}

    void Awake() override;
    // Starts the advertising facade, then the remote configuration request (nothing waits for it).
    void Start() override;
    // The pop vibration gate never stays shut across a sleep.
    void OnEnable() override { isBubbleShowVibrate = true; }

    DataManager* GetDataManager() const { return dataMgr; }
    SDKManager* GetSDKManager() const { return sdkMgr.get(); }
    ConfigManager* GetCFGManager() const { return cfgMgr; }
    template <class T>
    const T* GetCFG() const {
        return cfgMgr ? cfgMgr->GetGameCFG<T>() : nullptr;
    }
    void InitCFG(std::shared_ptr<const WCFGDataAsset> cfg,
                 std::shared_ptr<const LanguageList> localizationTable);
    // ("Error", 0) with the error line "Localization Error ID:<id>" when the lookup fails.
    TextAndFont GetLocalizationText(int32_t id) const;
    std::optional<TextsAndFont> GetLocalizationText(const std::vector<int32_t>& ids) const;

    void PlayAudio(int32_t id);
    void CommonClickAudio() { PlayAudio(32); }
    void PlayBGM();
    void StopBGM();
    void UpdateAudioState();
    void Vibrate(int64_t milliseconds);
    void Vibrate(bool isSuccess);
    // At most one 15 ms pulse per 20 ms however many bubbles pop.
    void BubbleDisappearVibrate();

    // A rewarded advert when one is loaded; otherwise the advert-not-ready window with the same two
    // arguments, which keeps trying.
    void PlayRewardAd(SDKManager::AdCallback adIsReward, const std::string& adDes);
    void PlayInterstitialAd(SDKManager::AdCallback adIsReward, const std::string& adDes);

    // Opens the player's current level on the game screen.
    void OpenNormalBubbleGame();
    // Flashes the screen, then opens level `index`.
    void OpenGame(int32_t index);
    // Opens level `index`, brought into the playable numbers with a line, on the game screen; when
    // the level or the screen is missing, the level map instead (logged) and false.
    bool OpenLevel(int32_t index);
    // --level N: the game scene opens this level instead of the player's current one.
    std::optional<int32_t> playTestLevel;
    // Called by the start-up right after the first scene is built, before Start.
    void SetLaunchOptions(const LaunchOptions& options);
    const LaunchOptions& launchOptions() const { return launch_; }
    // Adds the developer panel to this object and registers it (remote configuration "isShowCheat").
    void ShowCheatPanel();
    class DifferenceCheater* cheater = nullptr;
    bool IsShowCheat() const { return isShowCheat; }
    // Makes the log overlay under this object the first time, then shows or hides it.
    void SetDebugLogCanvasState(bool isShow);

    // base/ZududaRirazev/version/channel/buildType, and the remote configuration file under it.
    std::string ContentAddress() const;
    std::string ConfigAddress() const;
    // True once the remote configuration request has ended and its outcome was applied.
    bool IsConfigApplied() const { return configApplied_; }

    static std::string ChannelName(Channel c) { return c == Channel::Google ? "Google" : "IOS"; }
    static std::string BuildTypeName(BuildType b) { return b == BuildType::Debug ? "Debug" : "Release"; }

private:
    bool VibrationOn() const;
    std::string Compose(const std::string& format) const;
    void CheckConfig();
    void OnConfigAnswered(const engine::AsyncOperationHandle<engine::HttpResponse>& request);
    void ApplyConfig();
    engine::GameObject* BuildDebugLogCanvas();

    LaunchOptions launch_;
    engine::AsyncOperationHandle<engine::HttpResponse> configRequest_;
    bool configApplied_ = false;
};

}  // namespace ZemraGame
