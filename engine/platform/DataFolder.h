#pragma once
// The folder where the game keeps its progress, preferences, logs and downloaded content.
#include <filesystem>
#include <string>

namespace engine {

class DataFolder {
public:
    // Set at start-up from --data-dir; wins over the environment. An empty path removes it.
    static void SetOverride(const std::filesystem::path& folder);
    // The override, else $XDG_DATA_HOME/ZududaRirazev, else $HOME/.local/share/ZududaRirazev
    // (in the browser: /persistent/ZududaRirazev, kept in IndexedDB).
    // Resolved and created on first use.
    static std::filesystem::path path();
    static std::string persistentDataPath() { return path().string(); }
    // Forgets the override and the resolved folder (tests).
    static void Reset();
};

}  // namespace engine
