/*
 * Writes a whole byte string to a path, choosing the way by what is already there. A regular file
 * or a missing path goes through a temporary neighbour that is written, flushed, closed and
 * renamed, in that order; other nodes except folders are written directly. Both ways share
 * WriteAll, and both report through errno, so it has to survive until the message is built.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/PersistentStorage.h"

namespace engine {

namespace {

// Loops because write may take only part of the data. An interrupted call is retried, and a zero
// return is turned into EIO so that the caller has a reason to report.
bool WriteAll(int fd, std::string_view bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

// A device or a pipe is written where it is: a rename would replace the node itself.
bool WriteInPlace(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    auto fail = [&](const char* step) {
        if (error) *error = std::string(step) + " " + path.string() + ": " + std::strerror(errno);
        return false;
    };
    // No O_CREAT: the node was found by stat, and if it has vanished since, this fails rather than
    // leaving a regular file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return fail("cannot open");
    if (!WriteAll(fd, bytes)) {
        // close may overwrite errno, so the write's own error is kept for the message.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return fail("cannot write");
    }
    if (::close(fd) != 0) return fail("cannot close");
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (!S_ISDIR(st.st_mode)) return WriteInPlace(path, bytes, error);
        if (error) *error = "cannot write " + path.string() + ": it is a folder";
        return false;
    }
    // Sits in the same folder as the target, which keeps the rename within one directory. O_TRUNC
    // below discards what an interrupted run may have left.
    std::filesystem::path temp = path;
    temp += ".tmp";
    auto fail = [&](const char* step) {
        if (error) *error = std::string(step) + " " + temp.string() + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    };
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create");
    if (!WriteAll(fd, bytes)) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return fail("cannot write");
    }
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("cannot flush");
    }
    if (::close(fd) != 0) return fail("cannot close");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot rename");
    // Reached only once the new file is in place.
    PersistentStorage::RequestCommit();
    return true;
}

}  // namespace engine
