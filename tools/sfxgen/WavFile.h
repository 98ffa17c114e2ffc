#pragma once
// Writes 16-bit mono PCM as a RIFF/WAVE file, little-endian on every host. The file is written
// under a temporary name and renamed, so an interrupted run never leaves half a clip behind.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sfxgen {

class WavFile {
public:
    // The complete file contents.
    static std::vector<uint8_t> Encode(int sampleRate, const std::vector<int16_t>& samples);
    // False (reason in `error`) when the file could not be written.
    static bool Write(const std::filesystem::path& path, int sampleRate, const std::vector<int16_t>& samples,
                      std::string& error);
};

}  // namespace sfxgen
