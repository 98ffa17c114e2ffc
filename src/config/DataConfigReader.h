#pragma once
// Reads the configuration asset "DataConfig" (format in DataConfigFormat.h). A file that cannot be
// read as a whole gives none with one error line; within it, values of the wrong type keep their
// defaults with a warning, so one bad level does not cost the others.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "src/config/WCFGDataAsset.h"

namespace ZemraGame {

class DataConfigReader {
public:
    static constexpr std::string_view kAssetName = "DataConfig";

    static std::shared_ptr<WCFGDataAsset> FromText(std::string_view text);
    static std::shared_ptr<WCFGDataAsset> FromFile(const std::filesystem::path& path);
    // `root` must be an object; every key of it is optional.
    static std::shared_ptr<WCFGDataAsset> FromJson(const nlohmann::json& root);
};

}  // namespace ZemraGame
