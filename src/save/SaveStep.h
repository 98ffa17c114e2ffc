#pragma once
// The points of a save file write, in order. A hook seeing them can stop the write at any point
// (tests play a crash there).
#include <functional>

namespace ZemraGame {

enum class SaveStep {
    TempOpened = 0,       // the temporary file exists and is empty
    TempHalfWritten = 1,  // half of the bytes are in it
    TempWritten = 2,      // all bytes written, not yet flushed
    TempSynced = 3,       // flushed to the disk and closed
    TempReadBack = 4,     // read back for the check
    DigestsCompared = 5,  // the check passed; the real file is still the old one
    Replaced = 6,         // renamed over the real file
    FolderSynced = 7,     // the rename itself is on the disk
};

using SaveStepHook = std::function<void(SaveStep)>;

}  // namespace ZemraGame
