/*
 * Holds the save file in memory as an ordered map from key to text, with typed getters and setters
 * over it. Load fills the map when the single instance is built. Getters look there first, then
 * ask engine::Preferences and store the answer. Changes reach the save file only through SaveFile,
 * which serializes a copy of the map, and SaveFileData, which writes a temporary file, checks it
 * and renames it over the real one. saveLock guards the map, the hooks and the file work; a
 * function whose name ends in Locked expects its caller to hold it.
 */
#include "src/save/UserFileData.h"

#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/NumberText.h"
#include "engine/platform/Preferences.h"
#include "src/save/Md5Hex.h"
#include "src/save/SaveFileIO.h"
#include "src/save/SaveFileText.h"
#include "src/save/TextEncoding.h"

namespace ZemraGame {

// Owns the one instance. DeleteFile and ResetInstance destroy it, so a reference from GetInstance
// must not be kept across either call.
std::unique_ptr<UserFileData> UserFileData::_Instance;

namespace {

std::string_view Trim(std::string_view text) {
    // std::isspace is undefined for negative values other than EOF, and a byte outside ASCII can
    // be a negative char, hence the cast.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whole text after blanks are trimmed, with an optional sign.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // "+5" becomes "5", while "+-5" is left as it is so that it does not turn into a valid "-5".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    const auto [end, error] = engine::FromChars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: for "12abc" the end falls before the "a", so there is
    // no value.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    // Only the characters of the text are lowered, so `word` must be given in lower case. This
    // lets the "True" and "False" of BoolText read back.
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

// Shortest text that reads back as the same float.
std::string FloatText(float value) {
    return engine::NumberText::Shortest(value);
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

UserFileData& UserFileData::GetInstance() {
    if (!_Instance) _Instance.reset(new UserFileData());
    return *_Instance;
}

// Without an instance the path is composed as in the constructor, because building one would first
// load the file. Removing a file that does not exist is not an error, so it logs nothing. Values
// the setters put in engine::Preferences are not touched here.
void UserFileData::DeleteFile() {
    const std::string path = _Instance
                                 ? _Instance->filePath
                                 : engine::DataFolder::persistentDataPath() + "/" + std::string(kFileName);
    std::error_code ec;
    if (_Instance) {
        // The guard's scope ends before the reset below, since a mutex must not be destroyed while
        // it is locked.
        std::lock_guard lock(_Instance->saveLock);
        std::filesystem::remove(path, ec);
    } else {
        std::filesystem::remove(path, ec);
    }
    if (ec) engine::Log::Warning(path + " could not be deleted: " + ec.message());
    _Instance.reset();
}

void UserFileData::ResetInstance() {
    _Instance.reset();
}

UserFileData::UserFileData() {
    const std::string folder = engine::DataFolder::persistentDataPath();
    filePath = folder + "/" + std::string(kFileName);
    filePathTmp = folder + "/" + std::string(kTempFileName);
    Load();
}

void UserFileData::Load() {
    std::lock_guard lock(saveLock);
    _AllFileData.Clear();
    bool repaired = false;
    // A missing, unusable or empty file gives no text, and the map then holds just the start
    // entry.
    if (auto text = LoadFileToString(filePath, true, &repaired)) {
        std::vector<std::string> repeated;
        if (auto entries = SaveFileText::Parse(*text, &repeated)) {
            _AllFileData = std::move(*entries);
            // What the next save writes differs from the original bytes, which would be gone.
            std::string problem;
            if (repaired) problem = "not valid UTF-8";
            for (const std::string& key : repeated)
                problem += (problem.empty() ? "" : "; ") + ("the key " + key + " is on more than one line");
            // The entries were taken, so the file stays in place and only a copy is set aside.
            // With both problems and a repeated key "a", the text is "not valid UTF-8; the key a
            // is on more than one line".
            if (!problem.empty()) KeepAsideLocked(problem, SaveFileIO::AsideMode::Copy);
        } else {
            // Nothing was taken from this file, so it is moved away before a later save can
            // replace it.
            KeepAsideLocked("a start or end line is missing", SaveFileIO::AsideMode::Move);
        }
    }
    // The start entry leads the map whatever the file held under its key.
    _AllFileData.SetFirst(SaveFileText::kStartKey, std::string(SaveFileText::kStartValue));
}

// The caller must hold saveLock. `keepAsideIfUnusable` is only for reading filePath, because
// KeepAsideLocked acts on that file whatever `path` is; the check of the temporary file passes
// false.
std::optional<std::string> UserFileData::LoadFileToString(const std::string& path, bool keepAsideIfUnusable,
                                                          bool* repaired) {
    SaveFileIO::ReadResult read = SaveFileIO::Read(path);
    switch (read.status) {
        case SaveFileIO::ReadStatus::Missing:
            engine::Log::Debug("loadFileToStrinig : NO FIEL:" + path + "--创建进入");
            return std::nullopt;
        case SaveFileIO::ReadStatus::Unusable:
            if (keepAsideIfUnusable) KeepAsideLocked(read.problem, SaveFileIO::AsideMode::Move);
            return std::nullopt;
        case SaveFileIO::ReadStatus::Read:
            break;
    }
    if (read.bytes.empty()) return std::nullopt;
    std::string text = TextEncoding::DecodeUtf8(read.bytes);
    // DecodeUtf8 returns valid input unchanged, so any difference means that something was
    // replaced.
    if (repaired != nullptr) *repaired = text != read.bytes;
    return text;
}

bool UserFileData::KeepFileAside(std::string_view problem) {
    std::lock_guard lock(saveLock);
    return KeepAsideLocked(problem, SaveFileIO::AsideMode::Move);
}

bool UserFileData::KeepFileCopyAside(std::string_view problem) {
    std::lock_guard lock(saveLock);
    return KeepAsideLocked(problem, SaveFileIO::AsideMode::Copy);
}

bool UserFileData::KeepAsideLocked(std::string_view problem, SaveFileIO::AsideMode mode) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as a
    // file to keep aside.
    if (!std::filesystem::exists(std::filesystem::symlink_status(filePath, ec))) return false;
    std::string error;
    const char* what = mode == SaveFileIO::AsideMode::Move ? " cannot be used (" : " is only partly usable (";
    if (auto target = SaveFileIO::KeepAside(filePath, mode, error)) {
        engine::Log::Warning(filePath + what + std::string(problem) + "); kept aside as " +
                             target->filename().string());
        return true;
    }
    engine::Log::Warning(filePath + what + std::string(problem) + ") and could not be kept aside (" + error +
                         ")");
    return false;
}

std::string UserFileData::GetStringForKey(std::string_view key, std::string_view defValue) {
    {
        std::lock_guard lock(saveLock);
        if (const std::string* value = _AllFileData.Find(key)) return *value;
    }
    std::string value = engine::Preferences::GetString(key, defValue);
    // The default is stored too when Preferences hands it back, so it sticks: a first call with
    // "a" makes a later call with "b" return "a".
    StoreIfAbsent(key, value);
    return value;
}

int UserFileData::GetIntForKey(std::string_view key, int defValue) {
    {
        std::lock_guard lock(saveLock);
        if (const std::string* text = _AllFileData.Find(key)) {
            if (auto value = ParseNumber<int>(*text)) return *value;
            // An entry that is not a number, such as "abc", drops the caller's default:
            // Preferences is asked with 0 instead. The result is returned but not stored, since
            // StoreIfAbsent leaves the existing entry alone.
            defValue = 0;
        }
    }
    const int value = engine::Preferences::GetInt(key, defValue);
    StoreIfAbsent(key, std::to_string(value));
    return value;
}

float UserFileData::GetFloatForKey(std::string_view key, float defValue) {
    {
        std::lock_guard lock(saveLock);
        if (const std::string* text = _AllFileData.Find(key)) {
            if (auto value = ParseNumber<float>(*text)) return *value;
            defValue = 0.f;
        }
    }
    const float value = engine::Preferences::GetFloat(key, defValue);
    StoreIfAbsent(key, FloatText(value));
    return value;
}

bool UserFileData::GetBoolForKey(std::string_view key, bool defValue) {
    {
        std::lock_guard lock(saveLock);
        if (const std::string* text = _AllFileData.Find(key)) {
            if (auto value = ParseBool(*text)) return *value;
            defValue = false;
        }
    }
    // Preferences keeps a bool as an integer, 1 or 0 when written by SetBoolForKey; any other
    // non-zero value also reads as true.
    const bool value = engine::Preferences::GetInt(key, defValue ? 1 : 0) != 0;
    StoreIfAbsent(key, BoolText(value));
    return value;
}

// The getters release saveLock while they ask Preferences. Checking again under the lock keeps a
// value that another thread set in the meantime.
void UserFileData::StoreIfAbsent(std::string_view key, std::string value) {
    std::lock_guard lock(saveLock);
    if (!_AllFileData.Contains(key)) _AllFileData.Set(key, std::move(value));
}

// No value leaves the entry as it was. Unlike the number and bool setters, this one does not write
// to Preferences.
void UserFileData::SetStringForKey(std::string_view key, std::optional<std::string_view> value) {
    if (!value) return;
    std::lock_guard lock(saveLock);
    _AllFileData.Set(key, std::string(*value));
}

void UserFileData::SetIntForKey(std::string_view key, int value) {
    engine::Preferences::SetInt(key, value);
    std::lock_guard lock(saveLock);
    _AllFileData.Set(key, std::to_string(value));
}

void UserFileData::SetFloatForKey(std::string_view key, float value) {
    engine::Preferences::SetFloat(key, value);
    std::lock_guard lock(saveLock);
    _AllFileData.Set(key, FloatText(value));
}

void UserFileData::SetBoolForKey(std::string_view key, bool value) {
    engine::Preferences::SetInt(key, value ? 1 : 0);
    std::lock_guard lock(saveLock);
    _AllFileData.Set(key, BoolText(value));
}

void UserFileData::DeleteForKey(std::string_view key) {
    // Both places have to be cleared, or the next getter would find the value in Preferences and
    // put it back in the map.
    if (engine::Preferences::HasKey(key)) engine::Preferences::DeleteKey(key);
    std::lock_guard lock(saveLock);
    _AllFileData.Erase(key);
}

std::vector<std::string> UserFileData::GetAllKey() {
    std::vector<std::string> keys = StoredKeys();
    for (const auto& key : keys)
        engine::Log::Debug(key);
    return keys;
}

void UserFileData::SetSaveStepHook(SaveStepHook hook) {
    std::lock_guard lock(saveLock);
    saveStepHook = std::move(hook);
}

void UserFileData::SetWriteFaultHook(SaveFaultHook hook) {
    std::lock_guard lock(saveLock);
    writeFaultHook = std::move(hook);
}

bool UserFileData::HasKey(std::string_view key) {
    std::lock_guard lock(saveLock);
    return _AllFileData.Contains(key);
}

std::vector<std::string> UserFileData::StoredKeys() {
    std::vector<std::string> keys;
    std::lock_guard lock(saveLock);
    for (const auto& entry : _AllFileData.entries()) {
        // The start entry is a marker of the file layout, not saved data.
        if (entry.first != SaveFileText::kStartKey) keys.push_back(entry.first);
    }
    return keys;
}

// Works on a copy, so the lock is not held while the text is built; a change made after the copy
// waits for the next save. A map with just the start entry still gives a text, "start#startData"
// and "end#endData" joined by CR LF.
bool UserFileData::SaveFile() {
    OrderedStringMap snapshot;
    {
        std::lock_guard lock(saveLock);
        snapshot = _AllFileData;
    }
    const std::optional<std::string> text = SaveFileText::Serialize(snapshot);
    if (!text) return false;
    return SaveFileData(*text);
}

bool UserFileData::SaveFileData(const std::string& text) {
    std::lock_guard lock(saveLock);
    // Bytes that are not UTF-8 cannot be stored as text; they are written as U+FFFD.
    const std::string bytes = TextEncoding::DecodeUtf8(text);
    SaveFileIO::WriteSynced(filePathTmp, bytes, saveStepHook, writeFaultHook);
    // An empty file reads as no text, so an empty `text` fails the check and never replaces the
    // real file.
    const std::optional<std::string> readBack = LoadFileToString(filePathTmp, false);
    if (saveStepHook) saveStepHook(SaveStep::TempReadBack);
    // AsciiForm needs valid UTF-8, which both sides are after passing through DecodeUtf8.
    const bool same = readBack && Md5Hex::Of(TextEncoding::AsciiForm(*readBack)) ==
                                      Md5Hex::Of(TextEncoding::AsciiForm(bytes));
    // The real file has not been touched at this point, so a failed check leaves the previous save
    // in place.
    if (!same) return false;
    if (saveStepHook) saveStepHook(SaveStep::DigestsCompared);
    // A rename over the real file, never a copy: a crash leaves the old file or the new one whole.
    SaveFileIO::ReplaceWith(filePathTmp, filePath, saveStepHook, writeFaultHook);
    return true;
}

}  // namespace ZemraGame
