// The clips the game ships: every name of the configuration's audio table loads from
// assets/audio, and the generator that makes them gives the same bytes on every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/ClipLibrary.h"

namespace {

#if defined(ZR_AUDIO_ASSETS_DIR) && defined(ZR_ASSETS_DIR) && defined(ZR_SFXGEN_EXE)

// Id of the looping track in the audio table. The clip test gives this id a range of 20 to 90
// seconds and a check of the loop seam, where the other ids must be short and begin and end near
// zero.
constexpr int kMusicId = 11;

// Maps sound ids to clip names. A missing file, broken JSON or an absent section gives an empty
// map instead of a failure, so a caller has to check for that: a loop over an empty table would
// pass without testing anything.
std::map<int, std::string> AudioTable() {
    std::ifstream in(std::filesystem::path(ZR_ASSETS_DIR) / "config" / "DataConfig.json");
    std::map<int, std::string> table;
    if (!in) return table;
    // The final false turns exceptions off: broken text yields a discarded value, which the
    // is_object test below rejects.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object() || !json.contains("audioCFG")) return table;
    const auto& audio = json["audioCFG"];
    if (!audio.is_object() || !audio.contains("audioTable") || !audio["audioTable"].is_object()) return table;
    for (const auto& [id, name] : audio["audioTable"].items())
        if (name.is_string()) table[std::stoi(id)] = name.get<std::string>();
    return table;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GeneratedClips, EveryClipOfTheAudioTableLoadsWithASaneLengthAndNoClipping) {
    const auto table = AudioTable();
    ASSERT_FALSE(table.empty()) << "assets/config/DataConfig.json has no audio table";
    ASSERT_TRUE(table.count(kMusicId));
    engine::ClipLibrary library;
    library.AddSearchFolder(ZR_AUDIO_ASSETS_DIR);
    for (const auto& [id, name] : table) {
        SCOPED_TRACE("sound " + std::to_string(id) + " " + name);
        auto clip = library.Get(name);
        ASSERT_NE(clip, nullptr);
        if (id == kMusicId) {
            EXPECT_GE(clip->length(), 20.0);
            EXPECT_LE(clip->length(), 90.0);
            // Looping: the last sample runs on into the first without a step.
            const auto& s = clip->samples();
            EXPECT_LT(std::abs(static_cast<int>(s.front()) - static_cast<int>(s.back())), 3000);
        } else {
            EXPECT_GE(clip->length(), 0.03);
            EXPECT_LE(clip->length(), 3.0) << "effects are short";
            // One-shots start and end at rest, so they never click.
            EXPECT_LT(std::abs(clip->samples().front()), 200);
            EXPECT_LT(std::abs(clip->samples().back()), 200);
        }
        // 32767 is the top of the signed 16-bit range, so a peak that reaches it counts as cut
        // off.
        EXPECT_LT(clip->Peak(), 32767) << "clipped";
        EXPECT_GT(clip->Peak(), 3000) << "(nearly) silent";
    }
}

TEST(GeneratedClips, GeneratorIsDeterministic) {
    const auto base = std::filesystem::temp_directory_path() /
                      ("zr_sfxgen_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    const auto first = base / "a";
    const auto second = base / "b";
    for (const auto& dir : {first, second}) {
        // The quotes keep paths with spaces whole in the shell. Standard output is dropped, but
        // the generator's error text still reaches the test log.
        const std::string command =
            std::string("\"") + ZR_SFXGEN_EXE + "\" --out \"" + dir.string() + "\" > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(first)) {
        SCOPED_TRACE(entry.path().filename().string());
        const auto other = second / entry.path().filename();
        ASSERT_TRUE(std::filesystem::exists(other));
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary files.
        EXPECT_TRUE(ReadAll(entry.path()) == ReadAll(other)) << "differs between runs";
        ++files;
    }
    // Every name of the game's table is among them.
    for (const auto& [id, name] : AudioTable())
        EXPECT_TRUE(std::filesystem::exists(first / (name + ".wav"))) << name;
    // An empty folder would skip the comparing loop above, so this count is what proves that
    // something was compared.
    EXPECT_GT(files, 0);
    std::filesystem::remove_all(base);
}

#endif

}  // namespace
