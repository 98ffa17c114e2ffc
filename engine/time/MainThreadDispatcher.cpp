/*
 * Collects actions from any thread under a mutex and runs them on the thread that calls Drain.
 */
#include "engine/time/MainThreadDispatcher.h"

#include <exception>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    static MainThreadDispatcher dispatcher;
    return dispatcher;
}

void MainThreadDispatcher::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping the queue out lets actions run without the lock, so they can call Post
        // themselves without deadlocking.
        batch.swap(queue_);
    }
    for (auto& action : batch) {
        // Caught per action, so one that throws a std::exception does not stop those after it.
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread action failed: ") + e.what());
        }
    }
}

size_t MainThreadDispatcher::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
