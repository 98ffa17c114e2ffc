/*
 * Checks the platform layer: seeded random numbers, the choice of the data folder, saved
 * preferences, the culture name and the opening of addresses. These keep process-wide state, so
 * the tests seed, override or reset it first, and TempFolder and ScopedEnv keep the user's own
 * folders and variables out of it. Preferences live in prefs.json inside the data folder, so their
 * fixture overrides the folder before touching them. Calling Unload and then a getter is how a
 * test reads back what is on disk. The address tests swap in a launcher that records its
 * arguments, while the Spawn tests go to the real system.
 */
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/Culture.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"

namespace fs = std::filesystem;
using engine::LogLevel;

namespace {

// A fresh folder under the system's temporary folder, removed at the end of the test.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the unique name over the X characters in place, so it needs a writable
        // string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "zr-platform-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Sets (or, with nullopt, unsets) environment variables and puts the old values back afterwards.
class ScopedEnv {
public:
    void Set(const char* name, std::optional<std::string> value) {
        // Only the first Set of a name saves the old value. A loop that sets the same variable for
        // each case would otherwise save its own test values and restore those.
        if (!saved_.count(name)) {
            const char* old = getenv(name);
            // The value is copied because setenv may invalidate what getenv returned. nullopt
            // records that the variable was absent, so it is unset again later instead of being
            // left empty.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        for (auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// A file that is missing or cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces any old content; the stream is closed on return, so the text can be read back at once.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Lists folders as well as files, without descending. Sorted, because the order of directory
// iteration is unspecified.
std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// ---------------------------------------------------------------------------------------------
// Random

TEST(RandomTest, SeededSequenceIsTheSameEverywhere) {
    // The first mt19937 outputs for seed 5489 are fixed by the C++ standard; a range of 100 has
    // no rejected draws there, so these are exactly output % 100. A library distribution would differ.
    engine::Random::Seed(5489);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i)
        draws.push_back(engine::Random::Range(0, 100));
    // For instance, the first output is 3499211612, which gives 12.
    EXPECT_EQ(draws, (std::vector<int>{12, 2, 34, 85, 4}));

    engine::Random::Seed(5489);
    // One draw is divided by 2^32 - 1 and not by 2^32, so 1.0 itself can come up. Here the result
    // is about 0.8147.
    EXPECT_NEAR(engine::Random::Value(), 3499211612.0 / 4294967295.0, 1e-7);
}

TEST(RandomTest, ReseedingRepeatsAMixedSequence) {
    // Mixes the three kinds of draw, so a kind that took its numbers from some other, unseeded
    // source would make two runs with one seed differ.
    auto run = [](uint32_t seed) {
        engine::Random::Seed(seed);
        std::vector<double> out;
        for (int i = 0; i < 200; ++i) {
            out.push_back(engine::Random::Range(-50, 50));
            out.push_back(engine::Random::Range(1.2f, 1.8f));
            out.push_back(engine::Random::Value());
        }
        return out;
    };
    EXPECT_EQ(run(42), run(42));
    EXPECT_NE(run(42), run(43));
}

TEST(RandomTest, IntegerRangeStaysInBoundsAndReachesEveryValue) {
    engine::Random::Seed(1);
    // An empty or reversed range returns its first argument instead of failing.
    EXPECT_EQ(engine::Random::Range(3, 3), 3);
    EXPECT_EQ(engine::Random::Range(5, 2), 5);
    EXPECT_EQ(engine::Random::Range(-7, -8), -7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int v = engine::Random::Range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 2);
        seen.insert(v);
        ASSERT_EQ(engine::Random::Range(9, 10), 9);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
    for (int i = 0; i < 1000; ++i) {
        // The span here is 2^32 - 1, which does not fit a signed int, so it must not be computed
        // as one.
        int v = engine::Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(RandomTest, IntegerRangeIsNotBiasedTowardsLowValues) {
    // A span of 3 * 2^30: taking the raw 32-bit draw modulo the span would give the lowest third
    // half of all results instead of a third.
    engine::Random::Seed(2024);
    const int lo = INT_MIN;
    // This is 2^30, worked out in 64 bits because 3 * 2^30 overflows an int. The 2^32 raw draws
    // are four blocks of 2^30 and the span covers three, so a plain modulo would fold the fourth
    // block onto the first.
    const int hi = static_cast<int>(static_cast<int64_t>(INT_MIN) + 3 * (int64_t{1} << 30));
    const int64_t firstThirdEnd = static_cast<int64_t>(INT_MIN) + (int64_t{1} << 30);
    int low = 0;
    const int n = 6000;
    for (int i = 0; i < n; ++i)
        if (engine::Random::Range(lo, hi) < firstThirdEnd) ++low;
    // With 6000 draws the standard deviation is about 0.006, so 0.03 allows some five of them,
    // while a biased share of 0.5 is far outside. The fixed seed makes the result repeatable.
    EXPECT_NEAR(static_cast<double>(low) / n, 1.0 / 3.0, 0.03);
}

TEST(RandomTest, FloatRangeIncludesItsBoundsInEitherOrder) {
    engine::Random::Seed(7);
    EXPECT_EQ(engine::Random::Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 2000; ++i) {
        float v = engine::Random::Range(1.2f, 1.8f);
        ASSERT_GE(v, 1.2f);
        ASSERT_LE(v, 1.8f);
        // Reversed bounds cover the same interval here, unlike the integer version, which returns
        // its first argument.
        float r = engine::Random::Range(1.f, -1.f);
        ASSERT_GE(r, -1.f);
        ASSERT_LE(r, 1.f);
        float u = engine::Random::Value();
        ASSERT_GE(u, 0.f);
        ASSERT_LE(u, 1.f);
    }
}

// ---------------------------------------------------------------------------------------------
// Data folder

class DataFolderTest : public ::testing::Test {
protected:
    // The chosen folder is remembered between calls, so it is forgotten on both sides of each
    // test.
    void SetUp() override { engine::DataFolder::Reset(); }
    void TearDown() override { engine::DataFolder::Reset(); }
    TempFolder temp;
    ScopedEnv env;
};

TEST_F(DataFolderTest, OverrideWinsAndIsCreated) {
    // Set only to be overruled: the last check shows that the folder it names was not even
    // created.
    env.Set("XDG_DATA_HOME", (temp.path() / "xdg").string());
    engine::DataFolder::SetOverride(temp.path() / "given" / "deep");
    EXPECT_EQ(engine::DataFolder::path(), temp.path() / "given" / "deep");
    EXPECT_TRUE(fs::is_directory(temp.path() / "given" / "deep"));
    EXPECT_EQ(engine::DataFolder::persistentDataPath(), (temp.path() / "given" / "deep").string());
    EXPECT_FALSE(fs::exists(temp.path() / "xdg"));
}

TEST_F(DataFolderTest, EnvironmentChoosesTheFolder) {
    struct Case {
        std::optional<std::string> xdg;
        fs::path expected;  // relative to the temporary folder
    };
    const std::vector<Case> cases = {
        {(temp.path() / "xdg").string(), "xdg/ZududaRirazev"},
        {std::nullopt, "home/.local/share/ZududaRirazev"},
        {"", "home/.local/share/ZududaRirazev"},
        {"relative/data", "home/.local/share/ZududaRirazev"},  // relative values are ignored
    };
    // The fallback is built from HOME, so it is pointed into the temporary folder to keep the test
    // out of the user's real one.
    env.Set("HOME", (temp.path() / "home").string());
    for (auto& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("<unset>"));
        env.Set("XDG_DATA_HOME", c.xdg);
        // Drops the folder chosen for the previous case, so that the variables are read again.
        engine::DataFolder::Reset();
        EXPECT_EQ(engine::DataFolder::path(), temp.path() / c.expected);
        EXPECT_TRUE(fs::is_directory(temp.path() / c.expected));
    }
}

// ---------------------------------------------------------------------------------------------
// Preferences

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolder::SetOverride(temp.path());
        // Drops values held from earlier, so the next access loads from the folder just set.
        engine::Preferences::Unload();
    }
    void TearDown() override {
        // Throws away unsaved values without writing them, while the test's folder is still in
        // force.
        engine::Preferences::Unload();
        engine::DataFolder::Reset();
    }
    fs::path prefsFile() const { return temp.path() / "prefs.json"; }
    TempFolder temp;
};

TEST_F(PreferencesTest, ValuesAndTheirTypesSurviveAReload) {
    using engine::Preferences;
    Preferences::SetString("name", "Ирина \"#1\"");
    Preferences::SetString("empty", "");
    Preferences::SetInt("level", 7);
    Preferences::SetInt("lowest", INT_MIN);
    Preferences::SetFloat("volume", 0.1f);
    // A whole float must be stored so that it comes back as a float. If it were written as a plain
    // 3 it would load as an integer, and GetFloat would return its default, as it does for "level"
    // below.
    Preferences::SetFloat("whole", 3.f);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Unload();

    EXPECT_EQ(Preferences::GetString("name"), "Ирина \"#1\"");
    EXPECT_TRUE(Preferences::HasKey("empty"));
    // A stored empty string counts as a value, so the default is not used.
    EXPECT_EQ(Preferences::GetString("empty", "d"), "");
    EXPECT_EQ(Preferences::GetInt("level"), 7);
    EXPECT_EQ(Preferences::GetInt("lowest"), INT_MIN);
    // Compared exactly: the text form has to carry enough digits to give back the same float.
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("whole"), 3.f);
    // A getter of another type sees only its default.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("level", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::GetString("level", "d"), "d");
    EXPECT_FALSE(Preferences::HasKey("missing"));
    EXPECT_EQ(Preferences::GetInt("missing", 9), 9);
}

TEST_F(PreferencesTest, SettingAnotherTypeReplacesTheValue) {
    engine::Preferences::SetInt("k", 1);
    engine::Preferences::SetString("k", "x");
    // A key holds one value whatever its type, so the integer is gone and the default comes back.
    EXPECT_EQ(engine::Preferences::GetInt("k", 5), 5);
    EXPECT_EQ(engine::Preferences::GetString("k"), "x");
}

TEST_F(PreferencesTest, SavedFileIsAPlainObjectAndNoTemporaryIsLeft) {
    engine::Preferences::SetString("s", "text");
    engine::Preferences::SetInt("i", -5);
    engine::Preferences::SetFloat("f", 0.5f);
    ASSERT_TRUE(engine::Preferences::Save());
    // The temporary file used during a save must be gone afterwards.
    EXPECT_EQ(FileNames(temp.path()), (std::vector<std::string>{"prefs.json"}));
    // Compared as parsed JSON, so key order and spacing in the file do not matter.
    auto doc = nlohmann::json::parse(ReadFile(prefsFile()));
    EXPECT_EQ(doc, nlohmann::json::parse(R"({"s": "text", "i": -5, "f": 0.5})"));
}

TEST_F(PreferencesTest, LoadsAFileWrittenElsewhereLazily) {
    // The file is written after SetUp has unloaded the preferences, so it is found only if loading
    // waits for the first getter. The two integers are the limits of int.
    WriteFile(prefsFile(), R"({"s": "x", "i": 2147483647, "u": -2147483648, "f": 1.5, "w": 2.0})");
    EXPECT_EQ(engine::Preferences::GetString("s"), "x");
    EXPECT_EQ(engine::Preferences::GetInt("i"), INT_MAX);
    EXPECT_EQ(engine::Preferences::GetInt("u"), INT_MIN);
    EXPECT_EQ(engine::Preferences::GetFloat("f"), 1.5f);
    EXPECT_EQ(engine::Preferences::GetFloat("w"), 2.f);
    // The decimal point decides the type: 2.0 is a float, so GetInt returns its default although
    // the value is whole.
    EXPECT_EQ(engine::Preferences::GetInt("w", -1), -1);
}

TEST_F(PreferencesTest, FailedWriteKeepsTheOldFileAndTheChanges) {
    engine::Preferences::SetInt("a", 1);
    ASSERT_TRUE(engine::Preferences::Save());
    const std::string before = ReadFile(prefsFile());

    // A folder where the temporary file goes makes the write fail, even for root.
    fs::create_directory(temp.path() / "prefs.json.tmp");
    engine::Preferences::SetInt("a", 2);
    {
        engine::LogCapture log;
        EXPECT_FALSE(engine::Preferences::Save());
        EXPECT_EQ(log.Count(LogLevel::Warning, "could not be written"), 1);
    }
    EXPECT_EQ(ReadFile(prefsFile()), before);

    // With the obstacle gone, Save is repeated without setting the value again, so the 2 must
    // still have been pending in memory after the failure.
    fs::remove(temp.path() / "prefs.json.tmp");
    ASSERT_TRUE(engine::Preferences::Save());
    engine::Preferences::Unload();
    EXPECT_EQ(engine::Preferences::GetInt("a"), 2);
}

TEST_F(PreferencesTest, DamagedFileIsKeptAsideAndDefaultsAreUsed) {
    // Covers text that is not JSON, JSON that is not an object, values other than strings and
    // numbers, numbers too large for an int or a float, and invalid UTF-8. One bad value condemns
    // the whole file, even next to a good one. The million brackets would exhaust the stack of a
    // naive recursive parser, and the last entry is well-formed JSON refused for its 5 MiB string.
    const std::vector<std::string> damaged = {
        "",
        "not json",
        R"({"a": 1)",
        "[1, 2]",
        R"("just text")",
        R"({"a": [1]})",
        R"({"a": {"b": 1}})",
        R"({"a": true})",
        R"({"a": null})",
        R"({"a": 99999999999})",
        R"({"a": 1e300})",
        R"({"a": "ok", "b": false})",
        "{\"a\": \"\xff\xfe\"}",
        std::string(1'000'000, '['),
        "{\"a\": \"" + std::string(5 << 20, 'x') + "\"}",
    };
    const std::regex asideName(R"(prefs\.json\.damaged-\d+(-\d+)?)");
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        // The previous case leaves a fresh prefs.json and a set-aside file, which would upset the
        // file counts below.
        for (auto& entry : fs::directory_iterator(temp.path()))
            fs::remove(entry.path());
        engine::Preferences::Unload();
        WriteFile(prefsFile(), damaged[i]);

        engine::LogCapture log;
        // This first getter triggers the load. The single warning expected below shows that HasKey
        // does not load and complain again.
        EXPECT_EQ(engine::Preferences::GetInt("a", 42), 42);
        EXPECT_FALSE(engine::Preferences::HasKey("a"));
        EXPECT_EQ(log.Count(LogLevel::Warning, "damaged"), 1);

        auto names = FileNames(temp.path());
        // One file in all means the damaged one was moved and not copied; its bytes must be
        // unchanged.
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(std::regex_match(names[0], asideName)) << names[0];
        EXPECT_EQ(ReadFile(temp.path() / names[0]), damaged[i]);

        // The next save writes a fresh file and leaves the damaged one alone.
        engine::Preferences::SetInt("b", 3);
        ASSERT_TRUE(engine::Preferences::Save());
        EXPECT_EQ(FileNames(temp.path()).size(), 2u);
        EXPECT_EQ(ReadFile(temp.path() / names[0]), damaged[i]);
        EXPECT_EQ(nlohmann::json::parse(ReadFile(prefsFile())), nlohmann::json::parse(R"({"b": 3})"));
    }
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllReachTheFile) {
    using engine::Preferences;
    Preferences::SetInt("a", 1);
    Preferences::SetString("b", "2");
    Preferences::SetFloat("c", 3.f);
    Preferences::DeleteKey("b");
    // Deleting a key that does not exist changes nothing and does not disturb the save.
    Preferences::DeleteKey("never-set");
    ASSERT_TRUE(Preferences::Save());
    Preferences::Unload();
    EXPECT_TRUE(Preferences::HasKey("a"));
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_TRUE(Preferences::HasKey("c"));

    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("a"));
    ASSERT_TRUE(Preferences::Save());
    Preferences::Unload();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_FALSE(Preferences::HasKey("c"));
    // The file then holds an empty object. An empty file would be taken for a damaged one on the
    // next load.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(prefsFile())), nlohmann::json::object());
}

