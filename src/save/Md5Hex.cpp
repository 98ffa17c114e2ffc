/*
 * Hashes the bytes with the engine's MD5 and returns the digest as text.
 */
#include "src/save/Md5Hex.h"

#include "engine/platform/Digest.h"

namespace ZemraGame {

std::string Md5Hex::Of(std::string_view bytes) {
    return engine::Digest::Hex(engine::Digest::Md5(bytes), true);
}

}  // namespace ZemraGame
