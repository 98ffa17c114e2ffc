/*
 * Checks a path's kind and size before opening it, then reads it in one go. Each refusal leaves
 * the buffer empty and fills in the reason.
 */
#include "engine/platform/WholeFile.h"

#include <exception>
#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

bool ReadWholeFile(const fs::path& path, std::uint64_t maxBytes, std::string& bytes, std::string& why) {
    bytes.clear();
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (!fs::exists(status)) {
        why = "no file " + path.string();
        return false;
    }
    // A directory opens as a stream on Linux and then throws on the first read.
    if (fs::is_directory(status)) {
        why = path.string() + " is a directory";
        return false;
    }
    // Sockets, pipes and devices end here, as their size says nothing about what a read would
    // yield.
    if (!fs::is_regular_file(status)) {
        why = path.string() + " is not a regular file";
        return false;
    }
    const auto size = fs::file_size(path, ec);
    if (ec) {
        why = "cannot read " + path.string() + ": " + ec.message();
        return false;
    }
    // Checked before the buffer is sized, so an oversized file costs no memory; a file of exactly
    // maxBytes passes.
    if (size > maxBytes) {
        why = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            why = "cannot open " + path.string();
            return false;
        }
        bytes.resize(static_cast<size_t>(size));
        // A short read sets the fail and end flags but not bad: if 60 of 100 bytes arrive, those
        // 60 are returned as success.
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // The file may have shrunk since its size was read: keep what arrived.
        bytes.resize(static_cast<size_t>(in.gcount()));
        if (in.bad()) {
            why = "cannot read " + path.string();
            bytes.clear();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        why = "cannot read " + path.string() + ": " + e.what();
        bytes.clear();
        return false;
    }
}

}  // namespace engine
