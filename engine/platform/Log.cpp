/*
 * Sends each log line to stderr, a file and registered receivers, all through WriteLine. Settings
 * and receivers live in one LogState behind a mutex; WriteLine prints under that lock but calls
 * the receivers after releasing it. The on/off switch and the console level filter the outputs,
 * while taps get lines regardless. LogTail and LogCapture are two such receivers, registered by
 * their constructors and removed by their destructors.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    bool console = true;
    LogLevel consoleLevel = LogLevel::Debug;
    std::ofstream file;
    std::map<int, Log::Sink> sinks;
    std::map<int, Log::Sink> taps;
    // Shared by sinks and taps, so an id is found in at most one of the two maps.
    int nextId = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

// At most `maxBytes` of `text`, never ending inside a UTF-8 sequence.
std::string_view Cut(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[end] is the first byte left out; while it is a continuation byte (10xxxxxx), the cut
    // would split a character. For "aé" (61 C3 A9) and a limit of 2, A9 moves the cut back to 1
    // and the result is "a".
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

void WriteLine(LogLevel level, std::string_view message, bool evenWhenOff) {
    auto& s = State();
    // Copies of the receivers, taken under the lock. One removed by another thread in the meantime
    // can therefore still be called for this line.
    std::vector<Log::Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        for (auto& [id, tap] : s.taps)
            sinks.push_back(tap);
        if (s.enabled || evenWhenOff) {
            if (s.console && level >= s.consoleLevel) {
                // The precision is needed because a string_view has no terminating zero.
                std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                             message.data());
            }
            if (s.file.is_open()) {
                s.file << '[' << LevelName(level) << "] " << message << '\n';
                // Flushed line by line so that the last lines before a crash have left the
                // stream's buffer.
                s.file.flush();
            }
            for (auto& [id, sink] : s.sinks)
                sinks.push_back(sink);
        }
    }
    // Outside the lock so a sink may log or remove itself.
    for (auto& sink : sinks)
        sink(level, message);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    WriteLine(level, message, false);
}

void Log::Alert(LogLevel level, std::string_view message) {
    WriteLine(level, message, true);
}

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

bool Log::Enabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

void Log::SetConsole(bool on) {
    std::lock_guard lock(State().mutex);
    State().console = on;
}

void Log::SetFile(const std::filesystem::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Opening a stream that is already open fails, so the old file is closed first.
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return;
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Existing contents are discarded. If the open fails, is_open() stays false and WriteLine
    // skips the file.
    s.file.open(path, std::ios::out | std::ios::trunc);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

int Log::AddTap(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.taps.emplace(id, std::move(sink));
    return id;
}

// Erasing an unknown id does nothing, so the caller need not say which kind of receiver it was.
void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
    s.taps.erase(id);
}

LogTail::LogTail(size_t capacity, size_t maxChars) : buffer_(std::make_shared<Buffer>()) {
    // The limits are set before AddSink, because another thread may log into the buffer as soon as
    // it is registered.
    buffer_->capacity = capacity;
    buffer_->maxChars = maxChars;
    id_ = Log::AddSink([buffer = buffer_](LogLevel level, std::string_view text) {
        std::lock_guard lock(buffer->mutex);
        // With no capacity nothing is stored and the revision stands still; this also keeps
        // pop_front off an empty deque.
        if (buffer->capacity == 0) return;
        if (buffer->lines.size() == buffer->capacity) buffer->lines.pop_front();
        buffer->lines.push_back({level, std::string(Cut(text, buffer->maxChars))});
        ++buffer->revision;
    });
}

LogTail::~LogTail() {
    Log::RemoveSink(id_);
}

std::vector<LogTail::Line> LogTail::Lines() const {
    std::lock_guard lock(buffer_->mutex);
    return {buffer_->lines.begin(), buffer_->lines.end()};
}

std::uint64_t LogTail::revision() const {
    std::lock_guard lock(buffer_->mutex);
    return buffer_->revision;
}

LogCapture::LogCapture() {
    // Captures `this`, which stays valid because the class cannot be copied and the destructor
    // removes the tap.
    id_ = Log::AddTap([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(id_);
}

// An empty `needle` is found in every text, so it counts all lines of the level.
int LogCapture::Count(LogLevel level, std::string_view needle) const {
    int n = 0;
    for (auto& line : lines_)
        if (line.level == level && line.text.find(needle) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(std::string_view needle) const {
    int n = 0;
    for (auto& line : lines_)
        if (line.text.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
