/*
 * Forwards hashing to the one backend picked at build time and turns digest bytes into text.
 */
#include "engine/platform/Digest.h"

#if ZR_DIGEST_LIBMD
#include "engine/platform/digest/LibmdDigest.h"
#else
#include "engine/platform/digest/OpenSslDigest.h"
#endif

namespace engine {

#if ZR_DIGEST_LIBMD
using Backend = LibmdDigest;
#else
using Backend = OpenSslDigest;
#endif

Md5Digest Digest::Md5(std::string_view bytes) {
    return Backend::Md5(bytes);
}

Sha256Digest Digest::Sha256(std::string_view bytes) {
    return Backend::Sha256(bytes);
}

std::string Digest::HexOf(const std::uint8_t* bytes, std::size_t size, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // High half before low half, so leading zeros stay: 0x0A becomes "0a" and 0xAF becomes
        // "af".
        hex.push_back(digits[bytes[i] >> 4]);
        hex.push_back(digits[bytes[i] & 0x0F]);
    }
    return hex;
}

}  // namespace engine
