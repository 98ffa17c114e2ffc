/*
 * Owns the coroutine frames of started routines and decides when each continues. An entry is found
 * by id in entries_, while order_ fixes the tick order. Resume runs a routine to its next wait,
 * then passes it to Finish if it ended or to Kill if it was stopped meanwhile. A nested routine
 * has its own entry linked to its parent's, and its end wakes the parent. Since running a routine
 * can start or stop others, entries are looked up again by id after each resume.
 */
#include "engine/time/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Float frame times summed in double land a hair short of round figures.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

RoutineRunner& RoutineRunner::Instance() {
    static RoutineRunner runner;
    return runner;
}

std::uint64_t RoutineRunner::Add(Routine::Handle h, Component* owner, std::uint64_t parent) {
    std::uint64_t id = nextId_++;
    Entry e;
    e.handle = h;
    e.parent = parent;
    if (owner != nullptr) {
        e.hasOwner = true;
        e.owner = owner->weak_from_this();
        // The owner's epoch at the start is remembered; OwnerGone treats a later change as the end
        // of the routine, even if the component is still alive.
        e.epoch = owner->lifeEpoch();
    }
    // Awaitables receive only the coroutine handle, so the promise carries the id that leads back
    // to the entry.
    h.promise().id = id;
    entries_.emplace(id, std::move(e));
    order_.push_back(id);
    return id;
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    if (!routine) return {};
    if (owner != nullptr &&
        (!owner->IsAlive() || owner->gameObject() == nullptr || !owner->gameObject()->activeInHierarchy())) {
        Log::Warning("routine not started: its owner is inactive or destroyed");
        return {};
    }
    // Parent 0 marks a root routine. The first Resume may run it to its end, in which case the
    // returned handle is already not running.
    std::uint64_t id = Add(routine.Release(), owner, 0);
    Resume(id);
    return RoutineHandle(id);
}

bool RoutineRunner::StartChild(Routine::Handle parent, Routine::Handle child) {
    std::uint64_t parentId = parent.promise().id;
    auto pit = entries_.find(parentId);
    std::uint64_t id = nextId_++;
    Entry e;
    e.handle = child;
    e.parent = parentId;
    if (pit != entries_.end()) {
        // The child takes over its parent's owner and epoch, so both end under the same
        // conditions.
        e.hasOwner = pit->second.hasOwner;
        e.owner = pit->second.owner;
        e.epoch = pit->second.epoch;
    }
    child.promise().id = id;
    entries_.emplace(id, std::move(e));
    order_.push_back(id);
    auto& w = parent.promise().wait;
    // Must be set before the child runs: if the child ends at once, Finish looks for exactly this
    // wait and clears it.
    w.kind = detail::RoutineWait::Kind::Child;
    w.child = id;
    Resume(id);
    return entries_.count(id) != 0;
}

bool RoutineRunner::OwnerGone(const Entry& e) const {
    if (!e.hasOwner) return false;
    auto c = e.owner.lock();
    return !c || !c->IsAlive() || c->lifeEpoch() != e.epoch;
}

bool RoutineRunner::Ready(const Entry& e) const {
    using Kind = detail::RoutineWait::Kind;
    const auto& w = e.handle.promise().wait;
    switch (w.kind) {
        case Kind::None:
            return true;
        case Kind::Frame:
            return Time::frameCount() > w.frame;
        case Kind::ScaledUntil:
            // With a deadline of 2.5, a clock at 2.499995 already counts as there, which avoids
            // waiting one frame too many.
            return Time::time() + kTimeEpsilon >= w.until;
        case Kind::UnscaledUntil:
            return Time::unscaledTime() + kTimeEpsilon >= w.until;
        // Polling does not end this wait; Finish or Kill sets the kind to None when the child
        // goes.
        case Kind::Child:
            return false;
        case Kind::Until:
            return !w.predicate || w.predicate();
    }
    return true;
}

