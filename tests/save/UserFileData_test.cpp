/*
 * Drives the key-value save store against real files in the fixture's folder. A file holds
 * key#value lines between a start and an end line, and the engine preferences serve as fallback
 * for keys the file lacks. Loading happens at the first use of the store after a restart, so tests
 * put the file in place before that use and capture the log before it too. Saving goes through a
 * temporary file that is read back before it replaces the real one, and a step hook lets tests
 * interrupt or disturb that sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <system_error>
#include <vector>

#include "SaveFolderFixture.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "src/save/SaveFileIO.h"
#include "src/save/UserFileData.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;
using ZemraGame::SaveStep;
using ZemraGame::UserFileData;
namespace fs = std::filesystem;

namespace {

class UserFileDataTest : public savetest::SaveFolderFixture {
protected:
    // Fetched anew at each use, so no test holds a reference across Restart or DeleteFile.
    static UserFileData& Store() { return UserFileData::GetInstance(); }
};

}  // namespace

TEST_F(UserFileDataTest, FirstStartLogsTheMissingFileAndTakesTheKeyFromThePreferences) {
    // The capture must exist before the first Store() call, since that call loads the file and
    // logs that it is missing.
    LogCapture log;
    Preferences::SetString("GameAllDataAsset", "{\"old\":1}");
    EXPECT_EQ(Store().GetStringForKey("GameAllDataAsset", ""), "{\"old\":1}");
    EXPECT_EQ(log.Count("loadFileToStrinig : NO FIEL:" + SavePath().string() + "--创建进入"), 1);
    EXPECT_EQ(Store().GetAllKey(), std::vector<std::string>{"GameAllDataAsset"})
        << "the fallback is copied in";

    EXPECT_EQ(Store().GetStringForKey("other", ""), "") << "an absent preference gives the default";
    EXPECT_EQ(Store().GetAllKey(), (std::vector<std::string>{"GameAllDataAsset", "other"}))
        << "even the default is stored";
}

TEST_F(UserFileDataTest, WritesTheExactFileFormat) {
    ASSERT_TRUE(Store().SaveFile());
    EXPECT_EQ(ReadBytes(SavePath()), "start#startData\r\nend#endData") << "no CR LF after the last line";

    Store().SetStringForKey("GameAllDataAsset", "{\"a\":\"Зоя 中\"}");
    Store().SetStringForKey("second", "2");
    Store().SetStringForKey("GameAllDataAsset", "{}");
    ASSERT_TRUE(Store().SaveFile());
    EXPECT_EQ(ReadBytes(SavePath()), "start#startData\r\nGameAllDataAsset#{}\r\nsecond#2\r\nend#endData")
        << "a replaced value keeps its line";
    EXPECT_FALSE(fs::exists(TempPath())) << "the temporary file becomes the real one";

    Store().SetStringForKey("text", "\xD0\x97\xE4\xB8\xAD");
    ASSERT_TRUE(Store().SaveFile());
    const std::string bytes = ReadBytes(SavePath());
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), std::string::npos) << "no byte-order mark";
    EXPECT_NE(bytes.find("text#\xD0\x97\xE4\xB8\xAD"), std::string::npos) << "UTF-8 as is";
}

TEST_F(UserFileDataTest, ValuesThatTheFormatCannotHoldChangeOnReload) {
    // Written as hash#a#b. On loading, the value ends at the next #, so it comes back as a.
    Store().SetStringForKey("hash", "a#b");
    Store().SetStringForKey("empty", "");
    Store().SetStringForKey("ignored", std::nullopt);
    EXPECT_EQ(Store().GetStringForKey("empty", "def"), "") << "an empty value is still a value in memory";
    ASSERT_TRUE(Store().SaveFile());

    Restart();
    EXPECT_EQ(Store().GetStringForKey("hash", ""), "a");
    // Must come before the lookup of the empty key below, because a lookup that misses stores its
    // default and would add that key to the list.
    EXPECT_EQ(Store().GetAllKey(), std::vector<std::string>{"hash"});
    EXPECT_EQ(Store().GetStringForKey("empty", "def"), "def")
        << "an empty value is a missing key after a load";
}

TEST_F(UserFileDataTest, TypedGettersParseTheStoredTextOrFallBackToThePreferences) {
    // Spaces around an integer are accepted, and so is any mix of case in true. The three bad
    // entries fail to parse: a letter before the digit, a second decimal point, and a word that is
    // not a boolean.
    WriteBytes(SavePath(), FileWith({"i#  -42 ", "f#1.5", "b#tRuE", "badI#x1", "badF#1.5.5", "badB#yes"}));
    Preferences::SetInt("badI", 9);
    Preferences::SetFloat("badF", 2.5f);
    Preferences::SetInt("prefB", 0);

    EXPECT_EQ(Store().GetIntForKey("i", 7), -42);
    EXPECT_FLOAT_EQ(Store().GetFloatForKey("f", 7.f), 1.5f);
    EXPECT_TRUE(Store().GetBoolForKey("b", false));

    // A stored value that does not parse asks the preferences with default 0 and is not replaced.
    EXPECT_EQ(Store().GetIntForKey("badI", 7), 9);
    EXPECT_FLOAT_EQ(Store().GetFloatForKey("badF", 7.f), 2.5f);
    // There is no preference for badB, so the default of 0 makes it false even though the caller
    // passed true.
    EXPECT_FALSE(Store().GetBoolForKey("badB", true));
    EXPECT_EQ(Store().GetStringForKey("badI", ""), "x1");

    // An absent key takes the preference (or the default) and stores its text.
    EXPECT_EQ(Store().GetIntForKey("absentI", 7), 7);
    EXPECT_FLOAT_EQ(Store().GetFloatForKey("absentF", 0.25f), 0.25f);
    EXPECT_TRUE(Store().GetBoolForKey("absentB", true));
    // Booleans are kept in the preferences as integers. The stored 0 wins over the default true
    // and enters the map as False.
    EXPECT_FALSE(Store().GetBoolForKey("prefB", true));
    EXPECT_EQ(Store().GetStringForKey("absentI", ""), "7");
    EXPECT_EQ(Store().GetStringForKey("absentF", ""), "0.25");
    EXPECT_EQ(Store().GetStringForKey("absentB", ""), "True");
    EXPECT_EQ(Store().GetStringForKey("prefB", ""), "False");
    EXPECT_EQ(Store().GetIntForKey("out of range", 0), 0);
    // One more than the largest 32-bit integer, 2147483647. The parse fails and no preference
    // exists, so the getter returns 0 rather than the 5 passed in.
    Store().SetStringForKey("big", "2147483648");
    EXPECT_EQ(Store().GetIntForKey("big", 5), 0) << "not a 32-bit integer";
}

TEST_F(UserFileDataTest, TypedSettersWriteThePreferencesAndTheMap) {
    Store().SetIntForKey("i", 42);
    Store().SetFloatForKey("f", 0.1f);
    Store().SetBoolForKey("b", true);
    Store().SetStringForKey("s", "text");
    EXPECT_EQ(Preferences::GetInt("i"), 42);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("f"), 0.1f);
    EXPECT_EQ(Preferences::GetInt("b"), 1);
    EXPECT_FALSE(Preferences::HasKey("s")) << "texts live only in the file";
    EXPECT_EQ(Store().GetStringForKey("i", ""), "42");
    // The text is the short form of the float, not the digits that show up when 0.1f is widened to
    // double (0.10000000149...).
    EXPECT_EQ(Store().GetStringForKey("f", ""), "0.1");
    EXPECT_EQ(Store().GetStringForKey("b", ""), "True");

    // Deleting must clear the preference as well as the map entry; a preference left behind would
    // bring the value back at the next lookup. The other keys keep their order.
    Store().DeleteForKey("i");
    EXPECT_FALSE(Preferences::HasKey("i"));
    EXPECT_EQ(Store().GetAllKey(), (std::vector<std::string>{"f", "b", "s"}));
}

TEST_F(UserFileDataTest, GetAllKeyLogsEachKeyInFileOrder) {
    // The keys are out of alphabetical order, so a sorted list would fail.
    WriteBytes(SavePath(), FileWith({"b#1", "a#2"}));
    LogCapture log;
    EXPECT_EQ(Store().GetAllKey(), (std::vector<std::string>{"b", "a"}));
    // Count matches part of a message, so the level filter keeps a one-letter text from matching
    // warnings or errors.
    EXPECT_EQ(log.Count(LogLevel::Debug, "b"), 1);
    EXPECT_EQ(log.Count(LogLevel::Debug, "a"), 1);
}

// Files that cannot be used: the store starts with only the start entry, and the file is moved
// aside untouched so the next save cannot destroy it.
TEST_F(UserFileDataTest, UnusableFilesAreKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The junk bytes are built with an explicit length because they begin with a NUL. The last
    // case is 50 x 1,048,576 = 52,428,800 bytes.
    const std::vector<Case> cases = {
        {"truncated before the end line",
         "start#startData\r\nGameAllDataAsset#{\"_playerDataAsset\":{\"gold"},
        {"no markers", "GameAllDataAsset#{}"},
        {"binary junk", std::string("\x00\xFF\x13start#\r\n", 10)},
        {"a 50 MB line without markers", std::string(50u << 20, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(SavePath(), c.bytes);
        LogCapture log;
        Restart();
        // This first use triggers the load, so the log and the folder can be checked only after
        // it.
        EXPECT_TRUE(Store().GetAllKey().empty());
        EXPECT_EQ(log.Count(LogLevel::Warning, "kept aside as userdatar.dat.damaged-"), 1);
        const auto damaged = DamagedFiles();
        ASSERT_EQ(damaged.size(), 1u);
        // Compared with == inside EXPECT_TRUE so that a failure does not print 50 MB of text.
        EXPECT_TRUE(ReadBytes(damaged[0]) == c.bytes) << "kept byte for byte";

        Store().SetStringForKey("k", "v");
        ASSERT_TRUE(Store().SaveFile());
        EXPECT_EQ(ReadBytes(SavePath()), FileWith({"k#v"}));
        EXPECT_EQ(DamagedFiles().size(), 1u) << "the save leaves the damaged copy alone";
        // Each pass expects exactly one damaged file, so this one must go before the next case.
        fs::remove(damaged[0]);
    }
}

TEST_F(UserFileDataTest, AnOversizeFileIsDamagedWithoutBeingRead) {
    {
        // The inner block closes the stream, so its bytes are on file before the resize below.
        std::ofstream out(SavePath(), std::ios::binary);
        out << FileWith({"k#v"});
    }
    // Growing the file leaves the valid lines at its front. Only the size, one byte over the
    // limit, can make it unusable.
    fs::resize_file(SavePath(), ZemraGame::SaveFileIO::kMaxFileBytes + 1);
    LogCapture log;
    EXPECT_TRUE(Store().GetAllKey().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "larger than"), 1);
    ASSERT_EQ(DamagedFiles().size(), 1u);
    EXPECT_EQ(fs::file_size(DamagedFiles()[0]), ZemraGame::SaveFileIO::kMaxFileBytes + 1);
}

TEST_F(UserFileDataTest, ReadableOddFilesLoad) {
    // A 50 MB value between valid markers is just a long value.
    const std::string longValue(50u << 20, 'y');
    WriteBytes(SavePath(), FileWith({"long#" + longValue}));
    EXPECT_EQ(Store().GetStringForKey("long", "").size(), longValue.size());
    EXPECT_TRUE(DamagedFiles().empty());

    // The restart only drops what is in memory. The empty file is written before the next use, so
    // that is what gets loaded.
    Restart();
    WriteBytes(SavePath(), "");
    EXPECT_TRUE(Store().GetAllKey().empty()) << "an empty file is an empty store";
    EXPECT_TRUE(DamagedFiles().empty());
}

TEST_F(UserFileDataTest, BrokenUtf8IsReplacedAndTheOriginalCopiedAside) {
    const std::string original = FileWith({"name#a\xFFz", "k#v"});
    WriteBytes(SavePath(), original);
    LogCapture log;
    // FF never occurs in UTF-8, so that single byte becomes one U+FFFD. The line structure is
    // intact, and the other key loads as usual.
    EXPECT_EQ(Store().GetStringForKey("name", ""), "a\xEF\xBF\xBDz");
    EXPECT_EQ(Store().GetStringForKey("k", ""), "v");
    EXPECT_EQ(log.Count(LogLevel::Warning, "is only partly usable (not valid UTF-8); kept aside as"), 1);
    ASSERT_EQ(DamagedFiles().size(), 1u);
    EXPECT_TRUE(ReadBytes(DamagedFiles()[0]) == original);
    // A partly usable file is copied aside, not moved, so both places hold the original bytes.
    EXPECT_TRUE(ReadBytes(SavePath()) == original) << "stays loadable until the next save";

    ASSERT_TRUE(Store().SaveFile());
    EXPECT_EQ(ReadBytes(SavePath()), FileWith({"name#a\xEF\xBF\xBDz", "k#v"}));
    Restart();
    EXPECT_EQ(Store().GetStringForKey("k", ""), "v");
    EXPECT_EQ(DamagedFiles().size(), 1u) << "valid UTF-8 is not copied again";
}

TEST_F(UserFileDataTest, DeleteFileRemovesTheSaveButNotTheTemporaryFile) {
    Store().SetStringForKey("k", "v");
    ASSERT_TRUE(Store().SaveFile());
    WriteBytes(TempPath(), "leftover");
    UserFileData::DeleteFile();
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_TRUE(fs::exists(TempPath()));
    // Started after the deletion, so it counts only the load made by the fresh store.
    LogCapture log;
    EXPECT_TRUE(Store().GetAllKey().empty()) << "a fresh store from an empty disk";
    EXPECT_EQ(log.Count("NO FIEL:"), 1);
}

// A crash at any point of a write leaves a file that loads with the old progress or the new one.
TEST_F(UserFileDataTest, ACrashBetweenAnyTwoStepsLeavesTheOldOrTheNewFile) {
    // A type of its own, so EXPECT_THROW cannot mistake a real write error for the simulated
    // crash.
    struct Crash {};
    const std::string oldFile = FileWith({"progress#old"});
    const std::string newFile = FileWith({"progress#new"});
    // Relies on the SaveStep values being consecutive and in the order the save runs. A step
    // inserted between these two is covered automatically; one placed after FolderSynced is not.
    for (int step = static_cast<int>(SaveStep::TempOpened); step <= static_cast<int>(SaveStep::FolderSynced);
         ++step) {
        SCOPED_TRACE("crash after step " + std::to_string(step));
        fs::remove(TempPath());
        WriteBytes(SavePath(), oldFile);
        // Restart comes after the old file is written, so the store loads that file, and before
        // the hook is set, because a restart also drops the hook. The same effect lets the save at
        // the end of the loop run without a crash.
        Restart();
        Store().SetStringForKey("progress", "new");
        Store().SetSaveStepHook([step](SaveStep at) {
            if (static_cast<int>(at) == step) throw Crash{};
        });
        EXPECT_THROW(Store().SaveFile(), Crash);

        Restart();
        // The switch happens at Replaced: a crash after any earlier step leaves the old file, and
        // a crash after it or after FolderSynced leaves the new one.
        const bool replaced = step >= static_cast<int>(SaveStep::Replaced);
        EXPECT_EQ(ReadBytes(SavePath()), replaced ? newFile : oldFile);
        EXPECT_EQ(Store().GetStringForKey("progress", ""), replaced ? "new" : "old");
        EXPECT_TRUE(DamagedFiles().empty());

        // Whatever the crash left in the temporary file, the next save goes through.
        Store().SetStringForKey("progress", "after");
        ASSERT_TRUE(Store().SaveFile());
        EXPECT_EQ(ReadBytes(SavePath()), FileWith({"progress#after"}));
    }
}

TEST_F(UserFileDataTest, AReadBackThatDiffersKeepsTheRealFile) {
    WriteBytes(SavePath(), FileWith({"progress#old"}));
    Store().SetStringForKey("progress", "new");

    // At TempSynced the temporary file is written but not yet read back. The text put there has
    // the same length as the right one (bad for new), so comparing sizes alone would miss it.
    Store().SetSaveStepHook([this](SaveStep at) {
        if (at == SaveStep::TempSynced) WriteBytes(TempPath(), FileWith({"progress#bad"}));
    });
    EXPECT_FALSE(Store().SaveFile());
    EXPECT_EQ(ReadBytes(SavePath()), FileWith({"progress#old"}));
    EXPECT_TRUE(fs::exists(TempPath())) << "left for the next save to overwrite";

    LogCapture log;
    // Takes the place of the first hook. With the temporary file gone, the read-back logs it as
    // missing and the save returns false instead of throwing.
    Store().SetSaveStepHook([this](SaveStep at) {
        if (at == SaveStep::TempSynced) fs::remove(TempPath());
    });
    EXPECT_FALSE(Store().SaveFile());
    EXPECT_EQ(log.Count("loadFileToStrinig : NO FIEL:" + TempPath().string()), 1);
    EXPECT_EQ(ReadBytes(SavePath()), FileWith({"progress#old"}));

    // An empty function switches the hook off. The value in memory has survived both failed saves,
    // so it is written now without being set again.
    Store().SetSaveStepHook({});
    EXPECT_TRUE(Store().SaveFile());
    EXPECT_EQ(ReadBytes(SavePath()), FileWith({"progress#new"}));
}

TEST_F(UserFileDataTest, AWriteErrorReachesTheCallerAndReleasesTheLock) {
    WriteBytes(SavePath(), FileWith({"progress#old"}));
    Store().SetStringForKey("progress", "new");
    // A failure to open is reported by an exception, unlike a failed read-back, which returns
    // false.
    fs::create_directory(TempPath());  // cannot be opened for writing
    EXPECT_THROW(Store().SaveFile(), std::system_error);
    EXPECT_EQ(ReadBytes(SavePath()), FileWith({"progress#old"}));

    // The directory has to go first, or the next save would fail to open the same path again.
    fs::remove(TempPath());
    Store().SetStringForKey("progress", "newer");  // would dead-lock if the lock were still held
    EXPECT_TRUE(Store().SaveFile());
    EXPECT_EQ(ReadBytes(SavePath()), FileWith({"progress#newer"}));
}
