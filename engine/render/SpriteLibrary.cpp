/*
 * Answers picture names with shared sprites from a map that is filled by registration or, on
 * demand, from PNG files in the search folders. Get asks Find, and Find looks in the map before it
 * lets Load try the folders. A sprite that Load returns goes into the map, so the next lookup of
 * that name doesn't touch the disk. Failures aren't stored, so a folder or picture added later can
 * still answer a name that failed before.
 */
#include "engine/render/SpriteLibrary.h"

#include <fstream>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Names come from content files: keep them inside the sprite folders.
bool IsSafeName(std::string_view name) {
    // A backslash is refused outright because a POSIX path treats it as an ordinary character, and
    // the ".." test below would then miss it in "..\x".
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    std::filesystem::path p{std::string(name)};
    // Whole path parts are compared, so "ui/../x" is refused while "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

SpriteLibrary& SpriteLibrary::Instance() {
    static SpriteLibrary library;
    return library;
}

void SpriteLibrary::AddSearchFolder(std::filesystem::path folder) {
    folders_.push_back(std::move(folder));
}

void SpriteLibrary::Register(std::string name, std::shared_ptr<const Sprite> sprite) {
    // Holders of a replaced sprite keep the old one alive through their own pointer; only later
    // lookups see the new one.
    sprites_[std::move(name)] = std::move(sprite);
}

void SpriteLibrary::Register(std::string name, PixelBuffer pixels) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = Texture::Make(std::move(pixels), name);
    Register(std::move(name), std::move(sprite));
}

std::shared_ptr<const Sprite> SpriteLibrary::Load(std::string_view name) const {
    if (!IsSafeName(name)) return nullptr;
    for (const auto& folder : folders_) {
        auto path = folder / (std::string(name) + ".png");
        if (!std::filesystem::is_regular_file(path)) continue;
        // The header is checked now; the pixels are read when something first draws them.
        uint8_t header[PixelBuffer::kPngHeaderBytes];
        std::ifstream in(path, std::ios::binary);
        int width = 0, height = 0;
        if (!in.read(reinterpret_cast<char*>(header), sizeof header) ||
            !PixelBuffer::PngSize(header, width, height)) {
            // A bad file doesn't end the search: a later folder may still hold a readable picture
            // of this name.
            Log::Warning("Sprite unreadable: " + path.string());
            continue;
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::string(name);
        sprite->texture = std::make_shared<const Texture>(sprite->name, path, width, height);
        return sprite;
    }
    return nullptr;
}

std::shared_ptr<const Sprite> SpriteLibrary::Find(std::string_view name) {
    std::string key(name);
    // This map needs a real string as its key, while reported_, with its std::less<>, can be
    // searched by the view itself.
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    auto sprite = Load(name);
    if (sprite) sprites_.emplace(std::move(key), sprite);
    return sprite;
}

std::shared_ptr<const Sprite> SpriteLibrary::Get(std::string_view name) {
    if (auto sprite = Find(name)) return sprite;
    if (reported_.find(name) == reported_.end()) {
        reported_.emplace(name);
        Log::Warning("Sprite not found: " + std::string(name));
    }
    return Placeholder();
}

std::shared_ptr<const Sprite> SpriteLibrary::Placeholder() {
    // Built on the first call and kept outside the maps, so Clear doesn't touch it and every
    // missing name shares this one sprite.
    static const std::shared_ptr<const Sprite> placeholder = [] {
        constexpr int kSide = 32;
        PixelBuffer pixels = PixelBuffer::Checker(kSide, kSide);
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "<missing>";
        sprite->texture = Texture::Make(std::move(pixels), sprite->name);
        sprite->placeholder = true;
        return sprite;
    }();
    return placeholder;
}

void SpriteLibrary::Clear() {
    folders_.clear();
    sprites_.clear();
    reported_.clear();
}

}  // namespace engine
