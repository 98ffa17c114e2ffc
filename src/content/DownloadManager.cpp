/*
 * Runs two kinds of background download as routines: the start-up update and the pre-download of
 * named assets. The update goes step by step, catalogue first, then the size of what is lacking,
 * then the files, because each answer depends on the step before. A progress display found in the
 * scenes gets the file download first; without one that accepts it, the routine downloads by
 * itself. Exceptions end inside the routines: the update logs their text, the pre-download drops
 * them.
 */
#include "src/content/DownloadManager.h"

#include <exception>

#include "engine/content/ContentSystem.h"
#include "engine/core/GameObject.h"
#include "engine/net/NetworkReachability.h"
#include "engine/platform/Log.h"
#include "src/content/ContentDownloadDisplay.h"
#include "src/content/NumberText.h"

namespace ZemraGame {

void DownloadManager::Awake() {
    MonoSingleton::Awake();
    // Only the object that the singleton names as its instance is kept across scene changes; a
    // duplicate goes with its scene.
    if (Instance() == this) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void DownloadManager::DownloadCacheLog() {
    engine::StartRoutine(this, UpdateContent());
}

void DownloadManager::PreDownloadSource(const std::vector<std::string>& keys) {
    engine::StartRoutine(this, PreDownload(keys));
}

engine::Routine DownloadManager::UpdateContent() {
    using engine::Log;
    // Without a network the routine leaves before it touches the content system, so the catalogue
    // in use stays as it is.
    if (engine::GetNetworkReachability() == engine::NetworkReachability::NotReachable) co_return;
    std::string failure;
    try {
        auto& content = engine::ContentSystem::Instance();
        auto init = content.InitializeAsync();
        co_await init.Wait();

        auto check = content.CheckForCatalogUpdates();
        co_await check.Wait();
        if (!check.Succeeded()) co_return;
        const std::vector<std::string> catalogs = check.Result();
        if (!catalogs.empty()) {
            Log::Debug("Has Need Update Catalog.");
            auto update = content.UpdateCatalogs(catalogs);
            Log::Debug(std::to_string(update.GetDownloadStatus().totalBytes));
            Log::Debug(std::to_string(update.GetDownloadStatus().downloadedBytes));
            co_await update.Wait();
            // A failed update is passed over: the size query below still runs, against the
            // catalogue in use.
            if (update.Succeeded()) {
                Log::Debug("Catalog Update Successs. Update Count-->" + std::to_string(catalogs.size()));
                std::string line = "Catlog Update content-->";
                for (const auto& locator : update.Result())
                    line += locator;
                Log::Debug(line);
            }
            update.Release();
        } else {
            Log::Debug("Not Need Update Catalog.");
        }
        check.Release();

        // Asked after the catalogue step, so that files named by a newly taken catalogue are
        // counted.
        auto size = content.GetDownloadSizeAsync(kSourceLabel);
        co_await size.Wait();
        if (size.Succeeded() && size.Result() > 0) {
            Log::Debug("Have Assets Need Update. TotalSize-->" +
                       NumberText::FileSize(static_cast<std::int64_t>(size.Result())));
            // With a progress display in the scenes the player sees the download come in; the
            // display's checker logs its outcome.
            ContentDownloadDisplay* display = ContentDownloadDisplay::Find();
            // Download returns false when the display has no checker or is already busy; the
            // branch below then fetches the same label without a bar.
            if (display != nullptr && display->Download(kSourceLabel, size.Result())) {
                // The display can be destroyed while this routine is suspended. Each frame the
                // weak reference is tested before the raw pointer is used, and the wait ends when
                // the display is gone or its download has finished either way.
                std::weak_ptr<engine::Component> alive = display->weak_from_this();
                while (!alive.expired() && display->IsAlive() && display->running())
                    co_await engine::NextFrame();
            } else {
                auto download = content.DownloadDependenciesAsync(kSourceLabel);
                co_await download.Wait();
                if (download.Succeeded())
                    Log::Debug("Update Asset Success!!!!");
                else
                    Log::Error("Update Asset Failure!!!!");
                download.Release();
            }
        } else if (size.Succeeded()) {
            Log::Debug("Not Assets Need Update.");
        } else {
            Log::Debug("Get Download Size Failure.");
        }
        size.Release();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) Log::Error(failure);
}

// Takes the keys by value: the routine can outlive the call that started it, and a reference to
// the caller's list could dangle after the first wait.
engine::Routine DownloadManager::PreDownload(std::vector<std::string> keys) {
    try {
        auto download = engine::ContentSystem::Instance().DownloadDependenciesAsync(keys);
        engine::Log::Debug("尝试预下载资源：" + NumberText::FileSize(static_cast<std::int64_t>(
                                                    download.GetDownloadStatus().downloadedBytes)));
        co_await download.Wait();
        if (download.Succeeded() && download.IsDone())
            engine::Log::Debug("尝试预下载成功！");
        else
            engine::Log::Debug("尝试下载失败！");
        download.Release();
    } catch (const std::exception&) {
        // Pre-downloads are a courtesy: a failure only costs a later wait.
    }
}

}  // namespace ZemraGame
