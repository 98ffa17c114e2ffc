/*
 * Teaches the component registry to build this game's own components from template JSON. A
 * registration pairs a type name with a reader that copies template fields into the new component;
 * App and DebugLogCanvas read just a child path, which they look up when they wake.
 */
#include "src/app/AppComponents.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateFields.h"
#include "src/app/App.h"
#include "src/app/DebugLogCanvas.h"
#include "src/app/GameManager.h"
#include "src/app/GameScene.h"
#include "src/content/ContentComponents.h"

namespace ZemraGame {

void RegisterAppComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    // GameManager is the first type registered below, so finding it means an earlier call has run,
    // and a repeated call changes nothing.
    if (r.Has("GameManager")) return;
    r.Register<GameManager>("GameManager", [](GameManager& gm, const nlohmann::json& j) {
        engine::fields::Read(j, "version", gm.version);
        engine::fields::ReadEnum(j, "channel", std::array{"Google", "IOS"}, gm.channel);
        engine::fields::ReadEnum(j, "buildType", std::array{"Debug", "Release"}, gm.buildType);
        engine::fields::Read(j, "obj_DebugLogCanvans", gm.obj_DebugLogCanvas);
    });
    r.Register<DebugLogCanvas>("DebugLogCanvas", [](DebugLogCanvas& c, const nlohmann::json& j) {
        engine::fields::Read(j, "txt_Log", c.pendingText);
    });
    RegisterContentComponents();
    r.Register<GameScene>("GameScene", [](GameScene&, const nlohmann::json&) {});
    r.Register<App>("App", [](App& app, const nlohmann::json& j) {
        engine::fields::Read(j, "img_Progress", app.pendingProgress);
    });
}

}  // namespace ZemraGame
