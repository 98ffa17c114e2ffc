#pragma once
// The desktop digests, through OpenSSL's EVP interface.
#include <string_view>

#include "engine/platform/Digest.h"

namespace engine {

class OpenSslDigest {
public:
    static Md5Digest Md5(std::string_view bytes);
    static Sha256Digest Sha256(std::string_view bytes);
};

}  // namespace engine
