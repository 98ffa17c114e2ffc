#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "src/screens/EvaluateGameWindow.h"
#include "src/screens/EvaluateStar.h"
#include "src/screens/ScreenFields.h"
#include "src/screens/ScreenWindowsComponents.h"

// Template entries:
//   {"type": "EvaluateGameWindow", "_mainObj": …, "_maskObj": …, "layer": 3, "EnjoyPanel": …,
//    "txt_EnjouTitle": …, "stars": [five paths], "btn_EnjoySubmit": …, "txt_Submit": …, "btn_NotNow": …,
//    "txt_NotNow": …, "MessagePanel": …, "txt_messageTitle": …, "txt_MessageTitle": …, "input": …,
//    "btn_MessageSubMit": …, "txt_MessageSubmit": …, "btn_MessageBack": …, "txt_MessageBack": …,
//    "ThankPanel": …, "txt_ThankTitle": …, "img_ThankIcon": …, "btn_ThankBack": …, "txt_ThankBack": …}
//   {"type": "EvaluateStar", "image_Liang": …, "btn_Star": …}  (both optional)
namespace ZemraGame {

void RegisterDevComponents() {
    using nlohmann::json;
    auto& r = engine::ComponentRegistry::Instance();
    if (r.Has("EvaluateGameWindow")) return;
    r.Register<EvaluateGameWindow>("EvaluateGameWindow", [](EvaluateGameWindow& w, const json& j) {
        ReadWindowFields(w, j);
        w.paths.Read(j);
        ReadPathList(w.paths, j, "stars");
    });
    r.Register<EvaluateStar>("EvaluateStar", [](EvaluateStar& s, const json& j) { s.paths.Read(j); });
}

}  // namespace ZemraGame
