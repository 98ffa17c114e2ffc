#pragma once
// Pictures by name, loaded once from "<folder>/<name>.png" and kept. A name that can't be found
// is logged once and drawn as a magenta/black checker so the gap shows on screen.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteLibrary {
public:
    // The one library the game's content and widgets share.
    static SpriteLibrary& Instance();

    // Folders searched in the order added.
    void AddSearchFolder(std::filesystem::path folder);
    // Makes a picture known by name (content loaded elsewhere, generated art); replaces any old one.
    void Register(std::string name, std::shared_ptr<const Sprite> sprite);
    void Register(std::string name, PixelBuffer pixels);

    // The picture, loading it on first use; null when there is none (nothing logged).
    std::shared_ptr<const Sprite> Find(std::string_view name);
    // The picture, or the placeholder with one warning per missing name.
    std::shared_ptr<const Sprite> Get(std::string_view name);

    static std::shared_ptr<const Sprite> Placeholder();
    // Forgets pictures, folders and which names were reported.
    void Clear();

private:
    std::shared_ptr<const Sprite> Load(std::string_view name) const;

    std::vector<std::filesystem::path> folders_;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
