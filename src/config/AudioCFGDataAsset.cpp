/*
 * A lookup through find leaves the table unchanged, so an unknown id only logs and yields an empty
 * name.
 */
#include "src/config/AudioCFGDataAsset.h"

#include "engine/platform/Log.h"

namespace ZemraGame {

std::string AudioCFGDataAsset::TryGetAudioName(int32_t id) const {
    auto it = audioTable.find(id);
    if (it != audioTable.end()) return it->second;
    engine::Log::Error("未找到对应的音效值，ID:" + std::to_string(id));
    return "";
}

}  // namespace ZemraGame
