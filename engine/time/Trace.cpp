/*
 * Passes each event to the listeners and, while a file is open, appends it there as one line of
 * JSON. All calls share one state behind one mutex, which Event lets go while listeners run. A
 * failed write does not stop the trace: the first failure is logged and kept until Close reports
 * it or Open clears it.
 */
#include "engine/time/Trace.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct TraceState {
    std::mutex mutex;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};
    std::filesystem::path path;
    std::string failure;  // the first lost write since Open
    std::map<int, Trace::Listener> listeners;
    int nextListener = 1;
};

TraceState& State() {
    static TraceState state;
    return state;
}

}  // namespace

bool Trace::Open(const std::filesystem::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The reset also closes a file still open from an earlier Open.
    s.file.reset(std::fopen(path.c_str(), "wb"));
    s.path = path;
    s.failure.clear();
    if (!s.file) Log::Error("trace file cannot be written: " + path.string());
    return s.file != nullptr;
}

bool Trace::Close(std::string* error) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Released first, so the deleter cannot close the file a second time. With no file open, only
    // a kept failure makes Close return false.
    if (s.file && std::fclose(s.file.release()) != 0 && s.failure.empty())
        s.failure = "cannot write " + s.path.string() + ": " + std::strerror(errno);
    const bool ok = s.failure.empty();
    if (error) *error = s.failure;
    s.failure.clear();
    return ok;
}

bool Trace::enabled() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.file != nullptr;
}

int Trace::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const int id = s.nextListener++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Trace::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // An event already being delivered works from its own copy, so the listener may still be
    // called once more for it.
    s.listeners.erase(id);
}

void Trace::Event(std::string_view name, const nlohmann::json& fields) {
    auto& s = State();
    std::unique_lock lock(s.mutex);
    if (!s.listeners.empty()) {
        // Copied so a listener may add or remove listeners (or emit) without the lock held.
        auto listeners = s.listeners;
        lock.unlock();
        for (auto& [id, listener] : listeners)
            listener(name, fields);
        lock.lock();
    }
    // Checked only after the listeners, since the file may have been opened or closed while the
    // lock was free.
    if (!s.file) return;
    nlohmann::ordered_json line;
    line["frame"] = Time::frameCount();
    // Frame times add up in float steps; microseconds are all a reader needs.
    line["t"] = std::round(Time::time() * 1e6) / 1e6;
    line["event"] = name;
    // A field named frame, t or event replaces the fixed value but keeps its place in the line.
    if (fields.is_object())
        for (const auto& [key, value] : fields.items())
            line[key] = value;
    // Invalid UTF-8 becomes a replacement character; the default handler would throw.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // Flushed every line: a crash keeps every event written so far.
    if ((std::fwrite(text.data(), 1, text.size(), s.file.get()) != text.size() ||
         std::fflush(s.file.get()) != 0) &&
        s.failure.empty()) {
        s.failure = "cannot write " + s.path.string() + ": " + std::strerror(errno);
        const std::string message = "trace: " + s.failure;
        lock.unlock();
        Log::Error(message);
    }
}

}  // namespace engine
