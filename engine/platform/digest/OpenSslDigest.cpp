/*
 * Both digests run through one template that differs only in algorithm and result type, and throws
 * when OpenSSL fails.
 */
#include "engine/platform/digest/OpenSslDigest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

namespace {

template <class Out>
Out Run(std::string_view bytes, const EVP_MD* md, const char* name) {
    Out out{};
    unsigned int size = 0;
    // The size check catches a result type longer than the algorithm's output, which would
    // otherwise keep trailing zeros.
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &size, md, nullptr) != 1 || size != out.size())
        throw std::runtime_error(std::string(name) + " digest unavailable");
    return out;
}

}  // namespace

Md5Digest OpenSslDigest::Md5(std::string_view bytes) {
    return Run<Md5Digest>(bytes, EVP_md5(), "MD5");
}

Sha256Digest OpenSslDigest::Sha256(std::string_view bytes) {
    return Run<Sha256Digest>(bytes, EVP_sha256(), "SHA-256");
}

}  // namespace engine
