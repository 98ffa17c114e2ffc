/*
 * Carries out a content update in two separate routines that report through events. The check
 * initialises the content system, refreshes the catalogue and then asks how many bytes the label
 * still needs. With nothing to fetch it raises the download-completed event itself; otherwise it
 * hands the size text to the check-completed listeners and stops, and the download runs only when
 * OnStartDownload is called. Both routines read the same label field, so it has to be set before
 * the size query.
 */
#include "src/content/AssetChecker.h"

#include "engine/content/ContentSystem.h"
#include "engine/platform/Log.h"
#include "src/content/NumberText.h"

namespace ZemraGame {

using engine::Log;

void AssetChecker::SetAssetCheckLabel(const std::string& _label) {
    if (_label.empty()) return;
    _checkUpdateLabelOnStartGame = _label;
    Log::Debug("Set Check Asset Label is " + _label);
}

// The start event is raised before the routine begins, so a listener can still set the label that
// the size query reads.
void AssetChecker::OnStartCheck() {
    OnAssetCheckStart.Invoke();
    engine::StartRoutine(this, CheckRoutine());
}

void AssetChecker::OnStartDownload() {
    engine::StartRoutine(this, DownloadRoutine());
}

std::string AssetChecker::GetFileSize(std::int64_t size) {
    return NumberText::FileSize(size);
}

engine::Routine AssetChecker::CheckRoutine() {
    auto& content = engine::ContentSystem::Instance();
    OnAssetProcessUpdate.Invoke(0.f, "资源准备中...");
    auto init = content.InitializeAsync();
    co_await init.Wait();

    auto check = content.CheckForCatalogUpdates();
    co_await check.Wait();
    if (!check.Succeeded()) {
        Log::Error("Check CataLog Failure.");
        OnAssetCheckRestart.Invoke();
        check.Release();
        co_return;
    }
    const std::vector<std::string> catalogs = check.Result();
    if (!catalogs.empty()) {
        Log::Debug("Has Need Update Catalog.");
        auto update = content.UpdateCatalogs(catalogs);
        co_await update.Wait();
        // A failed catalogue update raises no event and does not end the check: the size query
        // below still runs.
        if (update.Succeeded()) {
            Log::Debug("Catalog Update Successs. Update Count-->" + std::to_string(catalogs.size()));
            for (const auto& locator : update.Result())
                Log::Debug("Catlog Update content-->" + locator);
        }
        update.Release();
    } else {
        Log::Debug("Not Need Update Catalog.");
    }
    check.Release();

    auto size = content.GetDownloadSizeAsync(_checkUpdateLabelOnStartGame);
    co_await size.Wait();
    if (!size.Succeeded()) {
        Log::Debug("Get Download Size Failure.");
        co_return;
    }
    // Zero bytes counts as a finished download, so listeners go on through the same event in both
    // cases. The frame in between separates the full progress report from the completion.
    if (size.Result() == 0) {
        Log::Debug("Not Assets Need Update.");
        OnAssetProcessUpdate.Invoke(1.f, "资源准备完毕！");
        co_await engine::NextFrame();
        OnAssetDownloadCompleted.Invoke();
        co_return;
    }
    const std::string text = GetFileSize(static_cast<std::int64_t>(size.Result()));
    Log::Debug("Have Assets Need Update. TotalSize-->" + text);
    OnAssetCheckCompleted.Invoke(text);
}

engine::Routine AssetChecker::DownloadRoutine() {
    auto download = engine::ContentSystem::Instance().DownloadDependenciesAsync(_checkUpdateLabelOnStartGame);
    // Reports once a frame until the operation is done, whether it succeeded or failed.
    while (!download.IsDone()) {
        const float p = download.GetDownloadStatus().Percent();
        Log::Debug("Current process--->" + NumberText::Percent(p));
        OnAssetProcessUpdate.Invoke(p, "current percent@-->" + NumberText::Percent(p));
        co_await engine::NextFrame();
    }
    co_await download.Wait();
    // The last report of the loop can lie below 1, so the full value is sent here. The outcome is
    // looked at only afterwards: a failure sends 1 and then 0.
    OnAssetProcessUpdate.Invoke(1.f, "current percent@" + NumberText::Percent(1));
    if (download.Succeeded()) {
        Log::Debug("Update Asset Success!!!!");
        OnAssetProcessUpdate.Invoke(1.f, "资源准备完毕！");
        co_await engine::NextFrame();
        OnAssetDownloadCompleted.Invoke();
        download.Release();
    } else {
        Log::Error("Update Asset Failure!!!!");
        OnAssetProcessUpdate.Invoke(0.f, "资源下载错误，请重试。");
        co_await engine::NextFrame();
        // Released before the restart event, because a listener may start the next download from
        // inside it.
        download.Release();
        OnAssetDownloadRestart.Invoke();
    }
}

}  // namespace ZemraGame
