#pragma once
// Owns the player's progress tree for the whole run: loads it from the save file store at start-up,
// hands its records out (callers change them in place) and writes it back as one JSON text when
// the application is paused or quits, and when a level ends. The game manager puts it on its long-lived
// object, so the engine's pause and quit notices reach it.
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "src/save/GameAllDataAsset.h"
#include "src/save/IGameData.h"
#include "src/save/SaveJson.h"
#include "src/save/SaveTypeName.h"
#include "src/save/UserFileData.h"

namespace ZemraGame {

class DataManager : public engine::Cloneable<DataManager>, public IGameData {
public:
    // Loads the tree from the store; on any failure the tree is a new default root.
    void Init();
    // Sets the tree to the stored root, or to the root built from `info` when nothing is stored.
    void LoadSaveStruct(std::string_view info);
    // The record stored under its type name. Nothing stored: built from `defaultValue` (the root
    // through InitAndSetAllGameData). A stored text that does not parse is logged, kept aside in its
    // file, and a new default record is returned; one with values of the wrong type or fields the
    // records do not have is read as far as it goes and copied aside too, since the next save would
    // drop those values. So is a file that holds entries but none under the record's name.
    template <class T>
    T GetLocalData(std::string_view defaultValue);
    // Sets the tree to a new default root for an empty text, else to the root parsed from it
    // (throws std::exception when it does not parse).
    GameAllDataAsset& InitAndSetAllGameData(std::string_view jsonStr);

    // The root; it stays at the same address for the component's life, reloads and DeleteAll included.
    GameAllDataAsset& GetData() { return gameAllDataAsset; }
    // The root's record of that type (player, level results, game, activity, settings, special,
    // new guide); none for any other type.
    template <class T>
    T* GetSaveDataAsset();

    // Stores the root's JSON under "GameAllDataAsset" and writes the store's file. False when the
    // file was not replaced: an error line then goes to stderr and the log file even while the log
    // is switched off; nothing is thrown. The next call tries again.
    bool Save();
    // Whether the latest Save() failed (false before any).
    bool LastSaveFailed() const { return lastSaveFailed_; }
    // A finished level goes to the disk at once rather than at the next pause: a crash or a killed
    // process must not take a won level with it.
    void SaveLevelEnd();
    std::string GetAllDataJson() const { return SaveJson::Dump(gameAllDataAsset); }
    template <class T>
    std::string GetDataJson(const T& obj) const {
        return SaveJson::Dump(obj);
    }
    std::vector<std::string> GetAllKey() { return UserFileData::GetInstance().GetAllKey(); }
    // A default tree, the store and its file discarded, then the default tree saved.
    void DeleteAll();

    // Saving when sent to the background; resuming does nothing.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    int32_t GetMaxScore() override { return gameAllDataAsset.GetMaxScore(); }
    int32_t GetGameStartCount() override { return gameAllDataAsset.GetGameStartCount(); }
    bool IsHaveNormalGameFile() override { return gameAllDataAsset.IsHaveNormalGameFile(); }
    bool IsHaveDailyGameFile(std::string_view yearMonth, std::string_view levelID) override {
        return gameAllDataAsset.IsHaveDailyGameFile(yearMonth, levelID);
    }
    bool IsDailyGameFileComplete(std::string_view yearMonth, std::string_view levelID) override {
        return gameAllDataAsset.IsDailyGameFileComplete(yearMonth, levelID);
    }
    float GetGameMonthFinishValue(std::string_view yearMonth) override {
        return gameAllDataAsset.GetGameMonthFinishValue(yearMonth);
    }
    int32_t GetMonthDailyFinishCount(std::string_view yearMonth) override {
        return gameAllDataAsset.GetMonthDailyFinishCount(yearMonth);
    }
    GameMonthLevel* GetGameMonthInfo(std::string_view yearMonth) override {
        return gameAllDataAsset.GetGameMonthInfo(yearMonth);
    }
    SettingDataAsset& GetSettingData() override { return gameAllDataAsset.GetSettingData(); }

private:
    static void ReportBrokenSave(std::string_view key, const std::exception& error);
    static void ReportPartlyReadSave(std::string_view key, const SaveReadReport& report);
    // The file holds other entries but none under `key`: a tree under a key that does not match.
    static void ReportMissingEntry(std::string_view key, const std::vector<std::string>& otherKeys);
    // Values outside what the game can play are brought into range, each with a line.
    void BoundLoadedProgress();

    GameAllDataAsset gameAllDataAsset;
    bool lastSaveFailed_ = false;
};

template <class T>
T DataManager::GetLocalData(std::string_view defaultValue) {
    static_assert(!kSaveTypeName<T>.empty(), "only save records are stored by type name");
    UserFileData& store = UserFileData::GetInstance();
    if (!store.HasKey(kSaveTypeName<T>)) {
        const std::vector<std::string> others = store.StoredKeys();
        if (!others.empty()) ReportMissingEntry(kSaveTypeName<T>, others);
    }
    const std::string text = store.GetStringForKey(kSaveTypeName<T>, "");
    if (text.empty()) {
        if constexpr (std::is_same_v<T, GameAllDataAsset>) {
            return InitAndSetAllGameData(defaultValue);
        } else {
            return defaultValue.empty() ? T{} : SaveJson::Parse<T>(defaultValue);
        }
    }
    try {
        SaveReadReport report;
        T record = SaveJson::Parse<T>(text, report);
        if (!report.everyValueRead || !report.unknownFields.empty())
            ReportPartlyReadSave(kSaveTypeName<T>, report);
        return record;
    } catch (const std::exception& error) {
        ReportBrokenSave(kSaveTypeName<T>, error);
        return T{};
    }
}

template <class T>
T* DataManager::GetSaveDataAsset() {
    GameAllDataAsset& root = gameAllDataAsset;
    if constexpr (std::is_same_v<T, PlayerDataAsset>) {
        return &root._playerDataAsset;
    } else if constexpr (std::is_same_v<T, BubbleLevelDataAsset>) {
        return &root._BubbleLevelDataAsset;
    } else if constexpr (std::is_same_v<T, GameDataAsset>) {
        return &root._gameDataAsset;
    } else if constexpr (std::is_same_v<T, ActivityDataAsset>) {
        return &root._activityDataAsset;
    } else if constexpr (std::is_same_v<T, SettingDataAsset>) {
        return &root._settingDataAsset;
    } else if constexpr (std::is_same_v<T, SpecialGameDataAsset>) {
        return &root._specialGameDataAsset;
    } else if constexpr (std::is_same_v<T, NewGuideDataAsset>) {
        return &root._newGuideGameDataAsset;
    } else {
        return nullptr;
    }
}

}  // namespace ZemraGame
