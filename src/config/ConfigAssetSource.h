#pragma once
// The common first steps of reading a configuration asset: the file's text within the size cap,
// and a parse that must give a JSON object. Every refusal writes the one error line
// "Config asset not loaded: <name>: <reason>" (formats in DataConfigFormat.h).
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ZemraGame {

class ConfigAssetSource {
public:
    // The whole file; none for a missing, unreadable or oversized file.
    static std::optional<std::string> ReadText(std::string_view assetName, const std::filesystem::path& path);
    // The parsed top-level object; none for text that is not JSON, is cut short, is too large or
    // holds anything but an object at the top.
    static std::optional<nlohmann::json> ParseObject(std::string_view assetName, std::string_view text);
    static void LogNotLoaded(std::string_view assetName, std::string_view reason);
};

}  // namespace ZemraGame
