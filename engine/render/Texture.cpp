/*
 * Creates textures and numbers them from one atomic counter starting at 1, so textures made on
 * different threads still get distinct ids.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> nextTextureId{1};
}  // namespace

Texture::Texture(PixelBuffer pixels, std::string name)
    : id_(nextTextureId.fetch_add(1)), name_(std::move(name)), pixels_(std::move(pixels)) {}

std::shared_ptr<const Texture> Texture::Make(PixelBuffer pixels, std::string name) {
    return std::make_shared<const Texture>(std::move(pixels), std::move(name));
}

}  // namespace engine
