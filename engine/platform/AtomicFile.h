#pragma once
// Replacing a file so that a crash at any moment leaves either the old or the new contents:
// the bytes go to "<path>.tmp", are flushed to disk, and the temporary is renamed over `path`.
// A `path` that names a device or a pipe is written in place; a folder is refused. A replaced
// file asks the platform's storage for a commit (PersistentStorage).
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// False (with the reason in `error` when given) if any step fails; the temporary is removed.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

}  // namespace engine