TEST_F(PreferencesTest, NonFiniteFloatIsRefusedSoTheFileStaysReadable) {
    engine::LogCapture log;
    // JSON has no way to write NaN or infinity, and nlohmann::json writes null for them. A null
    // value makes the whole file count as damaged, so one such number would cost every other
    // setting.
    engine::Preferences::SetFloat("f", NAN);
    engine::Preferences::SetFloat("g", INFINITY);
    EXPECT_EQ(log.Count(LogLevel::Warning, "not a finite number"), 2);
    EXPECT_FALSE(engine::Preferences::HasKey("f"));
    engine::Preferences::SetFloat("h", 1.f);
    ASSERT_TRUE(engine::Preferences::Save());
    engine::Preferences::Unload();
    EXPECT_EQ(engine::Preferences::GetFloat("h"), 1.f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "damaged"), 0);
}

TEST_F(PreferencesTest, UnsavedChangesAreNotWrittenBehindTheGamesBack) {
    engine::Preferences::SetInt("a", 1);
    // Unload discards the pending change, so neither the file nor the key may exist afterwards.
    engine::Preferences::Unload();
    EXPECT_FALSE(fs::exists(prefsFile()));
    EXPECT_FALSE(engine::Preferences::HasKey("a"));
}

// ---------------------------------------------------------------------------------------------
// Culture

class CultureTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Culture::SetOverride(""); }
    ScopedEnv env;
};

TEST_F(CultureTest, NameComesFromTheFirstNonEmptyLocaleVariable) {
    struct Case {
        // In order of precedence; nullopt stands for an unset variable.
        std::optional<std::string> lcAll, lcMessages, lang;
        std::string expected;
    };
    // Encoding and modifier are cut off, the underscore becomes a hyphen and letter case is
    // corrected: "EN_gb.ISO-8859-1" gives "en-GB". The first non-empty variable decides alone, so
    // "C" in LC_ALL gives en-US although LANG names Russian. Malformed names also end at en-US.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, "ru_RU.UTF-8", "ru-RU"},
        {"zh_CN", "de_DE.UTF-8", "en_US.UTF-8", "zh-CN"},
        {"", "pt_BR.utf8@x", "de_DE", "pt-BR"},
        {std::nullopt, "", "fr_FR@euro", "fr-FR"},
        {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", "en-US"},
        {"POSIX", std::nullopt, std::nullopt, "en-US"},
        {"C.UTF-8", std::nullopt, std::nullopt, "en-US"},
        {std::nullopt, std::nullopt, std::nullopt, "en-US"},
        {"", "", "", "en-US"},
        {std::nullopt, std::nullopt, "de", "de"},
        {std::nullopt, std::nullopt, "EN_gb.ISO-8859-1", "en-GB"},
        {std::nullopt, std::nullopt, "../../etc/passwd", "en-US"},
        {std::nullopt, std::nullopt, "ru_", "en-US"},
        {std::nullopt, std::nullopt, "ru RU", "en-US"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.lcAll.value_or("-") + " | " + c.lcMessages.value_or("-") + " | " +
                     c.lang.value_or("-"));
        // All three are set or unset for every case, so neither the previous case nor the
        // machine's own locale shows through.
        env.Set("LC_ALL", c.lcAll);
        env.Set("LC_MESSAGES", c.lcMessages);
        env.Set("LANG", c.lang);
        EXPECT_EQ(engine::Culture::Name(), c.expected);
    }
}

