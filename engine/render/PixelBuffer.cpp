/*
 * Holds RGBA pixels and moves them to and from PNG files. Reading goes from ReadPng, which limits
 * the file size, to DecodePng, which has PngSize check the header before stb_image allocates
 * anything. Writing encodes the whole picture in memory and then replaces the file in one step.
 * Failed reads return no picture, while WritePng returns false and can give a reason.
 */
#include "engine/render/PixelBuffer.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/WholeFile.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <limits>
#include <system_error>

namespace engine {
namespace {
// At four bytes a pixel, the largest accepted picture takes 8192 x 8192 x 4 bytes, or 256 MiB.
constexpr int kMaxSide = 8192;
// A picture file larger than this is no sprite of ours.
constexpr std::uint64_t kMaxPngFileBytes = 64ull * 1024 * 1024;
}  // namespace

// A negative side becomes 0, giving an empty buffer. The sides are widened before multiplying so
// that the product cannot overflow int.
PixelBuffer::PixelBuffer(int width, int height, Rgba8 fill)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

void PixelBuffer::Fill(Rgba8 c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

PixelBuffer PixelBuffer::Checker(int width, int height) {
    constexpr int kCell = 8;
    PixelBuffer pixels(width, height);
    for (int y = 0; y < pixels.height_; ++y)
        for (int x = 0; x < pixels.width_; ++x)
            pixels.Set(x, y,
                       ((x / kCell + y / kCell) % 2 == 0) ? Rgba8{255, 0, 255, 255} : Rgba8{0, 0, 0, 255});
    return pixels;
}

// Width and height are written only on success.
bool PixelBuffer::PngSize(std::span<const uint8_t> bytes, int& width, int& height) {
    // The signature, then the IHDR chunk, which a PNG must open with: its size fields are all a
    // layout needs, and reading them asks for nothing past them (a decoder's own probe scans a
    // paletted file on to its first image data).
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The chunk's length, 13 in big-endian order, followed by its type.
    static constexpr uint8_t kIhdr[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (bytes.size() < kPngHeaderBytes || std::memcmp(bytes.data(), kSignature, 8) != 0 ||
        std::memcmp(bytes.data() + 8, kIhdr, 8) != 0)
        return false;
    auto be32 = [&](size_t at) {
        // PNG numbers are big-endian: bytes 0, 0, 1, 0 give 256. Widening each byte to unsigned
        // first keeps the top shift out of the sign bit.
        return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
               (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]};
    };
    const uint32_t w = be32(16), h = be32(20);
    const int depth = bytes[24], colour = bytes[25];
    auto depthFits = [&] {
        switch (colour) {
            case 0:
                return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;  // grey
            case 3:
                return depth == 1 || depth == 2 || depth == 4 || depth == 8;  // palette
            case 2:
            case 4:
            case 6:
                return depth == 8 || depth == 16;
            default:
                return false;
        }
    };
    // PNG defines only method 0 for compression and for filtering, and 0 or 1 for interlacing.
    const bool known = depthFits() && bytes[26] == 0 && bytes[27] == 0 && bytes[28] <= 1;
    constexpr uint32_t kMax = kMaxSide;
    // Content is untrusted: refuse absurd sizes before decoding allocates for them.
    if (!known || w == 0 || h == 0 || w > kMax || h > kMax) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::optional<PixelBuffer> PixelBuffer::DecodePng(std::span<const uint8_t> bytes) {
    int w = 0, h = 0, channels = 0;
    if (!PngSize(bytes, w, h)) return std::nullopt;
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (data == nullptr) return std::nullopt;
    PixelBuffer out(w, h);
    std::memcpy(out.pixels_.data(), data, out.pixels_.size() * sizeof(Rgba8));
    stbi_image_free(data);
    return out;
}

std::optional<PixelBuffer> PixelBuffer::ReadPng(const std::filesystem::path& path) {
    std::string text, why;
    if (!ReadWholeFile(path, kMaxPngFileBytes, text, why)) return std::nullopt;
    return DecodePng(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool PixelBuffer::WritePng(const std::filesystem::path& path, std::string* error) const {
    if (empty()) {
        if (error) *error = "no picture to write";
        return false;
    }
    std::string png;
    // The encoder may deliver its output in several pieces, so each is appended.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, width_, height_, 4, pixels_.data(), width_ * 4) == 0) {
        if (error) *error = "the picture could not be encoded";
        return false;
    }
    // Reached only with a complete encoding, so a failed one leaves an existing file as it was.
    return WriteFileAtomically(path, png, error);
}

}  // namespace engine
