#include "src/app/App.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/content/ContentSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "src/app/ConfigLoaders.h"
#include "src/app/GameManager.h"
#include "src/config/GameLocalizationTable.h"
#include "src/config/WCFGDataAsset.h"
#include "src/content/DownloadManager.h"

namespace ZemraGame {

namespace {

SDKManager* Sdk() {
    GameManager* gm = GameManager::Instance();
    return gm != nullptr ? gm->GetSDKManager() : nullptr;
}

}  // namespace

void App::OnCloned(const engine::CloneMap& map) {
    if (img_Progress == nullptr) return;
    engine::GameObject* o = engine::Remap(map, img_Progress->gameObject());
    img_Progress = o != nullptr ? o->GetComponent<engine::Image>() : nullptr;
}

void App::Awake() {
    if (img_Progress == nullptr && !pendingProgress.empty())
        if (engine::GameObject* o = gameObject()->Find(pendingProgress))
            img_Progress = o->GetComponent<engine::Image>();
    engine::Application::SetKeepAwake(true);
    engine::Time::SetTargetFrameRate(60);
    // The frame loop never stops for a hidden window, so the load carries on in the background.
    FillBar(kFirstFill, kFirstFillTime);
}

void App::Start() {
    if (SDKManager* sdk = Sdk()) sdk->LogPageViewBeginEventWithPage();
    engine::StartRoutine(this, LoadSteps());
}

void App::OnDestroy() {
    seq.Kill();
}

engine::Routine App::LoadSteps() {
    auto& content = engine::ContentSystem::Instance();
    std::string failure;
    try {
        RegisterConfigLoaders();
        auto init = content.InitializeAsync();
        co_await init.Wait();
        if (!init.Succeeded()) throw std::runtime_error("content catalogue: " + init.Error());
        engine::Log::Debug("准备资源模块成功！!");

        auto cfgLoad = content.LoadAssetAsync<WCFGDataAsset>("DataConfig");
        co_await cfgLoad.Wait();
        std::shared_ptr<const WCFGDataAsset> cfg = cfgLoad.Result();

        auto textsLoad = content.LoadAssetAsync<GameLocalizationTable>("LocalizationConfig");
        co_await textsLoad.Wait();
        std::shared_ptr<const LanguageList> table;
        if (const std::shared_ptr<GameLocalizationTable>& t = textsLoad.Result())
            table = std::shared_ptr<const LanguageList>(t, &t->table);

        if (GameManager* gm = GameManager::Instance()) gm->InitCFG(std::move(cfg), std::move(table));
        engine::Log::Debug("初始化数据!");

        StartSceneLoad();
        if (SDKManager* sdk = Sdk()) sdk->LogShowEventWithPage("LoadResSource", "content", "right");
        if (DownloadManager* downloads = DownloadManager::Instance()) downloads->DownloadCacheLog();
    } catch (const std::exception& e) {
        failure = e.what();
        if (failure.empty()) failure = "unknown error";
    }
    if (!failure.empty()) {
        engine::Log::Error("初始化资源数据模块出错！Exception：" + failure);
        if (SDKManager* sdk = Sdk()) sdk->LogShowEventWithPage("LoadResSource", "content", "error");
        // The game scene is still worth trying: it only needs what did load.
        if (!_sceneLoadHandle.IsValid()) StartSceneLoad();
    }
}

void App::StartSceneLoad() {
    _sceneLoadHandle = engine::ContentSystem::Instance().LoadSceneAsync("Game", engine::LoadSceneMode::Single,
                                                                        false, kSceneLoadPriority);
    _startProcess = true;
}

void App::Update() {
    if (!_startProcess) return;
    // A load is taken as finished only on a frame on which its progress stood still, so the
    // bar never jumps straight from a step to the switch.
    const float progress = _sceneLoadHandle.PercentComplete();
    if (progress > _showProcess) {
        _showProcess = progress;
        return;
    }
    if (!_sceneLoadHandle.IsDone()) return;
    if (_sceneLoadHandle.Succeeded() && !isLoadEnd) {
        isLoadEnd = true;
        OnSceneLoaded();
    }
    _startProcess = false;
}

void App::OnSceneLoaded() {
    seq.Kill();
    FillBar(1.f, kLastFillTime);
    // The handle, not this component: activation unloads the first scene and this screen with it.
    seq.OnComplete([load = _sceneLoadHandle] {
        engine::ContentSystem::Instance().ActivateAsync(load).Completed(
            [](const engine::AsyncOperationHandle<bool>&) { engine::Log::Debug("场景加载结束！"); });
    });
}

void App::FillBar(float amount, float seconds) {
    if (img_Progress != nullptr) {
        seq = engine::DOFillAmount(*img_Progress, amount, seconds);
        return;
    }
    // No bar in the layout: the same wait, so the switch keeps its timing.
    auto fill = std::make_shared<float>(0.f);
    seq = engine::DOFloat([fill] { return *fill; }, [fill](float v) { *fill = v; }, amount, seconds,
                          gameObject());
}

}  // namespace ZemraGame
