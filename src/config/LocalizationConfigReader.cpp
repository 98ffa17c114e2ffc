/*
 * Builds the table of languages from JSON, passing from file to text to root object to asset and
 * returning null as soon as a stage yields nothing. One ConfigJsonReader reads the whole list, and
 * its callback fills one language per element.
 */
#include "src/config/LocalizationConfigReader.h"

#include <exception>
#include <string>

#include "src/config/ConfigAssetSource.h"
#include "src/config/ConfigJsonReader.h"

namespace ZemraGame {

std::shared_ptr<GameLocalizationTable> LocalizationConfigReader::FromJson(const nlohmann::json& root) {
    try {
        auto asset = std::make_shared<GameLocalizationTable>();
        ConfigJsonReader r(kAssetName);
        r.ReadList(root, "table", asset->table, "",
                   [&r](const nlohmann::json& e, LocalizationLanguage& language, const std::string& w) {
                       r.Read(e, "languageId", language.languageId, w);
                       r.Read(e, "languageFont", language.languageFont, w);
                       r.Read(e, "languageTable", language.languageTable, w);
                   });
        // The result is non-null even when the list is empty or entries were bad, so a caller must
        // still check that the language position it wants exists.
        return asset;
    } catch (const std::exception& e) {  // out of memory: nothing else here throws
        ConfigAssetSource::LogNotLoaded(kAssetName, e.what());
        return nullptr;
    }
}

std::shared_ptr<GameLocalizationTable> LocalizationConfigReader::FromText(std::string_view text) {
    auto root = ConfigAssetSource::ParseObject(kAssetName, text);
    if (!root) return nullptr;
    return FromJson(*root);
}

std::shared_ptr<GameLocalizationTable> LocalizationConfigReader::FromFile(const std::filesystem::path& path) {
    auto text = ConfigAssetSource::ReadText(kAssetName, path);
    if (!text) return nullptr;
    return FromText(*text);
}

}  // namespace ZemraGame
