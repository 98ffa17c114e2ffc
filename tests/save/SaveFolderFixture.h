#pragma once
// Each test gets a fresh data folder, empty preferences, no save store and no objects yet.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "src/save/DataManager.h"
#include "src/save/UserFileData.h"

namespace savetest {

namespace fs = std::filesystem;

class SaveFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zr_save_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        engine::DataFolder::SetOverride(folder);
        ResetAll();
    }
    void TearDown() override {
        ResetAll();
        engine::DataFolder::Reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    static void ResetAll() {
        engine::SceneManager::Instance().Reset();
        ZemraGame::UserFileData::ResetInstance();
        engine::Preferences::Unload();
    }
    // What a fresh start of the game would see (the preferences file stays).
    static void Restart() {
        engine::SceneManager::Instance().Reset();
        ZemraGame::UserFileData::ResetInstance();
    }
    // A data manager on a long-lived object, as the game manager sets it up, not yet loaded.
    static ZemraGame::DataManager& AddDataManager() {
        engine::GameObject* holder = engine::GameObject::Create("GameManager");
        engine::GameObject::DontDestroyOnLoad(holder);
        return *holder->AddComponent<ZemraGame::DataManager>();
    }

    fs::path SavePath() const { return folder / "userdatar.dat"; }
    fs::path TempPath() const { return folder / "userdataTmpr.dat"; }

    static std::string ReadBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void WriteBytes(const fs::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // Files kept aside because they could not be used, oldest name first.
    std::vector<fs::path> DamagedFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().rfind("userdatar.dat.damaged-", 0) == 0)
                found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }
    // A save file holding these "key#value" lines between the markers.
    static std::string FileWith(const std::vector<std::string>& lines) {
        std::string text = "start#startData";
        for (const auto& line : lines)
            text += "\r\n" + line;
        return text + "\r\nend#endData";
    }

    fs::path folder;
};

}  // namespace savetest
