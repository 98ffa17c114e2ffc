/*
 * Finds the scene's checker at start and answers its events: the start event sets the label, each
 * restart event calls the matching start method again, and a completed download starts a one-frame
 * wait. The listener ids are kept so that destruction can take the listeners off a checker that is
 * still there.
 */
#include "src/content/AssetCheckerMediation.h"

#include "engine/platform/Log.h"
#include "src/content/AssetChecker.h"
#include "src/content/SceneSearch.h"

namespace ZemraGame {

void AssetCheckerMediation::Start() {
    checker_ = FindInScenes<AssetChecker>();
    if (checker_ == nullptr) return;
    // The raw pointer cannot tell whether the checker still exists; this weak reference can,
    // without keeping it in memory.
    alive_ = checker_->weak_from_this();
    AssetChecker* checker = checker_;
    startId_ = checker->OnAssetCheckStart.AddListener([checker] {
        engine::Log::Debug("开始准备设置AssetURL");
        engine::Log::Debug("开始设置AssetURL");
        checker->SetAssetCheckLabel(kLabel);
    });
    reStartId_ = checker->OnAssetCheckRestart.AddListener([checker] { checker->OnStartCheck(); });
    completedId_ = checker->OnAssetCheckCompleted.AddListener([](const std::string&) {});
    downloadRestartId_ =
        checker->OnAssetDownloadRestart.AddListener([checker] { checker->OnStartDownload(); });
    downloadCompletedId_ =
        checker->OnAssetDownloadCompleted.AddListener([this] { engine::StartRoutine(this, WaitOneFrame()); });
}

void AssetCheckerMediation::OnDestroy() {
    Unsubscribe();
}

void AssetCheckerMediation::Unsubscribe() {
    if (checker_ == nullptr) return;
    // The order matters: IsAlive may be called only once the weak reference has shown that the
    // object still exists.
    if (!alive_.expired() && checker_->IsAlive()) {
        checker_->OnAssetCheckStart.RemoveListener(startId_);
        checker_->OnAssetCheckRestart.RemoveListener(reStartId_);
        checker_->OnAssetCheckCompleted.RemoveListener(completedId_);
        checker_->OnAssetDownloadRestart.RemoveListener(downloadRestartId_);
        checker_->OnAssetDownloadCompleted.RemoveListener(downloadCompletedId_);
    }
    // Makes a second call return at once.
    checker_ = nullptr;
}

engine::Routine AssetCheckerMediation::WaitOneFrame() {
    co_await engine::NextFrame();
}

}  // namespace ZemraGame
