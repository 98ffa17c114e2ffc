#pragma once
// An RGBA8 picture in memory, rows top to bottom, straight (not premultiplied) alpha.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, Rgba8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    Rgba8 At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Rgba8 c) { pixels_[Index(x, y)] = c; }
    void Fill(Rgba8 c);
    Rgba8* data() { return pixels_.data(); }
    const Rgba8* data() const { return pixels_.data(); }

    // Magenta and black cells of 8 pixels, what a missing or broken picture shows.
    static PixelBuffer Checker(int width, int height);
    // PNG from a file or from bytes in memory; nothing when unreadable.
    static std::optional<PixelBuffer> ReadPng(const std::filesystem::path& path);
    static std::optional<PixelBuffer> DecodePng(std::span<const uint8_t> bytes);
    // The size a PNG's header gives, within the sides DecodePng accepts; false when it has none.
    // Only the first kPngHeaderBytes are looked at.
    static constexpr size_t kPngHeaderBytes = 29;
    static bool PngSize(std::span<const uint8_t> bytes, int& width, int& height);
    // Writes through a temporary file renamed over `path`, so a reader never sees half a picture.
    bool WritePng(const std::filesystem::path& path, std::string* error = nullptr) const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + x; }
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace engine
