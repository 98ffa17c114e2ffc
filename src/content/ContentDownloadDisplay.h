#pragma once
// The start-up's content download, shown: while the background update fetches files, the scene's
// checker downloads them and its progress view shows a bar, with the size and the percentage in a
// text beside it. Nothing shows when there is nothing to download; the bar goes away when the
// download ends or fails, and the game never waits for it. It lives on a canvas of the first
// scene that survives the switch to the game scene, above the game's windows.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace ZemraGame {

class AssetChecker;

class ContentDownloadDisplay : public engine::Cloneable<ContentDownloadDisplay> {
public:
    // Below this object: the progress view (inactive until a download runs) and the size text.
    std::string viewPath = "View";
    std::string textPath;

    ContentDownloadDisplay() = default;
    // A copy is wired by its own Awake.
    ContentDownloadDisplay(const ContentDownloadDisplay& other);

    void Awake() override;
    void OnDestroy() override;

    // The display of the loaded scenes, or none.
    static ContentDownloadDisplay* Find();
    // Downloads `label` (`totalBytes` to fetch) through the checker with the bar shown. False when
    // it could not start (no checker); then nothing is shown.
    bool Download(const std::string& label, std::uint64_t totalBytes);
    bool running() const { return running_; }
    bool succeeded() const { return succeeded_; }
    // What the text says for a downloaded fraction: "0.75M / 1.50M  50%".
    static std::string ProgressText(std::uint64_t totalBytes, float fraction);

private:
    void OnProgress(float progress);
    void Finish(bool ok);

    AssetChecker* checker_ = nullptr;
    engine::GameObject* view_ = nullptr;
    engine::Text* text_ = nullptr;
    std::uint64_t totalBytes_ = 0;
    bool running_ = false;
    bool succeeded_ = false;
    int progressId_ = 0, completedId_ = 0, failedId_ = 0;
};

}  // namespace ZemraGame
