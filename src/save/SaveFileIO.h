#pragma once
// File steps of the save store, each either done or reported by an exception, so a write can be
// stopped between any two of them without touching the real file before the final rename.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "src/save/SaveStep.h"

namespace ZemraGame {

// The system calls of a write, for a test seam that fails one of them the way a full disk or a
// read-only folder would.
enum class SaveFileCall { Open, Write, Sync, Close, Rename };
// The errno the call is to fail with, or 0 to make the call for real.
using SaveFaultHook = std::function<int(SaveFileCall call, const std::filesystem::path& file)>;

class SaveFileIO {
public:
    // A save is a few kilobytes; a larger file is not one of ours and is treated as damaged
    // rather than read whole into memory.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;

    enum class ReadStatus { Missing, Read, Unusable };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string bytes;
        std::string problem;  // why it is unusable
    };
    // The whole file, if it is a regular file of at most kMaxFileBytes that can be read.
    static ReadResult Read(const std::filesystem::path& file);

    // Replaces the file's content with `bytes` and flushes it to the disk; throws std::system_error.
    static void WriteSynced(const std::filesystem::path& file, std::string_view bytes,
                            const SaveStepHook& step, const SaveFaultHook& fault = {});
    // Renames `from` over `to` in one step and makes the rename durable; throws std::system_error.
    static void ReplaceWith(const std::filesystem::path& from, const std::filesystem::path& to,
                            const SaveStepHook& step, const SaveFaultHook& fault = {});
    // Move: the content is of no use, the file leaves its place. Copy: the content was partly used,
    // so the file stays where it is in case no save follows.
    enum class AsideMode { Move, Copy };
    // Renames or copies the file to "<name>.damaged-<unix time>" (numbered when taken); the new
    // path, or none.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, AsideMode mode,
                                                          std::string& error);
};

}  // namespace ZemraGame
