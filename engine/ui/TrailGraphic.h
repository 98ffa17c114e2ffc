#pragma once
// Draws the TrailRenderer of its object as a ribbon: one quad between each two recorded
// points, as wide and as coloured as the trail says for each point's age, with an optional
// picture stretched along the ribbon (x along its length, y across it).
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class TrailGraphic : public Cloneable<TrailGraphic, Graphic> {
public:
    std::shared_ptr<const Sprite> sprite;
    void SetSprite(std::string_view name);

    TrailGraphic() { raycastTarget = false; }
    void Draw(Renderer& renderer, const GraphicDrawState& state) override;
};

}  // namespace engine
