#pragma once
// Reading a whole file that may turn out to be anything: missing, a directory, a device, larger
// than the caller will hold, or shorter than its size said. Never throws; every refusal says why.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// The bytes of the regular file at `path`, at most `maxBytes` of them. False with the reason in
// `why` ("no file …", "… is a directory", "… is larger than N bytes", "cannot read …").
bool ReadWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes, std::string& bytes,
                   std::string& why);

}  // namespace engine
