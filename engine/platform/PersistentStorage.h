#pragma once
// When written files become durable. On the desktop a file is durable once written, flushed and
// renamed. In the browser the data folder lives in memory over IndexedDB and reaches it only when
// committed: each flush (fsync) there asks for a commit, and the engine commits at the end of the
// frame it happened in, right after the pause and quit notices (which save), and when the page is
// hidden, after which no frame may come.
#include <functional>

namespace engine {

class PersistentStorage {
public:
    // How a commit is carried out: the platform's own (nothing on the desktop, FS.syncfs in the
    // browser) unless replaced; an empty function restores the platform's.
    using Committer = std::function<void()>;
    static void SetCommitter(Committer committer);

    // Asks for a commit at the next point that makes one.
    static void RequestCommit();
    static bool commitRequested();
    // Commits when one was asked for since the last; returns whether it did.
    static bool CommitIfRequested();
    // Commits made since start-up.
    static long commits();
};

namespace detail {
// The platform's committer (PlatformStorage.cpp, or its browser counterpart).
PersistentStorage::Committer PlatformCommitter();
}  // namespace detail

}  // namespace engine
