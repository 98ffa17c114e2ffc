/*
 * Shows the size and percentage of a download that the checker on the same object carries out.
 * Awake finds the objects and subscribes, Download starts the checker, progress events rewrite the
 * text, and a completed or failed download ends in Finish, which hides everything again. The
 * running_ flag ties these together: while it is false, events are ignored, and while it is true,
 * a second Download is refused.
 */
#include "src/content/ContentDownloadDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/content/AssetChecker.h"
#include "src/content/NumberText.h"
#include "src/content/SceneSearch.h"

namespace ZemraGame {

// Takes over only the paths; pointers, listener ids and the running state keep their defaults, so
// a copy never removes the original's listeners.
ContentDownloadDisplay::ContentDownloadDisplay(const ContentDownloadDisplay& other)
    : engine::Cloneable<ContentDownloadDisplay>(other), viewPath(other.viewPath), textPath(other.textPath) {}

void ContentDownloadDisplay::Awake() {
    // The download outlasts the boot screen: the display goes along into the game scene.
    if (gameObject()->parent() == nullptr) engine::GameObject::DontDestroyOnLoad(gameObject());
    checker_ = gameObject()->GetComponent<AssetChecker>();
    view_ = viewPath.empty() ? nullptr : gameObject()->Find(viewPath);
    // A path that finds no object, or an object without a text, leaves text_ null; the download
    // then runs without the size text.
    if (!textPath.empty())
        if (engine::GameObject* o = gameObject()->Find(textPath)) text_ = o->GetComponent<engine::Text>();
    if (view_ != nullptr) view_->SetActive(false);
    if (text_ != nullptr) text_->gameObject()->SetActive(false);
    if (checker_ == nullptr) return;
    // Listeners on the checker of this object, which goes away with it.
    progressId_ =
        checker_->OnAssetProcessUpdate.AddListener([this](float p, const std::string&) { OnProgress(p); });
    completedId_ = checker_->OnAssetDownloadCompleted.AddListener([this] { Finish(true); });
    failedId_ = checker_->OnAssetDownloadRestart.AddListener([this] { Finish(false); });
}

void ContentDownloadDisplay::OnDestroy() {
    if (checker_ != nullptr && checker_->IsAlive()) {
        checker_->OnAssetProcessUpdate.RemoveListener(progressId_);
        checker_->OnAssetDownloadCompleted.RemoveListener(completedId_);
        checker_->OnAssetDownloadRestart.RemoveListener(failedId_);
    }
    checker_ = nullptr;
    running_ = false;
}

ContentDownloadDisplay* ContentDownloadDisplay::Find() {
    return FindInScenes<ContentDownloadDisplay>();
}

bool ContentDownloadDisplay::Download(const std::string& label, std::uint64_t totalBytes) {
    if (checker_ == nullptr || running_) return false;
    totalBytes_ = totalBytes;
    // Set before the checker starts, since OnProgress and Finish drop whatever arrives while it is
    // false.
    running_ = true;
    succeeded_ = false;
    checker_->SetAssetCheckLabel(label);
    // The view wakes now, hidden, and appears with the download's first report.
    if (view_ != nullptr) view_->SetActive(true);
    if (text_ != nullptr) {
        text_->gameObject()->SetActive(true);
        text_->SetText(ProgressText(totalBytes_, 0.f));
    }
    checker_->OnStartDownload();
    return true;
}

std::string ContentDownloadDisplay::ProgressText(std::uint64_t totalBytes, float fraction) {
    // NaN and both infinities count as 0; other values are limited to 0 to 1.
    const float f = std::clamp(std::isfinite(fraction) ? fraction : 0.f, 0.f, 1.f);
    // Computed in double because a float cannot hold large byte counts exactly: 1572864 bytes at
    // 0.5 give 786432. The percentage below is rounded down, so 0.999 still reads 99%.
    const auto done = static_cast<std::int64_t>(std::llround(static_cast<double>(totalBytes) * f));
    return NumberText::FileSize(done) + " / " + NumberText::FileSize(static_cast<std::int64_t>(totalBytes)) +
           "  " + std::to_string(static_cast<int>(std::floor(f * 100.f))) + "%";
}

void ContentDownloadDisplay::OnProgress(float progress) {
    // A negative value is the signal to hide, not a fraction.
    if (!running_ || text_ == nullptr || progress < 0.f) return;
    text_->SetText(ProgressText(totalBytes_, progress));
}

void ContentDownloadDisplay::Finish(bool ok) {
    if (!running_) return;
    // Cleared before the -1 report, which also comes back to OnProgress, and so that a second end
    // event returns at once.
    running_ = false;
    succeeded_ = ok;
    // -1 is the view's "hide"; a failed download is not retried in this run, the game goes on.
    if (checker_ != nullptr) checker_->OnAssetProcessUpdate.Invoke(-1.f, "");
    if (view_ != nullptr) view_->SetActive(false);
    if (text_ != nullptr) text_->gameObject()->SetActive(false);
}

}  // namespace ZemraGame
