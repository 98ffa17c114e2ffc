// The browser's data folder: IndexedDB under the in-memory file system (PersistentStorage.js
// mounts it before main and asks for a commit on every flush under it).
#include <emscripten/emscripten.h>

#include "engine/platform/PersistentStorage.h"

// clang-format off
EM_JS(void, zr_storage_commit, (), { Module["zrCommitStorage"](); });
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void zr_storage_request_commit() {
    engine::PersistentStorage::RequestCommit();
}

namespace engine::detail {

PersistentStorage::Committer PlatformCommitter() {
    return [] { zr_storage_commit(); };
}

}  // namespace engine::detail
