/*
 * Keeps the whole save tree in memory and writes it to the user file as JSON under one key.
 * Loading replaces the tree and then bounds the level number. The report methods describe a save
 * that was unreadable, partly read or missing its entry, and ask the store to keep the file aside
 * before a later save overwrites it. Level end, pause, quit and a full wipe all write through
 * Save, which returns the outcome and remembers a failure.
 */
#include "src/save/DataManager.h"

#include "engine/platform/Log.h"
#include "engine/time/Trace.h"
#include "src/save/LevelNumbers.h"

namespace ZemraGame {

namespace {

// Parse messages quote what was read; a long broken save must not become a long log line.
std::string Shortened(std::string_view text) {
    constexpr std::size_t kMax = 400;
    if (text.size() <= kMax) return std::string(text);
    // text[cut] is the first byte left out; while it is a UTF-8 continuation byte the cut moves
    // back, so no character is split. With a three-byte character at bytes 399 to 401, cut goes
    // from 400 to 399 and the whole character is dropped.
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut)) + "...";
}

// The store cuts a value at "#"; in JSON text "#" can only stand inside a string, where \u0023
// reads back as the same character.
std::string WithoutSeparator(std::string json) {
    std::string out;
    out.reserve(json.size());
    for (char c : json) {
        if (c == '#') {
            out += "\\u0023";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

void DataManager::Init() {
    // A load that throws must not stop the start, so the game goes on with a default tree.
    try {
        LoadSaveStruct("");
    } catch (...) {
        gameAllDataAsset = GameAllDataAsset{};
    }
}

void DataManager::LoadSaveStruct(std::string_view info) {
    // Read into a local first, so an exception leaves the current tree as it was.
    GameAllDataAsset loaded = GetLocalData<GameAllDataAsset>(info);
    gameAllDataAsset = std::move(loaded);
    BoundLoadedProgress();
}

void DataManager::BoundLoadedProgress() {
    // A reference into the tree, so the assignment at the end corrects the record itself and the
    // next save stores the bounded level.
    int32_t& level = gameAllDataAsset._playerDataAsset.nowPlayLevel;
    const int32_t bounded = LevelNumbers::Clamp(level);
    if (bounded == level) return;
    engine::Log::Warning("nowPlayLevel " + std::to_string(level) + " in the save is outside " +
                         std::to_string(LevelNumbers::kFirst) + ".." + std::to_string(LevelNumbers::kLast) +
                         "; playing level " + std::to_string(bounded));
    level = bounded;
}

GameAllDataAsset& DataManager::InitAndSetAllGameData(std::string_view jsonStr) {
    gameAllDataAsset = jsonStr.empty() ? GameAllDataAsset{} : SaveJson::Parse<GameAllDataAsset>(jsonStr);
    return gameAllDataAsset;
}

void DataManager::ReportBrokenSave(std::string_view key, const std::exception& error) {
    engine::Log::Warning(Shortened(error.what()));
    engine::Log::Debug("GetLocalData " + std::string(key) + " exception: " + Shortened(error.what()));
    // The next save would overwrite the only copy of the broken progress.
    UserFileData::GetInstance().KeepFileAside(std::string(key) + " is not a readable JSON record");
}

// Expects a report with at least one finding; otherwise the problem text would be empty.
void DataManager::ReportPartlyReadSave(std::string_view key, const SaveReadReport& report) {
    std::string problem;
    if (!report.everyValueRead)
        problem = std::string(key) + " holds values of the wrong type, left at their defaults";
    if (!report.unknownFields.empty()) {
        if (!problem.empty()) problem += "; ";
        problem += std::string(key) + " holds fields the game does not know (";
        for (std::size_t i = 0; i < report.unknownFields.size(); ++i)
            problem += (i > 0 ? ", " : "") + Shortened(report.unknownFields[i]);
        problem += "), which the next save would drop";
    }
    // Keeping the file aside logs the problem; a text from the preferences has no file to keep.
    if (!UserFileData::GetInstance().KeepFileCopyAside(problem)) engine::Log::Warning(problem);
}

void DataManager::ReportMissingEntry(std::string_view key, const std::vector<std::string>& otherKeys) {
    std::string problem = "no " + std::string(key) + " line, but ";
    // At most four keys are named: with six, the text lists four and adds "and more".
    constexpr std::size_t kNamed = 4;
    for (std::size_t i = 0; i < otherKeys.size() && i < kNamed; ++i)
        problem += (i > 0 ? ", " : "") + Shortened(otherKeys[i]);
    problem += otherKeys.size() > kNamed ? " and more" : "";
    problem += "; the progress starts anew";
    if (!UserFileData::GetInstance().KeepFileCopyAside(problem)) engine::Log::Warning(problem);
}

// A false from SaveFile and an exception both leave their reason in problem and meet at the alert;
// only a confirmed write clears lastSaveFailed_ and returns true.
bool DataManager::Save() {
    std::string problem;
    try {
        UserFileData& store = UserFileData::GetInstance();
        store.SetStringForKey(kSaveTypeName<GameAllDataAsset>, WithoutSeparator(GetAllDataJson()));
        if (store.SaveFile()) {
            lastSaveFailed_ = false;
            engine::Trace::Event("save", {{"path", store.GetFilePath()}});
            return true;
        }
        problem = store.GetTempFilePath() + " did not read back as written";
    } catch (const std::exception& error) {
        problem = error.what();
    }
    lastSaveFailed_ = true;
    // Whatever the log switch says: progress that is not on the disk is the player's to know.
    engine::Log::Alert(engine::LogLevel::Error, "the progress could not be saved: " + Shortened(problem));
    return false;
}

void DataManager::SaveLevelEnd() {
    if (Save()) engine::Log::Debug("level end : progress saved");
}

void DataManager::DeleteAll() {
    // Reset first, because Save writes whatever is in memory and would otherwise put the old
    // progress back after the file is deleted.
    gameAllDataAsset = GameAllDataAsset{};
    UserFileData::DeleteFile();
    Save();
}

void DataManager::OnApplicationPause(bool paused) {
    // Coming back from a pause saves nothing.
    if (!paused) return;
    if (Save()) engine::Log::Debug("OnApplicationPause : progress saved");
}

void DataManager::OnApplicationQuit() {
    engine::Log::Debug("Quit");
    if (Save()) engine::Log::Debug("OnApplicationQuit : progress saved");
}

}  // namespace ZemraGame
