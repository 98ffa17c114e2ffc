#pragma once
// SHA-256 of a byte string as lower-case hex (OpenSSL).
#include <string>
#include <string_view>

namespace engine {

std::string Sha256Hex(std::string_view bytes);

}  // namespace engine
