#include "src/save/SaveJson.h"

#include <algorithm>
#include <stdexcept>

namespace ZemraGame {

std::string SaveJson::Text(const SaveJsonValue& json) {
    return json.dump(-1, ' ', false, SaveJsonValue::error_handler_t::replace);
}

nlohmann::json SaveJson::ParseObject(std::string_view text) {
    // The tree is a few levels deep; a hostile file of nested brackets would otherwise cost
    // tens of bytes of memory per byte of text.
    const nlohmann::json::parser_callback_t limitDepth = [](int depth, nlohmann::json::parse_event_t,
                                                            nlohmann::json&) {
        if (depth > kMaxDepth) {
            throw std::invalid_argument("save record nested deeper than " + std::to_string(kMaxDepth) +
                                        " levels");
        }
        return true;
    };
    nlohmann::json json = nlohmann::json::parse(text, limitDepth);
    if (!json.is_object())
        throw std::invalid_argument(std::string("save record is a JSON ") + json.type_name() +
                                    ", not an object");
    return json;
}

void SaveJson::NoteUnknown(const nlohmann::json& object, const std::vector<const char*>& known,
                           const std::string& path, std::vector<std::string>& unknown) {
    for (const auto& item : object.items()) {
        const std::string& key = item.key();  // a plain reference: clang 14 cannot capture a binding
        if (unknown.size() >= SaveReadReport::kMaxNamed) return;
        const bool isKnown =
            std::any_of(known.begin(), known.end(), [&key](const char* name) { return key == name; });
        if (isKnown) continue;
        std::string name = path.empty() ? key : path + "." + key;
        if (std::find(unknown.begin(), unknown.end(), name) == unknown.end())
            unknown.push_back(std::move(name));
    }
}

}  // namespace ZemraGame
