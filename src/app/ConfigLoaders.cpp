/*
 * Ties each configuration asset type to the reader that parses its text: the loader gets the
 * asset's raw bytes and returns what the reader makes of them. The catalog entry is not used.
 */
#include "src/app/ConfigLoaders.h"

#include "engine/content/ContentSystem.h"
#include "src/config/DataConfigReader.h"
#include "src/config/GameLocalizationTable.h"
#include "src/config/LocalizationConfigReader.h"
#include "src/config/WCFGDataAsset.h"

namespace ZemraGame {

void RegisterConfigLoaders() {
    auto& content = engine::ContentSystem::Instance();
    content.RegisterLoader<WCFGDataAsset>([](const std::string& bytes, const engine::CatalogEntry&) {
        return DataConfigReader::FromText(bytes);
    });
    content.RegisterLoader<GameLocalizationTable>([](const std::string& bytes, const engine::CatalogEntry&) {
        return LocalizationConfigReader::FromText(bytes);
    });
}

}  // namespace ZemraGame
