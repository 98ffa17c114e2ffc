/*
 * Checks an address and hands it to the desktop's opener, starting that program as a child process
 * without waiting for it. OpenURL rewrites a store address, runs IsOpenableURL and, when headless,
 * stops at a log line; after that an installed launcher gets the argument list, or else the
 * browser page or Spawn does, depending on the build. One process-wide AppState holds the launcher
 * and the running children behind a mutex, while its two flags are atomics used without it. Spawn
 * also collects children that have ended, so that cleanup happens as new ones start.
 */
#include "engine/platform/Application.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <mutex>

#include "engine/platform/Log.h"

extern char** environ;

#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(void, zr_open_in_new_tab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
// clang-format on
#endif

namespace engine {
namespace {

constexpr size_t kMaxUrlLength = 8192;

struct AppState {
    std::mutex mutex;
    Application::Launcher launcher;
    std::vector<pid_t> children;  // started and not yet reaped
    std::atomic<bool> keepAwake{false};
    std::atomic<bool> headless{false};
};

AppState& State() {
    static AppState s;
    return s;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The address as it may appear in a log line: control bytes escaped, length capped.
std::string Printable(std::string_view url) {
    std::string out;
    for (unsigned char c : url.substr(0, 200)) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            // High half first, then low: a line feed (0x0A) gives digits 0 and A, so the log shows
            // \x0A and stays on one line.
            static const char* hex = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (url.size() > 200) out += "...";
    return out;
}

// Children that have ended are collected so they do not linger as zombies.
void ReapEnded(std::vector<pid_t>& children) {
    // With WNOHANG, waitpid returns 0 only while the child still runs. Its pid (just collected)
    // and -1 (nothing to wait for) both drop the entry, so a number the system may reuse is not
    // waited on again.
    std::erase_if(children, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool Application::IsOpenableURL(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c >= 0x7f) return false;
        // strchr also matches the terminating zero, so this test relies on the line above having
        // turned a zero byte away.
        if (std::strchr("\"`\\<>^{}|", c) != nullptr) return false;
    }
    for (std::string_view scheme : {"http://", "https://"}) {
        if (!StartsWithNoCase(url, scheme)) continue;
        std::string_view rest = url.substr(scheme.size());
        return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
    }
    // 7 is the length of "mailto:", so the bare scheme is refused.
    return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

bool Application::OpenURL(std::string_view requested) {
    // The device's store scheme has no handler on a desktop: open the store's web page instead.
    static constexpr std::string_view kStore = "market://details?id=";
    // Declared outside the branch because `requested` becomes a view into it and is used until the
    // end of the function.
    std::string mapped;
    if (StartsWithNoCase(requested, kStore)) {
        mapped =
            "https://play.google.com/store/apps/details?id=" + std::string(requested.substr(kStore.size()));
        requested = mapped;
    }
    std::string_view url = requested;
    // Runs after the mapping, so a store id is held to the same character rules as the rest of an
    // address.
    if (!IsOpenableURL(url)) {
        Log::Warning("OpenURL refused: " + Printable(url));
        return false;
    }
    if (isHeadless()) {
        Log::Debug("OpenURL (headless, not opened): " + std::string(url));
        return true;
    }
    Launcher launcher;
    {
        // The launcher is copied under the lock and called after its release, so it may itself
        // call SetLauncher without deadlock.
        auto& s = State();
        std::lock_guard lock(s.mutex);
        launcher = s.launcher;
    }
    std::vector<std::string> argv{"xdg-open", std::string(url)};
    if (launcher) return launcher(argv);
#ifdef __EMSCRIPTEN__
    // No programs to start in a page: the browser opens the address in a new tab.
    zr_open_in_new_tab(argv[1].c_str());
    return true;
#else
    return Spawn(argv) > 0;
#endif
}

void Application::SetLauncher(Launcher launcher) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.launcher = std::move(launcher);
}

int Application::Spawn(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return -1;
    // Borrowed pointers into `argv`, which outlives the call. The list must end with a null
    // pointer, hence the extra slot.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The child starts with no blocked or ignored signals and no console input, whatever the game set.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    // Exec resets handled signals by itself but leaves ignored ones ignored, so these are put back
    // to default explicitly.
    for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGCHLD})
        sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    pid_t pid = -1;
    // The error comes back as the return value, not through errno.
    int error = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (error != 0) {
        Log::Warning(argv[0] + " could not be started: " + std::strerror(error));
        return -1;
    }
    auto& s = State();
    std::lock_guard lock(s.mutex);
    ReapEnded(s.children);
    s.children.push_back(pid);
    return pid;
}

void Application::SetKeepAwake(bool keepAwake) {
    State().keepAwake = keepAwake;
}
bool Application::keepAwake() {
    return State().keepAwake;
}

void Application::SetHeadless(bool headless) {
    State().headless = headless;
}
bool Application::isHeadless() {
    return State().headless;
}

}  // namespace engine
