#pragma once
// A sprite (or, without one, a plain rectangle) tinted by `color`, optionally drawn only in
// part by its fill amount (progress bars, tool charge rings).
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/FillShape.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };

class Image : public Cloneable<Image, Graphic> {
public:
    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // see FillSpec
    bool fillClockwise = true;
    float fillAmount = 1.f;  // 0..1, used when type is Filled

    // The library's picture of that name (the placeholder when missing).
    void SetSprite(std::string_view name);
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Draw(Renderer& renderer, const GraphicDrawState& state) override;
};

}  // namespace engine
