#pragma once
// SHA-256 of a byte string as lower-case hex (the platform's digest).
#include <string>
#include <string_view>

namespace engine {

std::string Sha256Hex(std::string_view bytes);

}  // namespace engine
