/*
 * Turns JSON colour values into Color: ReadColor looks up the key and hands text to ParseHexColor
 * or reads array numbers itself, and a missing key or unparsable text leaves the target as it was.
 */
#include "engine/core/TemplateFields.h"

#include <cctype>
#include <cstdlib>

namespace engine::fields {

std::optional<Color> ParseHexColor(std::string_view s) {
    if ((s.size() != 7 && s.size() != 9) || s.front() != '#') return std::nullopt;
    // Alpha starts at 255, so "#FF8000" gives 255, 128, 0 and stays opaque.
    int v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        char hi = s[1 + i * 2], lo = s[2 + i * 2];
        if (!std::isxdigit(static_cast<unsigned char>(hi)) || !std::isxdigit(static_cast<unsigned char>(lo)))
            return std::nullopt;
        const char buf[3] = {hi, lo, 0};
        v[i] = static_cast<int>(std::strtol(buf, nullptr, 16));
    }
    return Color::FromBytes(v[0], v[1], v[2], v[3]);
}

void ReadColor(const nlohmann::json& j, const char* key, Color& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string()) {
        if (auto c = ParseHexColor(it->get<std::string>())) out = *c;
        return;
    }
    if (!it->is_array() || it->size() < 3) return;
    // A bad r, g or b keeps its current value; a missing or bad alpha becomes 1.
    float c[4] = {out.r, out.g, out.b, 1.f};
    for (std::size_t i = 0; i < 4 && i < it->size(); ++i)
        if (auto v = NumberAs<float>((*it)[i])) c[i] = *v;
    out = {c[0], c[1], c[2], c[3]};
}

}  // namespace engine::fields
