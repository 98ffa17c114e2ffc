#pragma once
// The engine log: three levels, one on/off switch, written to stderr and to a log file.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Warning = 1, Error = 2 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // The single switch the remote configuration flips; sinks see nothing while it is off.
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Lines below this level are not written to stderr (the file and sinks still get them).
    static void SetConsoleLevel(LogLevel level);
    // Appends every line to this file from now on; an empty path closes it.
    static void SetFile(const std::filesystem::path& path);
    static void SetConsole(bool on);

    // Extra receivers (tests, the on-screen console). Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects log lines while it lives; tests use it to check the literal lines.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    // Number of lines of the level that contain `needle`.
    int Count(LogLevel level, std::string_view needle) const;
    int Count(std::string_view needle) const;
    void Clear() { lines_.clear(); }

private:
    int id_ = -1;
    std::vector<Line> lines_;
};

}  // namespace engine
