/*
 * Hashes a whole byte range in one call through libmd's init, update and final steps, with a fresh
 * context each time.
 */
#include "engine/platform/digest/LibmdDigest.h"

#include <md5.h>
#include <sha2.h>

namespace engine {

namespace {

const std::uint8_t* BytesOf(std::string_view bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

}  // namespace

Md5Digest LibmdDigest::Md5(std::string_view bytes) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, BytesOf(bytes), bytes.size());
    Md5Digest out{};
    // Writes 16 bytes through the bare pointer, so Md5Digest must be at least that long.
    MD5Final(out.data(), &context);
    return out;
}

Sha256Digest LibmdDigest::Sha256(std::string_view bytes) {
    SHA2_CTX context;
    SHA256Init(&context);
    SHA256Update(&context, BytesOf(bytes), bytes.size());
    Sha256Digest out{};
    SHA256Final(out.data(), &context);
    return out;
}

}  // namespace engine
