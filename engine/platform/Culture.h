#pragma once
// The player's culture name ("ru-RU", "en-US"), from the locale environment or --culture.
#include <string>
#include <string_view>

namespace engine {

class Culture {
public:
    // --culture; wins over the environment while not empty.
    static void SetOverride(std::string_view name);
    // The override, else the first non-empty of LC_ALL, LC_MESSAGES, LANG, as a culture name.
    static std::string Name();
    // A locale name as a culture name: "ru_RU.UTF-8" -> "ru-RU", "pt_BR.utf8@x" -> "pt-BR";
    // "C", "POSIX", empty or malformed -> "en-US".
    static std::string FromLocale(std::string_view locale);
};

}  // namespace engine
