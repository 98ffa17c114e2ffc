#include "src/app/ConfigLoaders.h"

#include "engine/content/ContentSystem.h"
#include "src/config/DataConfigReader.h"
#include "src/config/GameLocalizationTable.h"
#include "src/config/LocalizationConfigReader.h"
#include "src/config/WCFGDataAsset.h"

namespace ZemraGame {

void RegisterConfigLoaders() {
    auto& content = engine::ContentSystem::Instance();
    // A downloaded level table with a refused level gives way to the table before it, whose
    // levels all open; the shipped table keeps its other levels instead.
    content.RegisterCheckedLoader<WCFGDataAsset>([](const std::string& bytes, const engine::CatalogEntry&,
                                                    bool strict,
                                                    std::string& why) -> std::shared_ptr<WCFGDataAsset> {
        auto cfg = DataConfigReader::FromText(bytes);
        if (cfg && strict && !cfg->smallGameCFG.refusedPositions.empty()) {
            why = std::to_string(cfg->smallGameCFG.refusedPositions.size()) + " level records refused";
            return nullptr;
        }
        return cfg;
    });
    content.RegisterLoader<GameLocalizationTable>([](const std::string& bytes, const engine::CatalogEntry&) {
        return LocalizationConfigReader::FromText(bytes);
    });
}

}  // namespace ZemraGame
