#pragma once
// Turns WAV (any format SDL reads) or Ogg Vorbis bytes into an AudioClip. Needs no sound
// device, so headless runs and tests decode exactly what a windowed run would play.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClipDecoder {
public:
    // Files are content from outside; anything larger is refused unread.
    static constexpr std::uintmax_t kMaxClipFileBytes = 64u * 1024u * 1024u;

    // The format is told by the bytes, not the file name. Null on failure, with the reason in
    // `error` when given.
    static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, std::string name,
                                             std::string* error = nullptr);
    static std::shared_ptr<AudioClip> DecodeFile(const std::filesystem::path& path, std::string name,
                                                 std::string* error = nullptr);
};

}  // namespace engine