TEST_F(CultureTest, OverrideWinsWhileSet) {
    env.Set("LC_ALL", "ru_RU.UTF-8");
    engine::Culture::SetOverride("pt-BR");
    EXPECT_EQ(engine::Culture::Name(), "pt-BR");
    // An override is normalized in the same way as a locale variable.
    engine::Culture::SetOverride("zh_CN.UTF-8");
    EXPECT_EQ(engine::Culture::Name(), "zh-CN");
    engine::Culture::SetOverride("");
    EXPECT_EQ(engine::Culture::Name(), "ru-RU");
}

// ---------------------------------------------------------------------------------------------
// Application

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetHeadless(false);
        // Records the command instead of starting a browser, and reports success. It captures the
        // fixture, so TearDown has to remove it before the fixture is destroyed.
        engine::Application::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    void TearDown() override {
        engine::Application::SetLauncher({});
        engine::Application::SetHeadless(false);
    }
    std::vector<std::vector<std::string>> launched;
};

TEST_F(ApplicationTest, OnlyWebAndMailAddressesAreOpenable) {
    // The scheme is matched without regard to case, must open the string and needs something after
    // it, and web addresses also need a host. Spaces, line breaks, quotes, backticks, pipes,
    // backslashes and non-ASCII letters are refused, as is an address of over 9000 characters. A
    // leading dash would be read by the opener as an option.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.com", true},
        {"http://example.com/a?b=c&d=$e;f#g", true},
        {"HTTPS://Example.com/", true},
        {"mailto:someone@example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"xdg-open", false},
        {"--help", false},
        {"-https://example.com", false},
        {" https://example.com", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https:example.com", false},
        {"mailto:", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"https://example.com/`id`", false},
        {"https://example.com/\"x", false},
        {"https://example.com/|id", false},
        {"https://example.com/\\", false},
        {"https://пример.рф", false},
        {"https://example.com/" + std::string(9000, 'a'), false},
    };
    for (auto& [url, openable] : cases)
        EXPECT_EQ(engine::Application::IsOpenableURL(url), openable) << url;
}

TEST_F(ApplicationTest, RefusedAddressIsLoggedAndNeverLaunched) {
    engine::LogCapture log;
    EXPECT_FALSE(engine::Application::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(engine::Application::OpenURL("https://x.org/`touch pwned`"));
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "OpenURL refused"), 2);
}

