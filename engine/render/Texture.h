#pragma once
// Pixels a renderer can draw. The picture stays in memory; each backend uploads it on first use
// and keys its copy by `id()`, which is never reused, so a dead texture can't alias a new one.
// Backends watch shared textures weakly and drop their copy once the texture is gone.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/PixelBuffer.h"

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(PixelBuffer pixels, std::string name = {});

    uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }
    const PixelBuffer& pixels() const { return pixels_; }

    static std::shared_ptr<const Texture> Make(PixelBuffer pixels, std::string name = {});

private:
    uint64_t id_;
    std::string name_;
    PixelBuffer pixels_;
};

}  // namespace engine
