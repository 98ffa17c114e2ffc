/*
 * Hashes the bytes with OpenSSL's one-shot digest call and spells out the result in hexadecimal,
 * throwing when the digest cannot be computed.
 */
#include "src/save/Md5Hex.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace ZemraGame {

std::string Md5Hex::Of(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 digest unavailable");
    }
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3F becomes "3" and then "F".
        hex.push_back(kDigits[digest[i] >> 4]);
        hex.push_back(kDigits[digest[i] & 0x0F]);
    }
    return hex;
}

}  // namespace ZemraGame
