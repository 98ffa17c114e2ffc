/*
 * Keeps a picture's pixels and can drop them and get them back, from a PNG file or a remake
 * function. ReleasePixels marks them as let go, and the next call to pixels() restores them. Both
 * work on const textures, so one mutex guards the buffer and its flags, while id, name and size
 * stay as constructed.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <optional>

#include "engine/platform/Log.h"

namespace engine {
namespace {
// Atomic, so textures made on different threads still get different ids. Counting starts at 1, so
// no texture is given 0 at the start.
std::atomic<uint64_t> nextTextureId{1};
}  // namespace

// Members are initialized in the order they are declared, so the size is read before the buffer is
// moved into pixels_.
Texture::Texture(PixelBuffer pixels, std::string name)
    : id_(nextTextureId.fetch_add(1)),
      name_(std::move(name)),
      width_(pixels.width()),
      height_(pixels.height()),
      pixels_(std::move(pixels)) {}

Texture::Texture(std::string name, std::filesystem::path source, int width, int height)
    : id_(nextTextureId.fetch_add(1)),
      name_(std::move(name)),
      width_(width),
      height_(height),
      source_(std::move(source)),
      released_(true) {}

Texture::Texture(PixelBuffer pixels, std::string name, std::function<PixelBuffer()> remake)
    : Texture(std::move(pixels), std::move(name)) {
    remake_ = std::move(remake);
}

const PixelBuffer& Texture::pixels() const {
    std::lock_guard lock(mutex_);
    if (released_) {
        // Cleared before the attempt, so a picture that can't be restored is tried once and then
        // stays empty instead of reading the disk on every call.
        released_ = false;
        auto again = remake_ ? std::optional<PixelBuffer>(remake_()) : PixelBuffer::ReadPng(source_);
        if (again && again->width() == width_ && again->height() == height_) {
            pixels_ = std::move(*again);
        } else if (!reloadFailed_) {
            reloadFailed_ = true;
            Log::Warning(remake_ ? "Picture could not be made again: " + name_
                                 : "Picture could not be read again: " + source_.string());
        }
    }
    // The reference is to the member itself, so a later ReleasePixels empties what the caller is
    // looking at.
    return pixels_;
}

void Texture::ReleasePixels() const {
    std::lock_guard lock(mutex_);
    // Pixels that nothing could restore are kept. An empty buffer isn't marked as released, which
    // also keeps a failed reload from being tried again.
    if ((source_.empty() && !remake_) || released_ || pixels_.empty()) return;
    pixels_ = PixelBuffer();
    released_ = true;
}

bool Texture::holdsPixels() const {
    std::lock_guard lock(mutex_);
    return !pixels_.empty();
}

std::shared_ptr<const Texture> Texture::Make(PixelBuffer pixels, std::string name) {
    return std::make_shared<const Texture>(std::move(pixels), std::move(name));
}

}  // namespace engine
