/*
 * Builds a whole WAV file in memory, then hands it to the atomic writer in one piece. The header
 * carries sizes computed from the sample count before any byte is appended, so nothing has to be
 * patched afterwards.
 */
#include "tools/sfxgen/WavFile.h"
#include "engine/platform/AtomicFile.h"

#include <fstream>
#include <system_error>

namespace sfxgen {
namespace {

// Shifting picks bytes by value, lowest first, so host byte order plays no part: 0x01020304
// becomes 04 03 02 01.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> WavFile::Encode(int sampleRate, const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // This size leaves out the tag and itself, 8 of the 44 header bytes. Three samples give 6 data
    // bytes, 42 here and a 50-byte file.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate) * 2);  // bytes per second
    Put16(out, 2);                                      // bytes per frame
    Put16(out, 16);                                     // bits per sample
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : samples)
        Put16(out, static_cast<uint16_t>(s));
    return out;
}

bool WavFile::Write(const std::filesystem::path& path, int sampleRate, const std::vector<int16_t>& samples,
                    std::string& error) {
    const auto bytes = Encode(sampleRate, samples);
    // The view only borrows the bytes, so the vector must outlive the write.
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return engine::WriteFileAtomically(path, view, &error);
}

}  // namespace sfxgen
