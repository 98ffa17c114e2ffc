#include "src/config/LocalizationFallback.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"

namespace ZemraGame {
namespace {

// Ranges come from code and span a handful of ids; the bound only keeps a wild pair of numbers
// from allocating gigabytes of empty texts.
constexpr int64_t kMaxFallbackTexts = 4096;

}  // namespace

TextAndFont LocalizationFallback::Text(const ConfigManager* cfgMgr, int32_t id) {
    if (cfgMgr != nullptr) {
        if (auto text = cfgMgr->GetLocalizationText(id)) return std::move(*text);
    }
    engine::Log::Error("Localization Error ID:" + std::to_string(id));
    return {"Error", 0};
}

TextsAndFont LocalizationFallback::Texts(const ConfigManager* cfgMgr, int32_t startIndex, int32_t endIndex) {
    if (cfgMgr != nullptr) {
        if (auto texts = cfgMgr->GetLocalizationText(startIndex, endIndex)) return std::move(*texts);
    }
    engine::Log::Error("Localization Error startIndex:" + std::to_string(startIndex) +
                       "   endIndex:" + std::to_string(endIndex));
    const int64_t count = std::min(std::abs(static_cast<int64_t>(endIndex) - startIndex), kMaxFallbackTexts);
    return {std::vector<std::string>(static_cast<size_t>(count)), 0};
}

}  // namespace ZemraGame
