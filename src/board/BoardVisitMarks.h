#pragma once
// Per-cell visited marks for the board walks. A new round forgets every earlier mark in
// constant time, so a walk costs only the cells it touches.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZemraGame::Games {

class BoardVisitMarks {
public:
    // Starts a new round over cells 0 .. cellCount - 1.
    void Begin(size_t cellCount);
    bool IsMarked(size_t cell) const { return stamps_[cell] == epoch_; }
    void Mark(size_t cell) { stamps_[cell] = epoch_; }
    // Marks the cell; true when it was not marked in this round yet.
    bool TryMark(size_t cell) {
        if (stamps_[cell] == epoch_) return false;
        stamps_[cell] = epoch_;
        return true;
    }

private:
    std::vector<uint32_t> stamps_;
    uint32_t epoch_ = 0;
};

}  // namespace ZemraGame::Games
