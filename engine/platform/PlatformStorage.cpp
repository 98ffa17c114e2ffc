#include "engine/platform/PersistentStorage.h"

namespace engine::detail {

// A desktop file is durable once written, flushed and renamed: nothing is left to commit.
PersistentStorage::Committer PlatformCommitter() {
    return {};
}

}  // namespace engine::detail
