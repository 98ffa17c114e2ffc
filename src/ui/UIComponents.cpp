/*
 * Registers readers that copy the JSON fields of a template into window components. Layers, flags
 * and numbers of the wrong type are skipped, leaving the defaults, while object references are
 * only stored as path text for the components to resolve on waking.
 */
#include "src/ui/UIComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "src/ui/SelfAdaptionHelper.h"
#include "src/ui/UIManager.h"
#include "src/ui/WindowBase.h"

namespace ZemraGame {

namespace {

using nlohmann::json;

void ReadWindow(WindowBase& w, const json& j) {
    if (auto it = j.find("layer"); it != j.end() && it->is_number_integer()) {
        int l = it->get<int>();
        // The value later indexes five layers, so 5 or -1 is dropped and the layer stays as it
        // was.
        if (l >= 0 && l <= 4) w.layer = static_cast<WindowLayer>(l);
    }
    if (auto it = j.find("isShowAudio"); it != j.end() && it->is_boolean()) w.isShowAudio = it->get<bool>();
    // The builder reads components before it builds the children, so paths are kept as text and
    // resolved when the window wakes.
    w.pendingMain = j.value("_mainObj", std::string{});
    w.pendingMask = j.value("_maskObj", std::string{});
}

}  // namespace

void RegisterUIComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    // UIManager is registered last, so finding it means the whole set is in place and a repeated
    // call does nothing.
    if (r.Has("UIManager")) return;
    r.Register<GenericWindow>("GenericWindow", [](GenericWindow& w, const json& j) { ReadWindow(w, j); });
    r.Register<SelfAdaptionHelper>("SelfAdaptionHelper", [](SelfAdaptionHelper& s, const json& j) {
        if (auto it = j.find("value"); it != j.end() && it->is_number()) s.value = it->get<float>();
        if (auto it = j.find("height"); it != j.end() && it->is_number()) s.height = it->get<float>();
    });
    r.Register<UIManager>("UIManager", [](UIManager& m, const json& j) {
        if (auto it = j.find("shakeEffect"); it != j.end() && it->is_string())
            m.pendingShake = it->get<std::string>();
        // Position decides the layer: a non-string entry leaves its own slot untouched without
        // shifting later ones, and entries past the fifth are ignored.
        if (auto it = j.find("windowLayers"); it != j.end() && it->is_array())
            for (size_t i = 0; i < it->size() && i < m.pendingLayers.size(); ++i)
                if ((*it)[i].is_string()) m.pendingLayers[i] = (*it)[i].get<std::string>();
    });
}

}  // namespace ZemraGame
