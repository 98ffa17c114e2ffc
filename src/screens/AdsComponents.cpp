#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "src/screens/AdNotReadyWindow.h"
#include "src/screens/ScreenFields.h"
#include "src/screens/ScreenWindowsComponents.h"

// Template entry:
//   {"type": "AdNotReadyWindow", "_mainObj": "Main", "_maskObj": "Mask", "layer": 3, "txt_Title": …,
//    "obj_Rotate": …, "obj_Dianshi": …, "obj_TryAgain": …, "txt_TryAgain": …, "obj_TryAgain_Hui": …,
//    "txt_TryAgain_Hui": …, "obj_Cancle": …, "txt_Cancle": …}
namespace ZemraGame {

void RegisterAdsComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    if (r.Has("AdNotReadyWindow")) return;
    r.Register<AdNotReadyWindow>("AdNotReadyWindow", [](AdNotReadyWindow& w, const nlohmann::json& j) {
        ReadWindowFields(w, j);
        w.paths.Read(j);
    });
}

}  // namespace ZemraGame
