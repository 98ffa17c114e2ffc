#pragma once
// The key names input scripts and window events share. Named keys are capitalised
// ("Escape", "Return", "F1"); a printable character key is the character itself, lower case.
#include <optional>
#include <string>
#include <string_view>

namespace engine::keys {

inline constexpr std::string_view kEscape = "Escape";  // also the device's back key
inline constexpr std::string_view kReturn = "Return";
inline constexpr std::string_view kBackspace = "Backspace";

// The canonical spelling of `name` (any case; "back" and "esc" are Escape, "enter" is Return),
// or none when it names no key.
std::optional<std::string> Canonical(std::string_view name);

// The text a key types, for keys that stand for one printable character ("a", "7", "Space").
std::optional<std::string> TypedText(std::string_view canonicalName);

}  // namespace engine::keys
