/*
 * Carries out the disk side of saving with POSIX calls. A write takes two calls in order:
 * WriteSynced fills and flushes a separate file, then ReplaceWith renames it over the real one.
 * Step hooks run between the stages, and fault hooks can make a call fail with a chosen errno,
 * which then takes the same path as a real error. Reading and keeping a file aside report failure
 * in their results instead of through Fail.
 */
#include "src/save/SaveFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <system_error>

namespace ZemraGame {
namespace {

// Takes the cause from errno, so it must be called before anything else can change that value.
[[noreturn]] void Fail(const std::filesystem::path& file, const char* what) {
    throw std::system_error(errno, std::generic_category(), file.string() + ": " + what);
}

void Notify(const SaveStepHook& step, SaveStep at) {
    if (step) step(at);
}

// True when the seam says this call fails; errno then holds its error.
bool Injected(const SaveFaultHook& fault, SaveFileCall call, const std::filesystem::path& file) {
    if (!fault) return false;
    const int error = fault(call, file);
    if (error == 0) return false;
    errno = error;
    return true;
}

// Owns one descriptor and closes it on every way out, exceptions included. A negative value means
// the open failed and is left alone. Copying is barred because two owners would close the same
// number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting the error a deferred write may only show here.
    bool Close() {
        const int fd = fd_;
        // Cleared before closing so the destructor cannot close the number again, even when this
        // close fails; by then it could belong to another open file.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A write may accept fewer bytes than offered, so the rest is offered again: if 6 of 10 are taken,
// the next round offers 4. An interrupted call is retried, and empty input makes no call.
void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& file, const SaveFaultHook& fault) {
    while (!bytes.empty()) {
        const ssize_t n =
            Injected(fault, SaveFileCall::Write, file) ? -1 : ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(file, "write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace

SaveFileIO::ReadResult SaveFileIO::Read(const std::filesystem::path& file) {
    ReadResult result;
    // Non-blocking, so a pipe put in the file's place cannot stall the start-up.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Only a nonexistent file stays Missing; a denied permission, for instance, is Unusable
        // with the system's message.
        if (errno == ENOENT) return result;
        result.status = ReadStatus::Unusable;
        result.problem = std::generic_category().message(errno);
        return result;
    }
    Descriptor in(fd);
    // Set ahead of the checks so that each early return below reports Unusable; only a complete
    // read changes it.
    result.status = ReadStatus::Unusable;
    struct stat info {};
    // Asks about the open descriptor rather than the path, so the file checked is the file read.
    if (::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.problem = "not a regular file";
        return result;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) {
        result.problem = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return result;
    }
    // Read up to one byte past the bound, so a file that grows meanwhile is still refused.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t have = 0;
    for (;;) {
        // The spare byte lets an unchanged 100-byte file reach its end in a 101-byte buffer
        // without growing. A full buffer must grow before the next read, since a read into zero
        // bytes returns 0 and would pass for the end.
        if (have == bytes.size()) {
            if (bytes.size() > kMaxFileBytes) {
                result.problem = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
                return result;
            }
            bytes.resize(std::min<std::size_t>(bytes.size() * 2, kMaxFileBytes + 1));
        }
        const ssize_t n = ::read(in.get(), bytes.data() + have, bytes.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.problem = std::generic_category().message(errno);
            return result;
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    // Cuts off the unused zero bytes of the buffer.
    bytes.resize(have);
    result.status = ReadStatus::Read;
    result.bytes = std::move(bytes);
    return result;
}

// Opening truncates the file at once and a failure leaves it partly written, so pass a temporary
// path and not the real save.
void SaveFileIO::WriteSynced(const std::filesystem::path& file, std::string_view bytes,
                             const SaveStepHook& step, const SaveFaultHook& fault) {
    Descriptor out(Injected(fault, SaveFileCall::Open, file)
                       ? -1
                       : ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (out.get() < 0) Fail(file, "open");
    Notify(step, SaveStep::TempOpened);
    // Two parts give the hook a point where the file is incomplete; 5 bytes go out as 2, then 3.
    const std::size_t half = bytes.size() / 2;
    WriteAll(out.get(), bytes.substr(0, half), file, fault);
    Notify(step, SaveStep::TempHalfWritten);
    WriteAll(out.get(), bytes.substr(half), file, fault);
    Notify(step, SaveStep::TempWritten);
    // The data has to be on the disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    if (Injected(fault, SaveFileCall::Sync, file) || ::fsync(out.get()) != 0) Fail(file, "fsync");
    // A full disk may only show when the last buffers are handed over.
    const bool closeFails = Injected(fault, SaveFileCall::Close, file);
    // The real close still runs after an injected failure, so no descriptor leaks; it may
    // overwrite errno, hence the saved copy.
    const int injected = errno;
    const bool closed = out.Close();
    if (closeFails) errno = injected;
    if (closeFails || !closed) Fail(file, "close");
    Notify(step, SaveStep::TempSynced);
}

void SaveFileIO::ReplaceWith(const std::filesystem::path& from, const std::filesystem::path& to,
                             const SaveStepHook& step, const SaveFaultHook& fault) {
    // Both paths must be on the same file system, or rename fails. Until it succeeds the old file
    // is untouched.
    if (Injected(fault, SaveFileCall::Rename, to) || ::rename(from.c_str(), to.c_str()) != 0)
        Fail(to, "rename");
    Notify(step, SaveStep::Replaced);
    // Without this a power cut could bring back the old directory entry.
    std::filesystem::path folder = to.parent_path();
    // A bare file name has an empty parent path, which cannot be opened; it means the current
    // directory.
    if (folder.empty()) folder = ".";
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    Notify(step, SaveStep::FolderSynced);
}

std::optional<std::filesystem::path> SaveFileIO::KeepAside(const std::filesystem::path& file, AsideMode mode,
                                                           std::string& error) {
    const std::string base =
        file.string() + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::filesystem::path target = base;
    std::error_code ec;
    // Links are not followed, so even a dangling one counts as taken. The plain name is tried
    // first, then "-1" to "-999".
    for (int n = 1;
         std::filesystem::symlink_status(target, ec).type() != std::filesystem::file_type::not_found; ++n) {
        if (n >= 1000) {
            error = "no free name next to it";
            return std::nullopt;
        }
        target = base + "-" + std::to_string(n);
    }
    if (mode == AsideMode::Copy) {
        // Never over an existing file, should one appear meanwhile.
        if (!std::filesystem::copy_file(file, target, std::filesystem::copy_options::none, ec)) {
            error = ec.message();
            return std::nullopt;
        }
        return target;
    }
    // rename replaces an existing target silently, which is why a free name is sought first.
    if (::rename(file.c_str(), target.c_str()) != 0) {
        error = std::generic_category().message(errno);
        return std::nullopt;
    }
    return target;
}

}  // namespace ZemraGame
