#pragma once
// The localization asset "LocalizationConfig". Languages are found by position, not by their
// languageId: 0 English (the default), 1 Russian, 2 Chinese, 3 Portuguese.
#include <vector>

#include "src/config/LocalizationLanguage.h"

namespace ZemraGame {

struct GameLocalizationTable {
    std::vector<LocalizationLanguage> table;
};

}  // namespace ZemraGame
