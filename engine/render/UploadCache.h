#pragma once
// A backend's own copies of the textures it draws, keyed by texture id. A copy is made on first
// use, after which the texture may let its pixels go (a picture from a file reads them again when
// asked); copies of shared textures that died, and copies not drawn for a while, are dropped, so
// memory holds about one copy of what is on screen.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/render/Texture.h"
#include "engine/render/TightQuad.h"

namespace engine {

template <typename Copy>
class UploadCache {
public:
    // Copies not drawn for this many frames are dropped; the Texture keeps its pixels or its file.
    static constexpr long kEvictAfterFrames = 300;

    struct Entry {
        Copy copy{};
        long lastUsedFrame = 0;
        bool opaque = false;  // every pixel fully opaque
        TexelBox visible;     // the texels that are not fully transparent
        // The texture, when shared: once it is gone nothing can draw it again (text that changed).
        std::weak_ptr<const Texture> owner;
        bool shared = false;
    };

    // The copy of `texture`, made by `make(const PixelBuffer&, Copy&)` (false: failed) on first
    // use; null when the texture has no pixels or the copy failed.
    template <typename Make>
    Entry* Get(const Texture& texture, long frame, Make&& make) {
        auto it = entries_.find(texture.id());
        if (it == entries_.end()) {
            const PixelBuffer& px = texture.pixels();
            if (px.empty()) return nullptr;
            Entry e;
            if (!make(px, e.copy)) return nullptr;
            e.opaque = true;
            const Rgba8* p = px.data();
            const size_t count = static_cast<size_t>(px.width()) * static_cast<size_t>(px.height());
            for (size_t i = 0; i < count && e.opaque; ++i)
                e.opaque = p[i].a == 255;
            e.visible = VisibleBox(px);
            e.owner = texture.weak_from_this();
            e.shared = !e.owner.expired();
            it = entries_.emplace(texture.id(), std::move(e)).first;
            texture.ReleasePixels();
        }
        it->second.lastUsedFrame = frame;
        return &it->second;
    }

    // Counts the copy of texture `id`, if held, as used at `frame` (it shows without being drawn).
    void Touch(uint64_t id, long frame) {
        if (auto it = entries_.find(id); it != entries_.end()) it->second.lastUsedFrame = frame;
    }

    // Drops the copies unused for too long and those of dead shared textures, handing each to
    // `drop(Copy&)` first.
    template <typename Drop>
    void Evict(long frame, Drop&& drop) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            const Entry& e = it->second;
            if (frame - e.lastUsedFrame > kEvictAfterFrames || (e.shared && e.owner.expired())) {
                drop(it->second.copy);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
    template <typename Drop>
    void Clear(Drop&& drop) {
        for (auto& [id, e] : entries_)
            drop(e.copy);
        entries_.clear();
    }

    size_t size() const { return entries_.size(); }

private:
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine
