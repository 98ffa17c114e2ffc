/*
 * Builds a temporary folder with one entry of each kind, then reads them through the whole-file
 * reader under various size limits. Success must deliver the exact bytes; refusal must leave the
 * output empty and give a reason.
 */
#include "engine/platform/WholeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(WholeFileTest, ReadsRegularFilesAndRefusesEverythingElseWithAReason) {
    std::string pattern = (fs::temp_directory_path() / "zr_wholefile_XXXXXX").string();
    // mkdtemp replaces the X characters inside the string itself, so it needs a writable buffer.
    const fs::path dir = mkdtemp(pattern.data());
    std::ofstream(dir / "ten.txt", std::ios::binary) << "0123456789";
    std::ofstream(dir / "empty.txt", std::ios::binary);
    fs::create_directories(dir / "folder.json");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);

    struct Case {
        const char* file;
        // The limit is inclusive: the ten-byte file is read at 10 and refused at 9.
        std::uint64_t limit;
        bool ok;
        const char* bytesOrReason;
    };
    const Case cases[] = {
        {"ten.txt", 100, true, "0123456789"},
        {"ten.txt", 10, true, "0123456789"},
        {"empty.txt", 10, true, ""},
        {"ten.txt", 9, false, "is larger than 9 bytes"},
        {"missing.txt", 10, false, "no file"},
        {"folder.json", 10, false, "is a directory"},
        {"pipe", 10, false, "is not a regular file"},  // never opened, so nothing blocks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The old content shows that the output is replaced even when the file is empty or
        // refused.
        std::string bytes = "left over", why;
        const bool ok = engine::ReadWholeFile(dir / c.file, c.limit, bytes, why);
        EXPECT_EQ(ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(bytes, c.bytesOrReason);
        } else {
            EXPECT_TRUE(bytes.empty());
            EXPECT_NE(why.find(c.bytesOrReason), std::string::npos) << why;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
