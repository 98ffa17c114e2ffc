#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "src/screens/BubbleFreeGoldWindow.h"
#include "src/screens/BubbleToolPurchaseWindow.h"
#include "src/screens/NewBubbleIntroduceWindow.h"
#include "src/screens/ScreenFields.h"
#include "src/screens/ScreenWindowsComponents.h"

// Template entries:
//   {"type": "BubbleToolPurchaseWindow", "_mainObj": "Main", "_maskObj": "Mask", "layer": 2,
//    "sps": [bomb, thunder, rainbow, rocket sprite names], "btn_Close": …, "btn_Buy": …,
//    "img_Tool": …, "txt_Coast": …, "txt_Des": …, "txt_Title": …, "obj_GoldCount": …, "txt_Gold": …}
//   {"type": "BubbleFreeGoldWindow", …, "obj_GoldCount": …, "txt_Gold": …, "txt_Title": …,
//    "txt_Des": …, "txt_Get": …, "btn_Get": …, "btn_CloseWindow": …}
//   {"type": "NewBubbleIntroduceWindow", …, "txt_Title": …, "txt_ToolName": …, "txt_ToolDes": …,
//    "txt_OK": …, "obj_ShowICon": [ten paths], "btn_Close": …, "btn_OK": …}
namespace ZemraGame {

void RegisterShopComponents() {
    using nlohmann::json;
    auto& r = engine::ComponentRegistry::Instance();
    if (r.Has("BubbleToolPurchaseWindow")) return;
    r.Register<BubbleToolPurchaseWindow>(
        "BubbleToolPurchaseWindow", [](BubbleToolPurchaseWindow& w, const json& j) {
            ReadWindowFields(w, j);
            w.paths.Read(j);
            // Pictures are content, found by name rather than by child path.
            if (auto it = j.find("sps"); it != j.end() && it->is_array())
                for (size_t i = 0; i < it->size() && i < w.spriteNames.size(); ++i)
                    if ((*it)[i].is_string()) w.spriteNames[i] = (*it)[i].get<std::string>();
        });
    r.Register<BubbleFreeGoldWindow>("BubbleFreeGoldWindow", [](BubbleFreeGoldWindow& w, const json& j) {
        ReadWindowFields(w, j);
        w.paths.Read(j);
    });
    r.Register<NewBubbleIntroduceWindow>("NewBubbleIntroduceWindow",
                                         [](NewBubbleIntroduceWindow& w, const json& j) {
                                             ReadWindowFields(w, j);
                                             w.paths.Read(j);
                                             ReadPathList(w.paths, j, "obj_ShowICon");
                                         });
}

}  // namespace ZemraGame
