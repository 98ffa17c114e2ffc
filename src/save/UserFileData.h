#pragma once
// The game's persistent key-value store: an insertion-ordered map of texts mirrored into
// "userdatar.dat" in the data folder, with the engine's preferences as a read fallback for keys
// the file does not hold. One lazily created instance for the process.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/save/OrderedStringMap.h"
#include "src/save/SaveFileIO.h"
#include "src/save/SaveStep.h"

namespace ZemraGame {

class UserFileData {
public:
    static constexpr std::string_view kFileName = "userdatar.dat";
    static constexpr std::string_view kTempFileName = "userdataTmpr.dat";

    // Creates the store and loads the file on first use.
    static UserFileData& GetInstance();
    // Deletes "userdatar.dat" (the temporary file stays) and ends the instance; the next
    // GetInstance() starts from what is left on disk.
    static void DeleteFile();
    // Ends the instance without touching any file, so the next GetInstance() loads again (tests).
    static void ResetInstance();

    // The stored value, even an empty one; else the preferences text, which is then stored.
    std::string GetStringForKey(std::string_view key, std::string_view defValue);
    // The stored value when it parses; else the preferences value (with default 0 when a stored
    // value did not parse), which is stored if the key is absent.
    int GetIntForKey(std::string_view key, int defValue);
    float GetFloatForKey(std::string_view key, float defValue);
    // "True"/"False" in any case; the preferences hold booleans as 1 or 0.
    bool GetBoolForKey(std::string_view key, bool defValue);

    // A none value is ignored; the preferences are not touched.
    void SetStringForKey(std::string_view key, std::optional<std::string_view> value);
    // These write the preferences too.
    void SetIntForKey(std::string_view key, int value);
    void SetFloatForKey(std::string_view key, float value);
    void SetBoolForKey(std::string_view key, bool value);
    void DeleteForKey(std::string_view key);

    // Every key but "start", in file order; each is logged.
    std::vector<std::string> GetAllKey();

    // Writes a snapshot of the map through the temporary file: written, flushed, read back and
    // compared, then renamed over the real file. True when the real file now holds the snapshot;
    // false (old file untouched) when there was nothing to write or the read-back differed.
    // File errors are thrown as std::system_error.
    bool SaveFile();

    // Moves the save file aside because its content cannot be used, so the next save does not
    // destroy it; logs where it went. False when there was no file or it could not be moved.
    bool KeepFileAside(std::string_view problem);
    // Copies the save file aside because only part of its content could be used; the file stays,
    // so a run that ends before the next save still loads that part.
    bool KeepFileCopyAside(std::string_view problem);

    // Called after each step of a write (tests stop writes there).
    void SetSaveStepHook(SaveStepHook hook);
    // Asked before each system call of a write (tests stand in a full disk or a read-only folder).
    void SetWriteFaultHook(SaveFaultHook hook);

    // Whether the map holds the key, without the preferences fallback.
    bool HasKey(std::string_view key);
    // Every key but "start", in file order, without logging them.
    std::vector<std::string> StoredKeys();

    const std::string& GetFilePath() const { return filePath; }
    const std::string& GetTempFilePath() const { return filePathTmp; }

private:
    UserFileData();
    void Load();
    // The file's text, or none when it is missing or empty; an unusable file is kept aside.
    // `repaired` tells whether broken UTF-8 had to be replaced.
    std::optional<std::string> LoadFileToString(const std::string& path, bool keepAsideIfUnusable,
                                                bool* repaired = nullptr);
    bool SaveFileData(const std::string& text);
    void StoreIfAbsent(std::string_view key, std::string value);
    bool KeepAsideLocked(std::string_view problem, SaveFileIO::AsideMode mode);

    OrderedStringMap _AllFileData;
    std::string filePath;
    std::string filePathTmp;
    std::mutex saveLock;
    SaveStepHook saveStepHook;
    SaveFaultHook writeFaultHook;
    static std::unique_ptr<UserFileData> _Instance;
};

}  // namespace ZemraGame
