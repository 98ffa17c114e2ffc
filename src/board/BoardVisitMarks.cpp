#include "src/board/BoardVisitMarks.h"

#include <algorithm>

namespace ZemraGame::Games {

void BoardVisitMarks::Begin(size_t cellCount) {
    if (stamps_.size() < cellCount) stamps_.resize(cellCount, 0);
    if (++epoch_ == 0) {
        // After 2^32 rounds an old stamp could look current again.
        std::fill(stamps_.begin(), stamps_.end(), 0);
        epoch_ = 1;
    }
}

}  // namespace ZemraGame::Games
