#pragma once
// The observable content update for one label: catalogue check, size query and download, each
// stage reported through events with a progress value and a message. Idle until started; a
// failed check or download asks its listeners to start again.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/ListenerList.h"

namespace ZemraGame {

class AssetChecker : public engine::Cloneable<AssetChecker> {
public:
    std::string _checkUpdateLabelOnStartGame;

    engine::ListenerList<float, std::string> OnAssetProcessUpdate;
    engine::ListenerList<> OnAssetCheckStart;
    engine::ListenerList<> OnAssetCheckRestart;
    engine::ListenerList<std::string> OnAssetCheckCompleted;
    engine::ListenerList<> OnAssetDownloadRestart;
    engine::ListenerList<> OnAssetDownloadCompleted;

    // Ignores an empty label.
    void SetAssetCheckLabel(const std::string& _label);
    void OnStartCheck();
    void OnStartDownload();
    static std::string GetFileSize(std::int64_t size);

private:
    engine::Routine CheckRoutine();
    engine::Routine DownloadRoutine();
};

}  // namespace ZemraGame
