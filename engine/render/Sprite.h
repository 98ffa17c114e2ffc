#pragma once
// A named picture: a texture and the part of it the picture covers.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect uv{0.f, 0.f, 1.f, 1.f};  // in the texture, 0..1, y down like the pixels
    bool placeholder = false;     // stands in for a picture that could not be found

    // Size in pixels of the covered part (an image's native size).
    Vector2 size() const {
        if (!texture) return {};
        return {uv.width * static_cast<float>(texture->width()),
                uv.height * static_cast<float>(texture->height())};
    }
};

}  // namespace engine
