#pragma once
// Reads the localization asset "LocalizationConfig" (format in DataConfigFormat.h). A file that
// cannot be read as a whole gives none with one error line; a language entry that is not an
// object stays in its position as an empty language, so the positions of the others hold.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "src/config/GameLocalizationTable.h"

namespace ZemraGame {

class LocalizationConfigReader {
public:
    static constexpr std::string_view kAssetName = "LocalizationConfig";

    static std::shared_ptr<GameLocalizationTable> FromText(std::string_view text);
    static std::shared_ptr<GameLocalizationTable> FromFile(const std::filesystem::path& path);
    // `root` must be an object; without "table" the list is empty.
    static std::shared_ptr<GameLocalizationTable> FromJson(const nlohmann::json& root);
};

}  // namespace ZemraGame
