#pragma once
// The browser build's digests, from libmd (no OpenSSL there); built natively too, so a test can
// hold it to the desktop's answers.
#include <string_view>

#include "engine/platform/Digest.h"

namespace engine {

class LibmdDigest {
public:
    static Md5Digest Md5(std::string_view bytes);
    static Sha256Digest Sha256(std::string_view bytes);
};

}  // namespace engine
