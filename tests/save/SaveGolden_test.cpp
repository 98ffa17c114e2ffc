// The save file a player already has must stay readable and be written the same way: every key,
// record type name and marker, byte for byte, against a file kept under tests/save/golden.
// After a deliberate change of the format, regenerate it with ZR_WRITE_GOLDEN_SAVE=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "SaveFolderFixture.h"
#include "SaveTrees.h"
#include "src/save/DataManager.h"
#include "src/save/SaveJson.h"

namespace {

namespace fs = std::filesystem;

class SaveGoldenTest : public savetest::SaveFolderFixture {};

TEST_F(SaveGoldenTest, AFullTreeIsWrittenExactlyAsTheKeptFileAndTheKeptFileLoads) {
    const fs::path golden = fs::path(ZR_TESTS_DIR) / "save/golden/userdatar.dat";

    ZemraGame::DataManager& writer = AddDataManager();
    writer.Init();
    writer.GetData() = savetest::ChangedTree();
    ASSERT_TRUE(writer.Save());
    const std::string written = ReadBytes(SavePath());
    if (std::getenv("ZR_WRITE_GOLDEN_SAVE") != nullptr) {
        WriteBytes(golden, written);
        GTEST_SKIP() << "wrote " << golden;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden;
    const std::string kept = ReadBytes(golden);
    EXPECT_TRUE(written == kept) << "the save file changed; written:\n" << written << "\nkept:\n" << kept;

    // A player's existing file: loads into the same tree and is saved back unchanged.
    Restart();
    fs::remove(SavePath());
    WriteBytes(SavePath(), kept);
    ZemraGame::DataManager& reader = AddDataManager();
    reader.Init();
    EXPECT_EQ(reader.GetAllDataJson(), ZemraGame::SaveJson::Dump(savetest::ChangedTree()));
    ASSERT_TRUE(reader.Save());
    EXPECT_TRUE(ReadBytes(SavePath()) == kept);
    EXPECT_TRUE(DamagedFiles().empty());
}

}  // namespace
