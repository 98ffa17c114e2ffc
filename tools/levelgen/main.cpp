// levelgen --seed N --out FILE [--levels N] [--playtest FILE [--playtest-model casual|expert]]: writes the
// configuration asset with a level table designed from the seed; a play-test table (tools/balance's
// balance.csv of a table made with the same seed) moves the shots and stars towards the road's win
// rates for the model's runs (default the casual player's). The table is checked before it
// is written; a table with faults is not written (the faults are printed and the exit status is 1). Bad usage
// exits with 2.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "tools/levelcheck/LevelCheck.h"
#include "tools/levelgen/DataConfigWriter.h"
#include "tools/levelgen/LevelDesigner.h"
#include "tools/levelgen/PlayTestTable.h"

namespace {

constexpr int32_t kDefaultLevels = 240;
constexpr int32_t kMinLevels = 200;

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

int Usage(const char* message) {
    std::fprintf(stderr,
                 "levelgen: %s\nusage: levelgen --seed N --out FILE [--levels N] [--playtest FILE] "
                 "[--playtest-model casual|expert]\n",
                 message);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ZemraGame::Content;
    uint64_t seed = 0;
    bool haveSeed = false;
    std::string outPath;
    int32_t levels = kDefaultLevels;
    std::string playTestPath;
    std::string playTestModel = "casual";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return Usage(("missing value after " + std::string(arg)).c_str());
        const std::string_view value = argv[++i];
        if (arg == "--seed") {
            if (!ParseNumber(value, seed)) return Usage("--seed takes a whole number");
            haveSeed = true;
        } else if (arg == "--out") {
            outPath = value;
        } else if (arg == "--playtest") {
            playTestPath = value;
        } else if (arg == "--playtest-model") {
            if (value != "casual" && value != "expert")
                return Usage("--playtest-model takes casual or expert");
            playTestModel = value;
        } else if (arg == "--levels") {
            if (!ParseNumber(value, levels) || levels < kMinLevels || levels > 10000)
                return Usage("--levels takes a number from 200 to 10000");
        } else {
            return Usage(("unknown option " + std::string(arg)).c_str());
        }
    }
    if (!haveSeed || outPath.empty()) return Usage("--seed and --out are required");

    std::optional<PlayTestTable> playTest;
    if (!playTestPath.empty()) {
        std::string error;
        playTest = PlayTestTable::ReadFile(playTestPath, error, playTestModel);
        if (!playTest) {
            std::fprintf(stderr, "levelgen: %s\n", error.c_str());
            return 1;
        }
    }
    const auto designed =
        LevelDesigner(seed, {.playTestTable = playTest ? &*playTest : nullptr}).DesignAll(levels);
    std::vector<ZemraGame::Games::BubbleLevelCFG> table;
    for (const DesignedLevel& level : designed)
        table.push_back(level.cfg);
    const auto faults = LevelCheck::CheckTable(table, kMinLevels);
    for (const LevelFault& fault : faults)
        std::printf("%s\n", fault.ToString().c_str());
    if (!faults.empty()) return 1;
    if (!DataConfigWriter::WriteFile(outPath, DataConfigWriter::Write(designed, seed, playTestPath))) {
        std::fprintf(stderr, "levelgen: cannot write %s\n", outPath.c_str());
        return 1;
    }
    std::printf("levelgen: %d levels written to %s\n", levels, outPath.c_str());
    std::string unplayed;
    for (const DesignedLevel& level : designed)
        if (level.averageShots == 0) unplayed += " " + std::to_string(level.cfg.levelID);
    if (!unplayed.empty())
        std::printf("levelgen: not won by the board player, estimate kept:%s\n", unplayed.c_str());
    return 0;
}
