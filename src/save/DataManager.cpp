#include "src/save/DataManager.h"

#include "engine/platform/Log.h"
#include "engine/time/Trace.h"

namespace ZemraGame {

namespace {

// Parse messages quote what was read; a long broken save must not become a long log line.
std::string Shortened(std::string_view text) {
    constexpr std::size_t kMax = 400;
    if (text.size() <= kMax) return std::string(text);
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
    try {
        LoadSaveStruct("");
    } catch (...) {
        gameAllDataAsset = GameAllDataAsset{};
    }
}

void DataManager::LoadSaveStruct(std::string_view info) {
    GameAllDataAsset loaded = GetLocalData<GameAllDataAsset>(info);
    gameAllDataAsset = std::move(loaded);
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

void DataManager::ReportPartlyReadSave(std::string_view key) {
    const std::string problem = std::string(key) + " holds values of the wrong type, left at their defaults";
    // Keeping the file aside logs the problem; a text from the preferences has no file to keep.
    if (!UserFileData::GetInstance().KeepFileCopyAside(problem)) engine::Log::Warning(problem);
}

bool DataManager::Save() {
    try {
        UserFileData& store = UserFileData::GetInstance();
        store.SetStringForKey(kSaveTypeName<GameAllDataAsset>, WithoutSeparator(GetAllDataJson()));
        const bool saved = store.SaveFile();
        if (saved) engine::Trace::Event("save", {{"path", store.GetFilePath()}});
        return saved;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("the progress could not be saved: ") + error.what());
        return false;
    }
}

void DataManager::DeleteAll() {
    gameAllDataAsset = GameAllDataAsset{};
    UserFileData::DeleteFile();
    Save();
}

void DataManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    Save();
    engine::Log::Debug("OnApplicationPause : progress saved");
}

void DataManager::OnApplicationQuit() {
    engine::Log::Debug("Quit");
    Save();
    engine::Log::Debug("OnApplicationQuit : progress saved");
}

}  // namespace ZemraGame
