#pragma once
// The texts of one language, keyed by the decimal text of their id ("3", "1046").
#include <cstdint>
#include <string>
#include <unordered_map>

namespace ZemraGame {

using StringStringDictionary = std::unordered_map<std::string, std::string>;

struct LocalizationLanguage {
    int32_t languageId = 0;
    int32_t languageFont = 0;  // index into the game's font table: 0 Latin and Cyrillic, 1 Chinese
    StringStringDictionary languageTable;
};

}  // namespace ZemraGame
