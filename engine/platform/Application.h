#pragma once
// What the game asks of the platform beyond files and settings: opening an address in the
// desktop's browser or mail program, keeping the screen awake, and whether there is a screen.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Application {
public:
    // Starts a program from its argument list; returns whether it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // Hands an http, https or mailto address to xdg-open; a store address (market://details?id=…)
    // opens the store's web page; anything else is logged and refused.
    // Headless runs log the address instead of opening it. Returns whether it was handed on.
    static bool OpenURL(std::string_view url);
    // Whether OpenURL would accept the address: one of the three schemes, printable ASCII only,
    // and none of the characters an address must not carry unescaped (spaces, " \ ` < > ^ { } |).
    static bool IsOpenableURL(std::string_view url);
    // Replaces how OpenURL starts the opener (tests); an empty launcher restores Spawn.
    static void SetLauncher(Launcher launcher);
    // Runs argv[0], looked up in PATH, with exactly these arguments — no shell in between — and
    // does not wait for it. Returns the child's process id, or -1 (logged) when it could not start.
    static int Spawn(const std::vector<std::string>& argv);

    // Stored here; the window layer keeps the screen saver off while it is set.
    static void SetKeepAwake(bool keepAwake);
    static bool keepAwake();

    // Set at start-up by --headless: no window, no sound device, no browser.
    static void SetHeadless(bool headless);
    static bool isHeadless();
};

}  // namespace engine
