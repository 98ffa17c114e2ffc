#pragma once
// Keeps the started routines and resumes those whose wait is over, once per frame.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class RoutineRunner {
public:
    static RoutineRunner& Instance();

    RoutineHandle Start(Component* owner, Routine routine);
    // Resumes every routine whose wait is over; called by the frame loop after Update.
    void Tick();
    void Stop(std::uint64_t id);
    void StopAll(const Component* owner);
    bool IsRunning(std::uint64_t id) const;
    size_t count() const { return entries_.size(); }
    // Ends every routine (tests, shutdown).
    void Clear();

    // Used by `co_await child`: starts the child under the parent's owner; false when it already ended.
    bool StartChild(Routine::Handle parent, Routine::Handle child);

private:
    struct Entry {
        Routine::Handle handle;
        std::weak_ptr<Component> owner;
        bool hasOwner = false;
        unsigned epoch = 0;
        std::uint64_t parent = 0;
        bool running = false;
        bool killed = false;
    };

    RoutineRunner() = default;
    std::uint64_t Add(Routine::Handle h, Component* owner, std::uint64_t parent);
    bool OwnerGone(const Entry& e) const;
    bool Ready(const Entry& e) const;
    // Resumes and cleans up; returns false when the entry was removed.
    void Resume(std::uint64_t id);
    void Finish(std::uint64_t id);
    void Kill(std::uint64_t id);

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<std::uint64_t> order_;  // start order; ticking follows it
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
