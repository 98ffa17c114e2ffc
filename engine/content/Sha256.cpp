/*
 * Hashes a byte string with OpenSSL's one-shot digest call and writes each byte as two hex digits,
 * high half first, so 32 bytes give 64 characters; a failed call gives an empty string.
 */
#include "engine/content/Sha256.h"

#include <openssl/evp.h>

#include <array>

namespace engine {

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xf]);
    }
    return out;
}

}  // namespace engine
