/*
 * Brings the spellings of a key down to one form and tells which keys type text. Canonical tries a
 * single character first, then the alias table, then the function keys. TypedText expects a name
 * already in that form, since it compares with "Space" exactly.
 */
#include "engine/ui/KeyNames.h"

#include <array>
#include <cctype>

namespace engine::keys {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& ch : out)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

struct Alias {
    std::string_view spelled;
    std::string_view canonical;
};

constexpr std::array kNamed{
    Alias{"escape", "Escape"}, Alias{"esc", "Escape"},        Alias{"back", "Escape"},
    Alias{"return", "Return"}, Alias{"enter", "Return"},      Alias{"backspace", "Backspace"},
    Alias{"delete", "Delete"}, Alias{"tab", "Tab"},           Alias{"space", "Space"},
    Alias{"left", "Left"},     Alias{"right", "Right"},       Alias{"up", "Up"},
    Alias{"down", "Down"},     Alias{"home", "Home"},         Alias{"end", "End"},
    Alias{"pageup", "PageUp"}, Alias{"pagedown", "PageDown"},
};

}  // namespace

std::optional<std::string> Canonical(std::string_view name) {
    // A lone character never reaches the table or the function keys, so "F" gives "f". A blank or
    // control character gives none; the space key has to be spelled "space".
    if (name.size() == 1) {
        unsigned char ch = static_cast<unsigned char>(name[0]);
        if (std::isgraph(ch)) return std::string(1, static_cast<char>(std::tolower(ch)));
        return std::nullopt;
    }
    std::string lower = Lower(name);
    for (const auto& a : kNamed)
        if (lower == a.spelled) return std::string(a.canonical);
    // Function keys F1 … F12.
    if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f') {
        int n = 0;
        for (size_t i = 1; i < lower.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(lower[i]))) return std::nullopt;
            n = n * 10 + (lower[i] - '0');
        }
        // The zero test keeps one spelling per key: "f12" gives "F12", while "f01" also counts to
        // 1 but is refused.
        if (n >= 1 && n <= 12 && lower[1] != '0') return "F" + std::to_string(n);
    }
    return std::nullopt;
}

std::optional<std::string> TypedText(std::string_view canonicalName) {
    if (canonicalName == "Space") return std::string(" ");
    if (canonicalName.size() == 1 && std::isgraph(static_cast<unsigned char>(canonicalName[0])))
        return std::string(canonicalName);
    return std::nullopt;
}

}  // namespace engine::keys