TEST_F(ApplicationTest, AddressReachesTheOpenerAsOneArgument) {
    const std::string url = "https://example.com/?q=$(touch${IFS}pwned);rm&x=1";
    EXPECT_FALSE(engine::Application::IsOpenableURL(url));  // braces must be escaped in an address
    // Each of these characters is legal in an address although a shell would act on it. The text
    // therefore passes the check and has to arrive unchanged as a single argument.
    const std::string legal = "https://example.com/?q=$(touch$IFS$9pwned);rm&x='1'";
    ASSERT_TRUE(engine::Application::OpenURL(legal));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", legal}));
}

TEST_F(ApplicationTest, StoreAddressOpensTheStoresWebPage) {
    ASSERT_TRUE(engine::Application::OpenURL("market://details?id=com.example.game"));
    ASSERT_EQ(launched.size(), 1u);
    // Element 0 is the opener's name and element 1 the address; only the id is carried over from
    // the store link.
    EXPECT_EQ(launched[0][1], "https://play.google.com/store/apps/details?id=com.example.game");
    EXPECT_FALSE(engine::Application::OpenURL("market://details?id=a b"));  // still checked after mapping
}

TEST_F(ApplicationTest, HeadlessRunOpensNothing) {
    engine::Application::SetHeadless(true);
    // Reports success, so callers carry on as usual although nothing was launched.
    EXPECT_TRUE(engine::Application::OpenURL("https://example.com"));
    EXPECT_TRUE(launched.empty());
}

