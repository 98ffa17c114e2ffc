/*
 * Registers the content components under the names that templates use, with readers that copy JSON
 * fields into a new component. Object references arrive as path strings, which the components
 * resolve later.
 */
#include "src/content/ContentComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateFields.h"
#include "src/content/AssetChecker.h"
#include "src/content/AssetCheckerMediation.h"
#include "src/content/AssetUpdaterView.h"
#include "src/content/ContentDownloadDisplay.h"
#include "src/content/DownloadManager.h"

namespace ZemraGame {

void RegisterContentComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    // This name is registered first and stands for the whole set: once it is present, a repeated
    // call changes nothing.
    if (r.Has("DownloadManager")) return;
    r.Register<DownloadManager>("DownloadManager");
    r.Register<AssetChecker>("AssetChecker", [](AssetChecker& c, const nlohmann::json& j) {
        engine::fields::Read(j, "_checkUpdateLabelOnStartGame", c._checkUpdateLabelOnStartGame);
    });
    r.Register<AssetCheckerMediation>("AssetCheckerMediation");
    // The keys match the names of the pointer members, but the values go into the path strings.
    r.Register<AssetUpdaterView>("AssetUpdaterView", [](AssetUpdaterView& v, const nlohmann::json& j) {
        engine::fields::Read(j, "_img_Process", v.sliderPath);
        engine::fields::Read(j, "_tex_Process", v.textPath);
    });
    r.Register<ContentDownloadDisplay>("ContentDownloadDisplay",
                                       [](ContentDownloadDisplay& d, const nlohmann::json& j) {
                                           // ContentDownloadDisplay resolves both paths once, in
                                           // Awake, so a later change to them has no effect.
                                           engine::fields::Read(j, "view", d.viewPath);
                                           engine::fields::Read(j, "text", d.textPath);
                                       });
}

}  // namespace ZemraGame