void RoutineRunner::Resume(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    Routine::Handle h = it->second.handle;
    // While this is set, Kill only marks the entry, Tick passes over it and Finish does not resume
    // it, so a coroutine is not re-entered or destroyed while it executes.
    it->second.running = true;
    // Cleared before the resume, because the next co_await writes its new condition during it.
    h.promise().wait = {};
    h.resume();
    // The map may have grown during the resume: look the entry up again.
    it = entries_.find(id);
    if (it == entries_.end()) return;
    it->second.running = false;
    if (it->second.killed)
        Kill(id);
    else if (h.done())
        Finish(id);
}

void RoutineRunner::Finish(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    // Read before the erase below invalidates the entry.
    std::uint64_t parent = it->second.parent;
    it->second.handle.destroy();
    entries_.erase(it);
    if (parent == 0) return;
    auto pit = entries_.find(parent);
    if (pit == entries_.end()) return;
    auto& w = pit->second.handle.promise().wait;
    // Only the child the parent is now waiting for may wake it.
    if (w.kind != detail::RoutineWait::Kind::Child || w.child != id) return;
    w.kind = detail::RoutineWait::Kind::None;
    // A child that ends while its parent is still starting it lets the parent go on at once;
    // otherwise the parent continues in the same frame, right after its child.
    if (!pit->second.running) Resume(parent);
}

void RoutineRunner::Kill(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    if (it->second.running) {
        it->second.killed = true;  // destroyed when its resume returns
        return;
    }
    // Stopping a routine takes down its whole subtree. A surviving parent is not resumed here,
    // unlike in Finish; its wait is cleared and Tick continues it when it next reaches it.
    std::uint64_t parent = it->second.parent;
    // Children first: their frames are owned by this routine's wait.
    std::vector<std::uint64_t> children;
    for (auto& [cid, e] : entries_)
        if (e.parent == id) children.push_back(cid);
    for (auto cid : children)
        Kill(cid);
    it = entries_.find(id);
    if (it == entries_.end()) return;
    it->second.handle.destroy();
    entries_.erase(it);
    // A stopped child releases a parent that is still alive.
    auto pit = entries_.find(parent);
    if (pit != entries_.end()) {
        auto& w = pit->second.handle.promise().wait;
        if (w.kind == detail::RoutineWait::Kind::Child && w.child == id)
            w.kind = detail::RoutineWait::Kind::None;
    }
}

void RoutineRunner::Tick() {
    // Works on a copy: routines started during this pass are appended to order_ and get their
    // first tick in the next one.
    std::vector<std::uint64_t> ids = order_;
    for (auto id : ids) {
        auto it = entries_.find(id);
        if (it == entries_.end() || it->second.running) continue;
        // Checked before Ready, so a predicate is not called once its owner is gone.
        if (OwnerGone(it->second)) {
            Kill(id);
            continue;
        }
        if (Ready(it->second)) Resume(id);
    }
    // Finish and Kill leave their ids in order_; they are swept out here, after the pass.
    order_.erase(
        std::remove_if(order_.begin(), order_.end(), [this](auto id) { return !entries_.count(id); }),
        order_.end());
}

void RoutineRunner::Stop(std::uint64_t id) {
    Kill(id);
}

void RoutineRunner::StopAll(const Component* owner) {
    // Ids are gathered first, as Kill erases from the map being walked. An id already removed
    // along with its parent is ignored by Kill.
    std::vector<std::uint64_t> victims;
    for (auto& [id, e] : entries_) {
        // Skips ownerless routines, which a null owner would otherwise match.
        if (!e.hasOwner) continue;
        auto c = e.owner.lock();
        if (c.get() == owner) victims.push_back(id);
    }
    for (auto id : victims)
        Kill(id);
}

bool RoutineRunner::IsRunning(std::uint64_t id) const {
    return entries_.count(id) != 0;
}

void RoutineRunner::Clear() {
    // Roots are enough here, as Kill descends to their children.
    std::vector<std::uint64_t> ids;
    for (auto& [id, e] : entries_)
        if (e.parent == 0) ids.push_back(id);
    for (auto id : ids)
        Kill(id);
    for (auto& [id, e] : entries_)
        e.handle.destroy();
    // nextId_ is not reset, so old handles cannot come to refer to new routines.
    entries_.clear();
    order_.clear();
}

}  // namespace engine
