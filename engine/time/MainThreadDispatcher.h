#pragma once
// Worker threads (HTTP, file loads) hand their results to the main thread through this queue;
// the frame loop drains it once per frame, before Update.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadDispatcher {
public:
    static MainThreadDispatcher& Instance();

    // Thread-safe.
    void Post(std::function<void()> action);
    // Main thread: runs everything posted so far, in order. Actions posted meanwhile wait for the next call.
    void Drain();
    size_t pending() const;

private:
    MainThreadDispatcher() = default;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
