#pragma once
// The command line of the game executable. Parsing never exits the process itself: the caller
// prints `error` and exits 2 when it is set.
#include <optional>
#include <string>
#include <string_view>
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
    int botGrants = 1;                // extra-shot grants the bot takes per level
    int botShotCap = 300;             // shots after which the bot gives a level up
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
    // An http:// or https:// address with a host and no control characters or spaces.
    static bool IsWebAddress(std::string_view url);

    static constexpr long kMaxBotGrants = 1000;
    static constexpr long kMaxBotShotCap = 100000;
};

}  // namespace ZemraGame
