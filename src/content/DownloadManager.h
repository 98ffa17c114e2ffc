#pragma once
// The background content update of each start: takes a newer catalogue from the content server
// and downloads the "Source" files the device lacks, so later loads find them cached. Nothing
// waits for it; every outcome ends in a log line.
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "src/app/MonoSingleton.h"

namespace ZemraGame {

class DownloadManager : public engine::Cloneable<DownloadManager, MonoSingleton<DownloadManager>> {
public:
    static inline const std::string kSourceLabel = "Source";

    void Awake() override;

    // Starts the update and returns at once.
    void DownloadCacheLog();
    // Starts downloading what the named assets need (their union), in the background.
    void PreDownloadSource(const std::vector<std::string>& keys);

private:
    engine::Routine UpdateContent();
    engine::Routine PreDownload(std::vector<std::string> keys);
};

}  // namespace ZemraGame
