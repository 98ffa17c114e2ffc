/*
 * Checks how ShippedFonts::Match picks a font file from a folder for a list of languages. Each
 * test fills a temporary folder of its own with copies of installed system fonts, so those fonts
 * must be present on the machine.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/FontLibrary.h"
#include "engine/render/ShippedFonts.h"

namespace fs = std::filesystem;
using engine::FontLibrary;
using engine::ShippedFonts;

namespace {

// The fonts the package ships, as the desktop's packages install them (deps/apt.txt).
const fs::path kDejaVu = "/usr/share/fonts/truetype/dejavu";
const fs::path kMicroHei = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class ShippedFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("shipped-fonts-" + std::to_string(::getpid()));
        // The process id keeps test processes running side by side apart; this clears what an
        // earlier process with the same id may have left.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Throws if the source is missing or the name is already taken in the folder, so a test ships
    // each name once.
    void Ship(const fs::path& font, const std::string& as) { fs::copy_file(font, dir_ / as); }
    fs::path dir_;
};

TEST_F(ShippedFontsTest, EachFontIndexGetsTheUprightFontThatCoversItsLanguages) {
    // Bold sorts before the regular face and a broken file before both: neither may be taken.
    Ship(kDejaVu / "DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf");
    Ship(kDejaVu / "DejaVuSans.ttf", "DejaVuSans.ttf");
    Ship(kMicroHei, "wqy-microhei.ttc");
    std::ofstream(dir_ / "Broken.ttf") << "not a font";
    std::ofstream(dir_ / "README.txt") << "fonts for the browser build";

    const auto& table = FontLibrary::FontTable();
    ASSERT_EQ(table.size(), 2u);
    auto latin = ShippedFonts::Match(dir_, table[0]);
    ASSERT_TRUE(latin.has_value());
    EXPECT_EQ(fs::path(latin->path).filename(), "DejaVuSans.ttf");
    auto chinese = ShippedFonts::Match(dir_, table[1]);
    ASSERT_TRUE(chinese.has_value());
    EXPECT_EQ(fs::path(chinese->path).filename(), "wqy-microhei.ttc");
    // A .ttc file holds several faces, so the path alone does not say which one to load.
    EXPECT_EQ(chinese->faceIndex, 0);
}

TEST_F(ShippedFontsTest, NoMatchWhenNothingCoversTheLanguageOrThereIsNoFolder) {
    Ship(kDejaVu / "DejaVuSans.ttf", "DejaVuSans.ttf");
    EXPECT_FALSE(ShippedFonts::Match(dir_, {"zh-cn"}).has_value());
    // One file has to cover the whole list: here Latin and Cyrillic together.
    EXPECT_TRUE(ShippedFonts::Match(dir_, {"en", "ru", "pt"}).has_value());
    EXPECT_FALSE(ShippedFonts::Match(dir_ / "missing", {"en"}).has_value());
}

}  // namespace
