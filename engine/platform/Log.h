#pragma once
// The engine log: three levels, one on/off switch, written to stderr and to a log file.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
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
    // Written to stderr, the log file and every receiver even while the switch is off: for the few
    // failures the player must learn of whatever the remote configuration says (lost progress).
    static void Alert(LogLevel level, std::string_view message);

    // The single switch the remote configuration flips; sinks see nothing while it is off.
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Lines below this level are not written to stderr (the file and sinks still get them).
    static void SetConsoleLevel(LogLevel level);
    // Appends every line to this file from now on; an empty path closes it.
    static void SetFile(const std::filesystem::path& path);
    static void SetConsole(bool on);

    // Extra receivers (the on-screen console). Called on the thread that writes the line, so a
    // sink must be thread-safe. Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    // A receiver that records lines even while the switch is off: the switch silences what the
    // player's device prints, not what a test may check the game said. Removed by RemoveSink.
    static int AddTap(Sink sink);
    static void RemoveSink(int id);
};

// The last lines of the log, for an on-screen console. Lines may come from any thread; the
// main thread reads copies, and `revision()` tells it when there is something new to draw.
class LogTail {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    // Keeps at most `capacity` lines, each cut to `maxChars` bytes.
    explicit LogTail(size_t capacity = 20, size_t maxChars = 200);
    ~LogTail();
    LogTail(const LogTail&) = delete;
    LogTail& operator=(const LogTail&) = delete;

    std::vector<Line> Lines() const;
    // Bumped by every line taken in.
    std::uint64_t revision() const;

private:
    // Shared with the sink, so a line written on a worker while this is being destroyed still
    // lands in live memory.
    struct Buffer {
        mutable std::mutex mutex;
        std::deque<Line> lines;
        std::uint64_t revision = 0;
        size_t capacity;
        size_t maxChars;
    };
    std::shared_ptr<Buffer> buffer_;
    int id_ = -1;
};

// Collects log lines while it lives, the switch notwithstanding; tests use it to check the
// literal lines. Main thread only.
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
