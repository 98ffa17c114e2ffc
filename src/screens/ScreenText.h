#pragma once
// Localized texts of the screens and windows.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace ZemraGame {

class ScreenText {
public:
    // Text `id` in the player's language with its font, every "{0}", "{1}" … replaced by the
    // arguments in order; the id itself without a game manager.
    static void Set(engine::Text* text, int32_t id, std::initializer_list<std::string_view> args = {});
    // `format` with every "{i}" replaced by argument i.
    static std::string Format(std::string format, std::initializer_list<std::string_view> args);
};

}  // namespace ZemraGame
