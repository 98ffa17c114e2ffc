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
constexpr int kMaxSide = 8192;
// A picture file larger than this is no sprite of ours.
constexpr std::uint64_t kMaxPngFileBytes = 64ull * 1024 * 1024;
}  // namespace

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

bool PixelBuffer::PngSize(std::span<const uint8_t> bytes, int& width, int& height) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
    int w = 0, h = 0, channels = 0;
    // Content is untrusted: refuse absurd sizes before decoding allocates for them.
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) == 0 ||
        w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
        return false;
    width = w;
    height = h;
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
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, width_, height_, 4, pixels_.data(), width_ * 4) == 0) {
        if (error) *error = "the picture could not be encoded";
        return false;
    }
    return WriteFileAtomically(path, png, error);
}

}  // namespace engine
