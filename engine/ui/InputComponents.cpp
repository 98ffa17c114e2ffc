/*
 * Registers the input components with the ComponentRegistry under their template type names, with
 * readers that copy JSON fields into them. References to other objects are stored only as paths
 * here. Slider and InputField take their value or text last, through setters that skip
 * notification, so loading a template doesn't announce a change.
 */
#include "engine/ui/InputComponents.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

using fields::Read;
using fields::ReadEnum;
using nlohmann::json;

}  // namespace

void RegisterInputComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<RaycastTarget>("RaycastTarget");
    r.Register<Button>("Button", [](Button& b, const json& j) { Read(j, "interactable", b.interactable); });
    r.Register<Slider>("Slider", [](Slider& s, const json& j) {
        ReadEnum(j, "direction", std::array{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"},
                 s.direction);
        Read(j, "minValue", s.minValue);
        Read(j, "maxValue", s.maxValue);
        Read(j, "interactable", s.interactable);
        Read(j, "fillRect", s.fillRectPath);
        Read(j, "handleRect", s.handleRectPath);
        // Starts from the slider's current value, so a template without "value" hands that same
        // value back to the setter. This comes after minValue and maxValue so that the setter runs
        // with the template's range in place.
        float value = s.value();
        Read(j, "value", value);
        s.SetValueWithoutNotify(value);
    });
    r.Register<ScrollRect>("ScrollRect", [](ScrollRect& s, const json& j) {
        Read(j, "content", s.contentPath);
        Read(j, "viewport", s.viewportPath);
        ReadEnum(j, "movementType", std::array{"Unrestricted", "Elastic", "Clamped"}, s.movementType);
        Read(j, "elasticity", s.elasticity);
        Read(j, "inertia", s.inertia);
        Read(j, "decelerationRate", s.decelerationRate);
        Read(j, "scrollSensitivity", s.scrollSensitivity);
    });
    r.Register<InputField>("InputField", [](InputField& f, const json& j) {
        std::string text;
        // The limit must be read before the text is set, because the setter cuts with the limit it
        // finds: limit 3 turns "abcde" into "abc".
        Read(j, "characterLimit", f.characterLimit);
        Read(j, "interactable", f.interactable);
        // InputField::Awake resolves both paths, and skips one whose pointer is already set.
        Read(j, "textComponent", f.textComponentPath);
        Read(j, "placeholder", f.placeholderPath);
        Read(j, "text", text);
        f.SetTextWithoutNotify(std::move(text));
    });
}

}  // namespace engine
