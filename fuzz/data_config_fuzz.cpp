// Any bytes as the configuration asset: the reader gives an asset or none, never a crash or hang,
// and the lookups the game makes on whatever it read stay safe.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/platform/Log.h"
#include "src/config/DataConfigReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    const auto cfg =
        ZemraGame::DataConfigReader::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!cfg) return 0;
    const auto& levels = cfg->smallGameCFG;
    for (int32_t level : {-1, 0, 1, 2, 100, 101, INT32_MAX, INT32_MIN}) {
        if (const auto* record = levels.GetBubbleLevelCFG(level)) (void)record->bubbleData.size();
        (void)levels.GetLevelIsHard(level);
    }
    (void)levels.RandomGetOneLevel();
    (void)cfg->audioCFG.TryGetAudioName(32);
    (void)cfg->levelCFG.GetLevelItem("1");
    return 0;
}
