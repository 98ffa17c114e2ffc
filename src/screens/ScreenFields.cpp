/*
 * Copies template JSON into path tables and window fields, leaving the current value alone where a
 * list or layer is missing or of the wrong type.
 */
#include "src/screens/ScreenFields.h"

#include <string>

#include "engine/core/TemplateFields.h"

namespace ZemraGame {

using nlohmann::json;

void ReadPathList(Games::TemplatePaths& paths, const json& j, const char* field) {
    auto it = j.find(field);
    if (it == j.end() || !it->is_array()) return;
    // Keys follow the position in the array, so ["a", 3, "b"] fills [0] and [2] and leaves [1]
    // unset.
    for (size_t i = 0; i < it->size(); ++i)
        if ((*it)[i].is_string())
            paths.Set(std::string(field) + "[" + std::to_string(i) + "]", (*it)[i].get<std::string>());
}

void ReadWindowFields(WindowBase& w, const json& j) {
    if (auto it = j.find("layer"); it != j.end() && it->is_number_integer()) {
        const int l = it->get<int>();
        // A number outside the range keeps the layer the window already had.
        if (l >= 0 && l <= 4) w.layer = static_cast<WindowLayer>(l);
    }
    engine::fields::Read(j, "isShowAudio", w.isShowAudio);
    engine::fields::Read(j, "_mainObj", w.pendingMain);
    engine::fields::Read(j, "_maskObj", w.pendingMask);
}

}  // namespace ZemraGame
