/*
 * Writes the bytes to a temporary beside the target, flushes it and renames it over the target,
 * stopping at the first step that fails. Each failure goes through one lambda that fills in the
 * reason and removes the temporary.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    auto fail = [&](const char* step) {
        if (error) *error = std::string(step) + " " + temp.string() + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    };
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create");
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A signal may interrupt a write before any byte is taken; the same range is then tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return fail("cannot write");
        }
        // A write may accept fewer bytes than asked, so the next one continues from here.
        written += static_cast<size_t>(n);
    }
    // The flush comes before the rename, so the new name never refers to contents that are still
    // unwritten.
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("cannot flush");
    }
    if (::close(fd) != 0) return fail("cannot close");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot rename");
    return true;
}

}  // namespace engine
