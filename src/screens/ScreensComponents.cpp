/*
 * Ties component names to functions that read their fields from template JSON.
 * RegisterScreensComponents first runs the registrations the screens build on, then adds its own.
 * The readers mostly store child paths rather than pointers, because the objects are looked up on
 * wake.
 */
#include "src/screens/ScreensComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateFields.h"
#include "src/screens/GameHud.h"
#include "src/screens/GameScreen.h"
#include "src/screens/ScoreAndProgressUI.h"
#include "src/screens/ScreenFields.h"
#include "src/screens/ScreenWindowsComponents.h"
#include "src/screens/StarObj.h"
#include "src/screens/ToolControllerUI.h"
#include "src/screens/ToolObj.h"
#include "src/shooting/ShootingComponents.h"
#include "src/ui/UIComponents.h"

namespace ZemraGame {

namespace {

using nlohmann::json;

// Accepts the type as a number or a name: 3 and "RainBow" both give value 3. A missing field, or a
// number outside 1 to 4 such as 7, leaves out as it was.
void ReadToolType(const json& j, ToolType& out) {
    auto it = j.find("toolType");
    if (it == j.end()) return;
    if (it->is_number_integer()) {
        const int v = it->get<int>();
        if (v >= 1 && v <= 4) out = static_cast<ToolType>(v);
        return;
    }
    // The empty first entry shifts the names so that a position equals its ToolType value; an
    // index of 0 changes nothing.
    static constexpr std::array<const char*, 5> kNames = {"", "Bomb", "Thunder", "RainBow", "Rocket"};
    int index = 0;
    engine::fields::ReadEnum(j, "toolType", kNames, index);
    if (index >= 1) out = static_cast<ToolType>(index);
}

}  // namespace

void RegisterScreensComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    // ScoreAndProgressUI, registered below, doubles as the mark that this function has run, so a
    // repeated call returns here. Removing or renaming that registration would break the check.
    if (r.Has("ScoreAndProgressUI")) return;
    // The screens are built of the window framework and the shooting pieces.
    RegisterUIComponents();
    Games::RegisterShootingComponents();
    RegisterEndWindowsComponents();
    RegisterMapComponents();
    RegisterShopComponents();
    RegisterSettingsComponents();
    RegisterDevComponents();
    RegisterAdsComponents();
    r.Register<StarObj>("StarObj", [](StarObj& s, const json& j) {
        engine::fields::Read(j, "startAni", s.pendingStartAni);
        engine::fields::Read(j, "obj_Effect", s.pendingEffect);
        engine::fields::Read(j, "normalStar", s.pendingNormalStar);
        engine::fields::Read(j, "trans_PosStar", s.pendingPosStar);
    });
    r.Register<ScoreAndProgressUI>("ScoreAndProgressUI", [](ScoreAndProgressUI& ui, const json& j) {
        // Each path keeps its position: ["a", 5, "b"] fills slots 0 and 2 and leaves 1 alone.
        // Entries past the third are ignored.
        if (auto it = j.find("img_Star"); it != j.end() && it->is_array())
            for (size_t i = 0; i < it->size() && i < ui.pendingStars.size(); ++i)
                if ((*it)[i].is_string()) ui.pendingStars[i] = (*it)[i].get<std::string>();
        engine::fields::Read(j, "image_Progress", ui.pendingProgress);
        engine::fields::Read(j, "txt_Score", ui.pendingScore);
    });
    r.Register<ToolObj>("ToolObj", [](ToolObj& t, const json& j) {
        t.paths.Read(j);
        ReadToolType(j, t.toolType);
        engine::fields::Read(j, "isLock", t.isLock);
        engine::fields::ReadColor(j, "reduceColor", t.reduceColor);
    });
    r.Register<ToolControllerUI>(
        "ToolControllerUI", [](ToolControllerUI& c, const json& j) { ReadPathList(c.paths, j, "toolObjs"); });
    r.Register<GameHud>("GameHud", [](GameHud& h, const json& j) { h.paths.Read(j); });
    r.Register<GameScreen>("GameScreen", [](GameScreen& w, const json& j) {
        ReadWindowFields(w, j);
        w.paths.Read(j);
        // These two fields hold lists, so their elements are stored under indexed keys such as
        // "bannerRaised[0]".
        ReadPathList(w.paths, j, "worldLocatedTrasn");
        ReadPathList(w.paths, j, "bannerRaised");
        engine::fields::Read(j, "bubbleRow", w.bubbleRow);
        engine::fields::Read(j, "bubbleColumn", w.bubbleColumn);
        engine::fields::Read(j, "bannerSpace", w.bannerSpace);
    });
}

}  // namespace ZemraGame
