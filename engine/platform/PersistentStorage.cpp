/*
 * Gathers commit requests in one shared flag, so several requests before a commit lead to a single
 * run of the committer.
 */
#include "engine/platform/PersistentStorage.h"

#include <atomic>

namespace engine {

namespace {

struct StorageState {
    PersistentStorage::Committer committer = detail::PlatformCommitter();
    std::atomic<bool> requested{false};
    long commits = 0;
};

StorageState& State() {
    static StorageState s;
    return s;
}

}  // namespace

void PersistentStorage::SetCommitter(Committer committer) {
    State().committer = committer ? std::move(committer) : detail::PlatformCommitter();
}

void PersistentStorage::RequestCommit() {
    State().requested.store(true);
}

bool PersistentStorage::commitRequested() {
    return State().requested.load();
}

bool PersistentStorage::CommitIfRequested() {
    StorageState& s = State();
    // The exchange clears the flag before the committer runs, so a request arriving during a
    // commit stays pending for the next call.
    if (!s.requested.exchange(false)) return false;
    ++s.commits;
    if (s.committer) s.committer();
    return true;
}

long PersistentStorage::commits() {
    return State().commits;
}

}  // namespace engine