TEST_F(ApplicationTest, SpawnPassesArgumentsWithoutAShell) {
    TempFolder temp;
    const fs::path script = temp.path() / "record";
    const fs::path out = temp.path() / "args";
    // The script records its argument count on one line and then the first argument without a line
    // break. If the text were split on the way, the count would be above 1.
    WriteFile(script, "#!/bin/sh\n{ printf '%s\\n' \"$#\"; printf '%s' \"$1\"; } > '" + out.string() + "'\n");
    fs::permissions(script, fs::perms::owner_all);
    const std::string p = (temp.path() / "pwned").string();
    // Each numbered piece would create its own file through a different piece of shell syntax, so
    // a leftover name would tell which one was interpreted.
    const std::string hostile = "x; touch " + p + "1 $(touch " + p + "2) `touch " + p + "3` | touch " + p +
                                "4 && touch " + p + "5 > " + p + "6";

    int pid = engine::Application::Spawn({script.string(), hostile});
    ASSERT_GT(pid, 0);
    int status = 0;
    // Spawn returns without waiting, so the output may be read only after the child has ended.
    // Spawn must also leave the child to be collected here, or waitpid would fail.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(out), "1\n" + hostile);
    // Only the script and its output exist; none of the numbered files was created.
    EXPECT_EQ(FileNames(temp.path()), (std::vector<std::string>{"args", "record"}));
}

TEST_F(ApplicationTest, SpawnOfAMissingProgramFailsWithAWarning) {
    engine::LogCapture log;
    // A program that cannot be started must show in the return value, not merely as a child that
    // exits early.
    EXPECT_EQ(engine::Application::Spawn({"zr-no-such-program-anywhere", "https://example.com"}), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "could not be started"), 1);
}

}  // namespace
