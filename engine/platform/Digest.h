#pragma once
// MD5 and SHA-256 of a byte string. Desktop builds take them from OpenSSL's libcrypto; the
// browser build, which has no OpenSSL, from libmd. Both give the same bytes (tested natively).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using Md5Digest = std::array<std::uint8_t, 16>;
using Sha256Digest = std::array<std::uint8_t, 32>;

class Digest {
public:
    static Md5Digest Md5(std::string_view bytes);
    static Sha256Digest Sha256(std::string_view bytes);
    // The digest as hexadecimal digits, two a byte.
    template <std::size_t N>
    static std::string Hex(const std::array<std::uint8_t, N>& digest, bool upperCase) {
        return HexOf(digest.data(), N, upperCase);
    }

private:
    static std::string HexOf(const std::uint8_t* bytes, std::size_t size, bool upperCase);
};

}  // namespace engine
