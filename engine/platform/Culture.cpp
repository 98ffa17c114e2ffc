#include "engine/platform/Culture.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

constexpr const char* kDefault = "en-US";
// Real names are a dozen characters; a longer value is not a locale.
constexpr size_t kMaxLength = 64;

struct CultureState {
    std::mutex mutex;
    std::string override;
};

CultureState& State() {
    static CultureState s;
    return s;
}

bool IsAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string Culture::FromLocale(std::string_view locale) {
    // Encoding and modifier say nothing about the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale.size() > kMaxLength || locale == "C" || locale == "POSIX") return kDefault;

    std::string name;
    size_t part = 0;  // index of the '-'-separated part being written
    for (char c : locale) {
        if (c == '_' || c == '-') {
            if (name.empty() || name.back() == '-') return kDefault;
            name += '-';
            ++part;
        } else if (part == 0 ? IsAlpha(c) : IsAlnum(c)) {
            name += c;
        } else {
            return kDefault;
        }
    }
    if (name.back() == '-') return kDefault;

    // Language in lower case, a two-letter region in upper case, as culture names are written.
    size_t dash = name.find('-');
    for (size_t i = 0; i < std::min(dash, name.size()); ++i)
        name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    if (dash != std::string::npos) {
        size_t end = name.find('-', dash + 1);
        if (end == std::string::npos) end = name.size();
        if (end - dash - 1 == 2)
            for (size_t i = dash + 1; i < end; ++i)
                name[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
    }
    return name;
}

void Culture::SetOverride(std::string_view name) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.override = std::string(name);
}

std::string Culture::Name() {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.override.empty()) return FromLocale(s.override);
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return FromLocale(value);
    }
    return kDefault;
}

}  // namespace engine
