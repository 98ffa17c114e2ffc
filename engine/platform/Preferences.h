#pragma once
// Small typed key-value settings kept in prefs.json in the data folder. Loaded on first use,
// written by Save() through a temporary file, so a crash leaves either the old or the new file.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    // A key holds one value of one type; a getter of another type returns its default.
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    // Non-finite values are refused with a warning: the file could not hold them.
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file if anything changed since it was loaded or last saved; false (and a warning)
    // when it could not be written, in which case the old file is untouched.
    static bool Save();
    // Drops the values in memory, unsaved changes included; the next call reads the file again
    // (tests, or after the data folder changed).
    static void Unload();
    // prefs.json in the current data folder.
    static std::filesystem::path filePath();
};

}  // namespace engine
