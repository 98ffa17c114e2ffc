#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateFields.h"
#include "src/screens/BubbleLevelChooseSettingWindow.h"
#include "src/screens/BubbleSettingIcon.h"
#include "src/screens/BubbleSettingWindow.h"
#include "src/screens/PressScaleButton.h"
#include "src/screens/ScreenFields.h"
#include "src/screens/ScreenWindowsComponents.h"

// Template entries:
//   {"type": "BubbleSettingIcon", "obj_Icon": ".", "obj_Open": "img_On", "obj_Close": "img_Off",
//    "txt_Name": "txt_Name"}
//   {"type": "BubbleSettingWindow", "_mainObj": "Main", "_maskObj": "Mask", "layer": 2,
//    "btn_Close": …, "btn_ReStart": …, "btn_Quit": …, "txt_Title": …, "txt_ReStart": …,
//    "txt_Quit": …, "icons": [sound, music, vibration]}
//   {"type": "BubbleLevelChooseSettingWindow", …, "btn_Close": …, "txt_Title": …,
//    "txt_Version": …, "icons": [sound, music, vibration]}
//   {"type": "PressScaleButton", "downScale": 0.9, "downDuration": 0.15}
namespace ZemraGame {

void RegisterSettingsComponents() {
    using nlohmann::json;
    auto& r = engine::ComponentRegistry::Instance();
    if (r.Has("PressScaleButton")) return;
    r.Register<PressScaleButton>("PressScaleButton", [](PressScaleButton& d, const json& j) {
        engine::fields::Read(j, "downScale", d.downScale);
        engine::fields::Read(j, "downDuration", d.downDuration);
    });
    r.Register<BubbleSettingIcon>("BubbleSettingIcon",
                                  [](BubbleSettingIcon& icon, const json& j) { icon.paths.Read(j); });
    r.Register<BubbleSettingWindow>("BubbleSettingWindow", [](BubbleSettingWindow& w, const json& j) {
        ReadWindowFields(w, j);
        w.paths.Read(j);
        ReadPathList(w.paths, j, "icons");
    });
    r.Register<BubbleLevelChooseSettingWindow>("BubbleLevelChooseSettingWindow",
                                               [](BubbleLevelChooseSettingWindow& w, const json& j) {
                                                   ReadWindowFields(w, j);
                                                   w.paths.Read(j);
                                                   ReadPathList(w.paths, j, "icons");
                                               });
}

}  // namespace ZemraGame
