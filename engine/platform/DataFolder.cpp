/*
 * Works out the game's data folder once, creates it and hands out the remembered result. The first
 * path() call runs Resolve, which prefers the override and then a location fixed by the build or
 * taken from the environment. SetOverride and Reset drop the remembered path, so the next call
 * resolves again; environment changes alone go unnoticed after that first call. One mutex guards
 * both the override and the result.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kAppFolder = "ZududaRirazev";

struct FolderState {
    std::mutex mutex;
    std::filesystem::path override;
    std::optional<std::filesystem::path> resolved;
};

FolderState& State() {
    static FolderState s;
    return s;
}

// Only absolute values count: the XDG rules say a relative one is to be ignored.
[[maybe_unused]] std::optional<std::filesystem::path> AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

[[maybe_unused]] std::filesystem::path HomeFolder() {
    if (auto home = AbsoluteEnv("HOME")) return *home;
    // No HOME (a bare service environment): ask the user database.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may return -1 for "no fixed limit"; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a zero result with `found` left null, so both are checked.
    // `pw_dir` points into `buffer`, and the returned path copies it before the buffer goes away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    std::error_code ec;
    auto temp = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path("/tmp") : temp;
}

std::filesystem::path Resolve(const std::filesystem::path& override) {
    if (!override.empty()) {
        std::error_code ec;
        // Made absolute here so that a later change of working directory does not move the folder.
        // If that fails, the override is used as given.
        auto absolute = std::filesystem::absolute(override, ec);
        return ec ? override : absolute;
    }
#ifdef __EMSCRIPTEN__
    // The browser's IndexedDB is mounted here before main (web/PersistentStorage.js).
    return std::filesystem::path("/persistent") / kAppFolder;
#else
    if (auto xdg = AbsoluteEnv("XDG_DATA_HOME")) return *xdg / kAppFolder;
    return HomeFolder() / ".local" / "share" / kAppFolder;
#endif
}

}  // namespace

void DataFolder::SetOverride(const std::filesystem::path& folder) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.override = folder;
    s.resolved.reset();
}

std::filesystem::path DataFolder::path() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.resolved) {
        std::error_code ec;
        std::filesystem::path folder = Resolve(s.override);
        std::filesystem::create_directories(folder, ec);
        if (ec) Log::Warning("data folder " + folder.string() + " could not be created: " + ec.message());
        // Remembered even when creation failed: the warning appears once, and callers still get
        // the path.
        s.resolved = std::move(folder);
    }
    return *s.resolved;
}

void DataFolder::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.override.clear();
    s.resolved.reset();
}

}  // namespace engine
