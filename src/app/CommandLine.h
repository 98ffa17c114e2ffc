#pragma once
// The command line of the game executable. Parsing never exits the process itself: the caller
// prints `error` and exits 2 when it is set.
#include <optional>
#include <string>
#include <vector>

namespace ZemraGame {

struct CommandLine {
    bool headless = false;
    std::string dataDir;
    std::optional<unsigned> seed;
    std::string culture;
    std::string scriptFile;
    std::optional<int> level;
    bool autoplay = false;
    std::optional<int> levels;
    std::string botExtra = "no";      // "yes" | "no"
    std::string botSkill = "expert";  // "expert" | "casual"
    std::string reportFile;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string screenshotFile;
    std::string traceFile;
    bool gallery = false;
    std::string contentUrl;
    std::string ads = "fill";  // fill | empty | interrupt | error
    std::optional<std::pair<int, int>> window;
    bool fullscreen = false;
    bool showVersion = false;
    bool showHelp = false;

    // Empty when the arguments parsed; otherwise one line naming the bad argument.
    std::string error;

    static CommandLine Parse(const std::vector<std::string>& args);
    static CommandLine Parse(int argc, char** argv);
    static std::string Usage();
};

}  // namespace ZemraGame
