#pragma once
// Pixels a renderer can draw. The picture stays in memory; each backend uploads it on first use
// and keys its copy by `id()`, which is never reused, so a dead texture can't alias a new one.
// Backends watch shared textures weakly and drop their copy once the texture is gone.
// A texture read from a PNG file, or one whose pixels can be made again (rendered text), may let
// its pixels go while a backend holds its own copy, and reads or makes them again when they are
// next asked for (an upload after the backend dropped its copy or lost its device).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/render/PixelBuffer.h"

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(PixelBuffer pixels, std::string name = {});
    // The PNG file `source`, whose header says `width` x `height`, read on the first call to
    // pixels(): a run without a screen lays pictures out by their size and never looks at most
    // of their pixels.
    Texture(std::string name, std::filesystem::path source, int width, int height);
    // `pixels`, which `remake` makes again, the same ones, once they were let go.
    Texture(PixelBuffer pixels, std::string name, std::function<PixelBuffer()> remake);

    uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Read from the file or made again when they were let go; empty (logged once) if the file is
    // gone or no longer holds a picture of this size, or they could not be made again.
    const PixelBuffer& pixels() const;
    // Lets the pixels go when the file or `remake` can give them back; a backend calls it once it
    // holds its own copy. No effect on a texture made from pixels alone.
    void ReleasePixels() const;
    // Whether the pixels are in memory now.
    bool holdsPixels() const;

    static std::shared_ptr<const Texture> Make(PixelBuffer pixels, std::string name = {});

private:
    uint64_t id_;
    std::string name_;
    int width_, height_;
    std::filesystem::path source_;
    std::function<PixelBuffer()> remake_;
    mutable std::mutex mutex_;
    mutable PixelBuffer pixels_;
    mutable bool released_ = false;
    mutable bool reloadFailed_ = false;
};

}  // namespace engine
