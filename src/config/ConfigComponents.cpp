/*
 * Registers the ConfigManager scene component with a reader that fills the manager's two colour
 * arrays from template fields. Both lists go through one helper, which parses and keeps or drops
 * each entry on its own.
 */
#include "src/config/ConfigComponents.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

#include "engine/core/ComponentRegistry.h"
#include "src/config/ConfigManager.h"

namespace ZemraGame {
namespace {

using nlohmann::json;

// Writes out only after every number has read, so a bad colour never leaves a half-changed entry.
bool ReadColor(const json& j, engine::Color& out) {
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
    float c[4] = {0.f, 0.f, 0.f, 1.f};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        c[i] = std::clamp(j[i].get<float>(), 0.f, 1.f);
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// The shorter of list and array sets the count: surplus entries are dropped.
void ReadColors(const json& fields, const char* key, std::span<engine::Color> out) {
    auto it = fields.find(key);
    if (it == fields.end() || !it->is_array()) return;
    for (size_t i = 0; i < out.size() && i < it->size(); ++i) {
        engine::Color color;
        if (ReadColor((*it)[i], color)) out[i] = color;
    }
}

}  // namespace

void ReadConfigManagerFields(ConfigManager& mgr, const json& fields) {
    if (!fields.is_object()) return;
    ReadColors(fields, "colors", mgr.colors);
    ReadColors(fields, "toolColor", mgr.toolColor);
}

void RegisterConfigComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // Makes a repeated call harmless.
    if (registry.Has("ConfigManager")) return;
    registry.Register<ConfigManager>("ConfigManager", ReadConfigManagerFields);
}

}  // namespace ZemraGame
