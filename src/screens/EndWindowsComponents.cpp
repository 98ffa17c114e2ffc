#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "src/screens/BubbleFailGameWindow.h"
#include "src/screens/BubbleWinGameWindow.h"
#include "src/screens/NoStepRequireWindow.h"
#include "src/screens/ScreenFields.h"
#include "src/screens/ScreenWindowsComponents.h"

// Template entries (every field a child path from the window's object):
//   {"type": "BubbleWinGameWindow", "_mainObj": "Main", "_maskObj": "Mask", "layer": 1,
//    "clickGroup": …, "txt_Level": …, "txt_Score": …, "txt_Gold": …, "txt_Next_Normal": …,
//    "txt_Next_Hard": …, "rect_Di": …, "btn_Clsoe": …, "btn_Restart": …, "btn_Next_Normal": …,
//    "btn_Next_Hard": …, "normalObj": …, "hardObj": …, "graphy": [star 1, star 2, star 3]}
//   {"type": "NoStepRequireWindow", …, "btn_Clsoe": …, "btn_Get": …, "txt_Title": …,
//    "txt_Des": …, "txt_Get": …}
//   {"type": "BubbleFailGameWindow", …, "clickGroup": …, "btn_Clsoe": …, "btn_Restart": …,
//    "rect_Di": …, "txt_Title": …, "txt_Lose": …, "txt_NoSteps": …}
namespace ZemraGame {

void RegisterEndWindowsComponents() {
    using nlohmann::json;
    auto& r = engine::ComponentRegistry::Instance();
    if (r.Has("BubbleWinGameWindow")) return;
    r.Register<BubbleWinGameWindow>("BubbleWinGameWindow", [](BubbleWinGameWindow& w, const json& j) {
        ReadWindowFields(w, j);
        w.paths.Read(j);
        ReadPathList(w.paths, j, "graphy");
    });
    r.Register<NoStepRequireWindow>("NoStepRequireWindow", [](NoStepRequireWindow& w, const json& j) {
        ReadWindowFields(w, j);
        w.paths.Read(j);
    });
    r.Register<BubbleFailGameWindow>("BubbleFailGameWindow", [](BubbleFailGameWindow& w, const json& j) {
        ReadWindowFields(w, j);
        w.paths.Read(j);
    });
}

}  // namespace ZemraGame
