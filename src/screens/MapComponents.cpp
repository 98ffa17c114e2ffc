/*
 * Registers the map's component types by name, each with a function that fills an object from
 * JSON. The readers store child paths rather than object pointers; the components resolve them
 * later, as LevelItem::Bind does. RegisterMapComponents has to run before these names are looked
 * up in the registry.
 */
#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "src/screens/BubbleLevelChooseInfoWindow.h"
#include "src/screens/BubbleSelectLevelWindow.h"
#include "src/screens/LevelGroupRoad.h"
#include "src/screens/LevelItem.h"
#include "src/screens/ScreenFields.h"
#include "src/screens/ScreenWindowsComponents.h"

namespace ZemraGame {

using nlohmann::json;

void RegisterMapComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<LevelItem>("LevelItem", [](LevelItem& item, const json& j) {
        item.paths.Read(j);
        // The list name has to match LevelItem::Bind, which looks up "stars[0]" to "stars[2]".
        ReadPathList(item.paths, j, "stars");
    });
    r.Register<LevelGroupRoad>("LevelGroupRoad", [](LevelGroupRoad& road, const json& j) {
        road.paths.Read(j);
        // LevelGroupRoad::Bind looks up "rect_LevelItemPos[0]" to "rect_LevelItemPos[5]"; an
        // anchor without a path leaves its button unplaced.
        ReadPathList(road.paths, j, "rect_LevelItemPos");
    });
    r.Register<BubbleSelectLevelWindow>("BubbleSelectLevelWindow",
                                        [](BubbleSelectLevelWindow& w, const json& j) {
                                            ReadWindowFields(w, j);
                                            w.paths.Read(j);
                                        });
    r.Register<BubbleLevelChooseInfoWindow>("BubbleLevelChooseInfoWindow",
                                            [](BubbleLevelChooseInfoWindow& w, const json& j) {
                                                ReadWindowFields(w, j);
                                                w.paths.Read(j);
                                                ReadPathList(w.paths, j, "starts");
                                                ReadPathList(w.paths, j, "obj_Hards");
                                                ReadPathList(w.paths, j, "obj_Normals");
                                            });
}

}  // namespace ZemraGame
