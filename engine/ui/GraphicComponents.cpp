#include "engine/ui/GraphicComponents.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using nlohmann::json;

template <class T>
void Read(const json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (it->is_number()) out = it->get<T>();
    } else {
        if (it->is_string()) out = it->get<T>();
    }
}

std::optional<Color> ParseHex(std::string_view s) {
    if (s.size() != 7 && s.size() != 9) return std::nullopt;
    if (s.front() != '#') return std::nullopt;
    int v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        char hi = s[1 + i * 2], lo = s[2 + i * 2];
        if (!std::isxdigit(static_cast<unsigned char>(hi)) || !std::isxdigit(static_cast<unsigned char>(lo)))
            return std::nullopt;
        const char buf[3] = {hi, lo, 0};
        v[i] = static_cast<int>(std::strtol(buf, nullptr, 16));
    }
    return Color::FromBytes(v[0], v[1], v[2], v[3]);
}

void ReadColor(const json& j, const char* key, Color& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string()) {
        if (auto c = ParseHex(it->get<std::string>())) out = *c;
        return;
    }
    if (!it->is_array() || it->size() < 3) return;
    float c[4] = {out.r, out.g, out.b, 1.f};
    for (size_t i = 0; i < 4 && i < it->size(); ++i)
        if ((*it)[i].is_number()) c[i] = (*it)[i].get<float>();
    out = {c[0], c[1], c[2], c[3]};
}

template <class E, size_t N>
void ReadEnum(const json& j, const char* key, const std::array<const char*, N>& names, E& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return;
    const auto& s = it->get_ref<const std::string&>();
    for (size_t i = 0; i < N; ++i)
        if (s == names[i]) out = static_cast<E>(i);
}

void ReadGraphic(Graphic& g, const json& j) {
    ReadColor(j, "color", g.color);
    Read(j, "raycastTarget", g.raycastTarget);
}

}  // namespace

void RegisterGraphicComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<Canvas>("Canvas", [](Canvas& c, const json& j) {
        Read(j, "sortingOrder", c.sortingOrder);
        Read(j, "overrideSorting", c.overrideSorting);
        Read(j, "sortingLayerName", c.sortingLayerName);
    });
    r.Register<RectMask2D>("RectMask2D");
    r.Register<Image>("Image", [](Image& image, const json& j) {
        ReadGraphic(image, j);
        if (auto it = j.find("sprite");
            it != j.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
            image.SetSprite(it->get<std::string>());
        ReadEnum(j, "imageType", std::array{"Simple", "Filled"}, image.type);
        ReadEnum(j, "fillMethod", std::array{"Horizontal", "Vertical", "Radial360"}, image.fillMethod);
        Read(j, "fillOrigin", image.fillOrigin);
        Read(j, "fillClockwise", image.fillClockwise);
        Read(j, "fillAmount", image.fillAmount);
        image.fillAmount = mathf::Clamp01(image.fillAmount);
    });
    r.Register<Text>("Text", [](Text& t, const json& j) {
        ReadGraphic(t, j);
        Read(j, "text", t.text);
        Read(j, "fontSize", t.fontSize);
        Read(j, "fontIndex", t.fontIndex);
        Read(j, "wrap", t.wrap);
        ReadEnum(j, "alignment",
                 std::array{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                            "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"},
                 t.alignment);
    });
}

}  // namespace engine
