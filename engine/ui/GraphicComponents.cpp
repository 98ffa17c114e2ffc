/*
 * Registers the drawing components under the type names templates use, each with a function that
 * copies JSON fields onto the component, or with none when it has nothing to read. Fields are read
 * one by one into members that already hold their defaults, and the graphics share one reader for
 * colour and raycast target. Values with a fixed range are clamped right after reading.
 */
#include "engine/ui/GraphicComponents.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScreenFill.h"
#include "engine/ui/Text.h"
#include "engine/ui/TrailGraphic.h"

namespace engine {
namespace {

using fields::Read;
using fields::ReadColor;
using fields::ReadEnum;
using nlohmann::json;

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
    r.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const json& j) {
        Read(j, "alpha", g.alpha);
        // A template's 1.5 becomes 1 and -0.2 becomes 0, so a group cannot brighten what is below
        // it.
        g.alpha = mathf::Clamp01(g.alpha);
        Read(j, "interactable", g.interactable);
        Read(j, "blocksRaycasts", g.blocksRaycasts);
        Read(j, "ignoreParentGroups", g.ignoreParentGroups);
    });
    r.Register<RectMask2D>("RectMask2D");
    r.Register<ScreenFill>("ScreenFill");
    r.Register<TrailGraphic>("TrailGraphic", [](TrailGraphic& t, const json& j) {
        ReadGraphic(t, j);
        if (auto it = j.find("sprite"); it != j.end() && it->is_string()) t.SetSprite(it->get<std::string>());
    });
    r.Register<Image>("Image", [](Image& image, const json& j) {
        ReadGraphic(image, j);
        // The kind is tested before get_ref, which throws on anything but a string. An empty name
        // is skipped, leaving the image without a sprite, which draws as a plain coloured
        // rectangle.
        if (auto it = j.find("sprite");
            it != j.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
            image.SetSprite(it->get<std::string>());
        // These names, like the fill methods below, stand in the order their enum declares its
        // values; keep the two in step when adding one.
        ReadEnum(j, "imageType", std::array{"Simple", "Filled"}, image.type);
        ReadEnum(j, "fillMethod", std::array{"Horizontal", "Vertical", "Radial360"}, image.fillMethod);
        // Taken as it is, since its meaning depends on the fill method: 1 is the right side for
        // Horizontal but the top for Vertical.
        Read(j, "fillOrigin", image.fillOrigin);
        Read(j, "fillClockwise", image.fillClockwise);
        Read(j, "fillAmount", image.fillAmount);
        // FillSpec expects 0 to 1, so 1.2 is stored as 1, a full image.
        image.fillAmount = mathf::Clamp01(image.fillAmount);
    });
    r.Register<Text>("Text", [](Text& t, const json& j) {
        ReadGraphic(t, j);
        Read(j, "text", t.text);
        Read(j, "fontSize", t.fontSize);
        Read(j, "fontIndex", t.fontIndex);
        Read(j, "wrap", t.wrap);
        Read(j, "resizeTextForBestFit", t.resizeTextForBestFit);
        Read(j, "resizeTextMinSize", t.resizeTextMinSize);
        ReadEnum(j, "alignment",
                 std::array{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                            "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"},
                 t.alignment);
    });
}

}  // namespace engine
