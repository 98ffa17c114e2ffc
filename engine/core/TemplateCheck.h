#pragma once
// Bounds on the numbers of a template (prefab or scene), checked when the template is loaded:
// a file with an infinite, huge or otherwise absurd position, size, scale or count is refused
// whole, before layout, physics or a pool ever sees the value. Bounds are generous, many times
// what any layout uses, so only broken or hostile data trips them.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class TemplateCheck {
public:
    // Positions, offsets and sizes of a rect transform, in canvas units.
    static constexpr double kMaxExtent = 100000.0;
    // Scales, anchors and pivots.
    static constexpr double kMaxScale = 1000.0;
    // Any other number anywhere in a template.
    static constexpr double kMaxNumber = 1000000.0;

    // None when every value is within bounds; otherwise the first field out of bounds and why,
    // e.g. "children[2].rect.pos[0] = 1e+308, outside -100000..100000".
    static std::optional<std::string> FirstFault(const nlohmann::json& data);
};

}  // namespace engine
