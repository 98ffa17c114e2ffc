/*
 * Writes small WAV files into a temporary folder and checks how ClipLibrary finds, decodes and
 * keeps them. WavBytes and Wav build the files byte by byte, and the fixture gives each test its
 * own folder, already added to the library as a search folder. The tests cover caching, conversion
 * to 16-bit samples, names that are missing or refused, and folders added later. The last test
 * calls the decoder directly with bytes it cannot read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClipDecoder.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/platform/Log.h"

using engine::ClipLibrary;
using engine::LogCapture;

namespace {

// A minimal RIFF/WAVE file of PCM samples already laid out in `data`.
std::vector<uint8_t> WavBytes(int rate, int channels, int bits, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    // WAV numbers are stored lowest byte first, whatever the machine's own order: put(16, 4) gives
    // 16, 0, 0, 0.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(t[i]));
    };
    // The size of one sample for all channels together: 16-bit stereo gives 2 * 16 / 8 = 4 bytes,
    // and at 22050 Hz a byte rate of 88200.
    const auto frameBytes = static_cast<uint32_t>(channels * bits / 8);
    tag("RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36, plus the samples.
    put(36 + static_cast<uint32_t>(data.size()), 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    // Format code 1 is plain PCM.
    put(1, 2);
    put(static_cast<uint32_t>(channels), 2);
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate) * frameBytes, 4);
    put(frameBytes, 2);
    put(static_cast<uint32_t>(bits), 2);
    tag("data");
    put(static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<uint8_t> Wav(int rate, int channels, const std::vector<int16_t>& samples) {
    std::vector<uint8_t> data;
    // Each sample goes through uint16_t so that the shift works on its bit pattern: -100 is 0xFF9C
    // and is written as 0x9C, 0xFF.
    for (int16_t s : samples) {
        data.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s)));
        data.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
    }
    return WavBytes(rate, channels, 16, data);
}

class ClipLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests do not find each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("zr_clips_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "sub");
        library.AddSearchFolder(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the library looks for it.
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path dir;
    ClipLibrary library;
};

TEST_F(ClipLibraryTest, LoadsWavByNameOnceAndKeepsIt) {
    WriteFile("beep.wav", Wav(8000, 1, std::vector<int16_t>(4000, 1000)));
    auto clip = library.Get("beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);
    EXPECT_EQ(clip->Peak(), 1000);
    EXPECT_NE(library.Get("beep.wav"), nullptr) << "a name may carry its extension";
    // With the file gone, the next Get can succeed only from what the library kept.
    std::filesystem::remove(dir / "beep.wav");
    EXPECT_EQ(library.Get("beep"), clip) << "kept after the first load";
}

TEST_F(ClipLibraryTest, StereoAndEightBitFilesBecomeSixteenBitPcm) {
    WriteFile("sub/stereo.wav", Wav(22050, 2, {100, -100, 200, -200}));
    auto stereo = library.Get("sub/stereo");
    ASSERT_NE(stereo, nullptr);
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(stereo->frames(), 2);
    EXPECT_EQ(stereo->samples(), (std::vector<int16_t>{100, -100, 200, -200}));

    // In 8-bit WAV 0x80 is silence: it becomes 0, while 0xff and 0x00 land near the two ends of
    // the 16-bit range.
    const auto eight = WavBytes(8000, 1, 8, {0x80, 0xff, 0x00, 0x80});  // unsigned 8-bit
    WriteFile("eight.wav", eight);
    auto clip = library.Get("eight");
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->frames(), 4);
    EXPECT_EQ(clip->samples()[0], 0);
    EXPECT_GT(clip->samples()[1], 32000);
    EXPECT_LT(clip->samples()[2], -32000);
}

TEST_F(ClipLibraryTest, MissingClipLogsOnceAndGivesNone) {
    LogCapture log;
    EXPECT_EQ(library.Get("nothing_here"), nullptr);
    EXPECT_EQ(library.Get("nothing_here"), nullptr);
    EXPECT_EQ(library.Get("nothing_here"), nullptr);
    EXPECT_EQ(log.Count("nothing_here"), 1);
    EXPECT_EQ(library.Find("also_missing"), nullptr);
    EXPECT_EQ(log.Count("also_missing"), 0) << "Find is quiet";
}

TEST_F(ClipLibraryTest, BrokenOrHostileFilesAreRefusedWithTheReason) {
    WriteFile("broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
    auto truncated = Wav(8000, 1, std::vector<int16_t>(100, 5));
    // 30 bytes end inside the format chunk, which runs from byte 12 to 36, so no sample data is
    // left.
    truncated.resize(30);
    WriteFile("truncated.wav", truncated);
    // This file really exists one level above the search folder, so "../outside" is turned down
    // for its name and not because nothing is there.
    std::ofstream(dir.parent_path() / "outside.wav", std::ios::binary) << "x";
    LogCapture log;
    for (const char* name : {"broken", "truncated", "../outside", "/etc/passwd", "", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(library.Get(name), nullptr);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Audio clip not found"), 6);
    // "broken" and "truncated" are proper names whose content fails to decode; the other four are
    // refused as names.
    EXPECT_EQ(log.Count("not a valid clip name"), 4);
    EXPECT_EQ(log.Count("broken"), 1);
    // It lies outside `dir`, so TearDown would leave it behind.
    std::filesystem::remove(dir.parent_path() / "outside.wav");
}

TEST_F(ClipLibraryTest, RegisteredClipsAndLaterFoldersAreFound) {
    auto made = std::make_shared<engine::AudioClip>("made", 1000, 1, std::vector<int16_t>(10, 0));
    library.Register("made", made);
    EXPECT_EQ(library.Get("made"), made);

    // This miss comes first on purpose: AddSearchFolder must make the library look again for a
    // name it already failed to find.
    EXPECT_EQ(library.Find("late"), nullptr);
    WriteFile("sub/late.wav", Wav(1000, 1, {1, 2}));
    library.AddSearchFolder(dir / "sub");
    EXPECT_NE(library.Find("late"), nullptr) << "a new folder may hold what was missing";
}

TEST(AudioClipDecoder, TellsTheFormatByTheBytes) {
    std::string error;
    // Starts with the Ogg signature but holds no valid stream, so the error must speak of Ogg; the
    // plain text below matches no known signature.
    const std::vector<uint8_t> junk = {'O', 'g', 'g', 'S', 0, 0, 0, 0};
    EXPECT_EQ(engine::AudioClipDecoder::Decode(junk, "junk", &error), nullptr);
    EXPECT_NE(error.find("Ogg"), std::string::npos);
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_EQ(engine::AudioClipDecoder::Decode(text, "text", &error), nullptr);
    EXPECT_NE(error.find("neither"), std::string::npos);
}

}  // namespace
