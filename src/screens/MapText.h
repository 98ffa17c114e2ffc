#pragma once
// Localized texts of the level map and the level info window.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace ZemraGame {

class MapText {
public:
    // Text `id` in the player's language with its font, every "{0}" replaced by `arg` when given;
    // the id itself without a game manager.
    static void Set(engine::Text* text, int32_t id, const std::optional<std::string>& arg = std::nullopt);
};

}  // namespace ZemraGame
