#pragma once
// The text lookups screens use, through the game manager: a failed lookup is logged and shown as
// a fixed default instead, so a missing text never stops a screen.
#include <cstdint>

#include "src/config/ConfigManager.h"

namespace ZemraGame {

class LocalizationFallback {
public:
    // The text of `id`, or ("Error", 0) when the lookup fails (also without a manager).
    static TextAndFont Text(const ConfigManager* cfgMgr, int32_t id);
    // The texts of startIndex to endIndex, or |endIndex - startIndex| empty texts with font 0.
    static TextsAndFont Texts(const ConfigManager* cfgMgr, int32_t startIndex, int32_t endIndex);
};

}  // namespace ZemraGame
