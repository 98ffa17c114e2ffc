/*
 * Hands the bytes to the platform's digest and returns its hex text.
 */
#include "engine/content/Sha256.h"

#include "engine/platform/Digest.h"

namespace engine {

std::string Sha256Hex(std::string_view bytes) {
    return Digest::Hex(Digest::Sha256(bytes), false);
}

}  // namespace engine
