/*
 * Assembles the configuration JSON by hand in a string stream, which keeps the order of the tables
 * and the line layout under the code's control. The JSON library serves only to quote and escape
 * strings such as the clip names and the design text. Write touches no file: it returns the
 * finished text, and WriteFile puts such text on disk in a separate step. Commas are placed by
 * index, so a new field or table must keep its neighbours' separators right.
 */
#include "tools/levelgen/DataConfigWriter.h"
#include "engine/platform/AtomicFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/levelgen/AudioTable.h"

namespace ZemraGame::Content {

namespace {

// The separator goes before each value but the first, so an empty list gives "[]".
std::string IntList(const std::vector<int32_t>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? ", " : "") + std::to_string(values[i]);
    return out + "]";
}

void WriteRaster(std::ostringstream& out, const std::vector<int32_t>& data) {
    constexpr std::size_t kLine = 22;
    out << "[";
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i % kLine == 0) out << "\n          ";
        // With 23 values, index 21 closes the first line with a bare comma, so no space trails,
        // and index 22 stands alone on the second line with no comma, being the last.
        out << data[i] << (i + 1 < data.size() ? (i % kLine == kLine - 1 ? "," : ", ") : "");
    }
    out << "\n        ]";
}

}  // namespace

std::string DataConfigWriter::Write(const std::vector<DesignedLevel>& levels, uint64_t seed,
                                    const std::string& playTestFile) {
    std::string generator = "levelgen --seed " + std::to_string(seed);
    if (!playTestFile.empty()) generator += " --playtest " + playTestFile;
    std::ostringstream out;
    out << "{\n";
    out << "  \"_generator\": " << nlohmann::json(generator).dump() << ",\n";
    out << "  \"activityCFG\": { \"activityInfo\": [], \"cardItems\": [], \"towerItemInfos\": [] },\n";

    out << "  \"audioCFG\": {\n    \"audioTable\": {";
    const auto clips = AudioTable::Clips();
    std::size_t i = 0;
    for (const auto& [id, name] : clips)
        out << (i++ ? ",\n" : "\n") << "      \"" << id << "\": " << nlohmann::json(name).dump();
    out << "\n    }\n  },\n";

    out << "  \"levelCFG\": {\n    \"levelItems\": [";
    // The same number is written twice, as a string under levelID and as an integer under
    // levelCFGID.
    for (std::size_t l = 0; l < levels.size(); ++l)
        out << (l ? ",\n" : "\n") << "      { \"levelID\": \"" << levels[l].cfg.levelID
            << "\", \"levelCFGID\": " << levels[l].cfg.levelID << " }";
    out << "\n    ]\n  },\n";

    out << "  \"dailyChallangeCFG\": { \"dailyChallangeDatas\": [] },\n";

    out << "  \"smallGameCFG\": {\n    \"bubbleLevelnfo\": [";
    for (std::size_t l = 0; l < levels.size(); ++l) {
        const auto& cfg = levels[l].cfg;
        out << (l ? ",\n" : "\n") << "      {\n";
        out << "        \"levelID\": " << cfg.levelID << ",\n";
        out << "        \"_design\": " << nlohmann::json(levels[l].design).dump() << ",\n";
        // Zero means that no play-test result was stored, so the block is left out rather than
        // showing zeros.
        if (levels[l].averageShots > 0)
            out << "        \"_playtest\": { \"averageShots\": " << levels[l].averageShots
                << ", \"goodShots\": " << levels[l].goodShots << " },\n";
        out << "        \"isHard\": " << (cfg.isHard ? "true" : "false") << ",\n";
        out << "        \"targetScore\": " << IntList(cfg.targetScore) << ",\n";
        out << "        \"setlevelShootCount\": " << cfg.setlevelShootCount << ",\n";
        out << "        \"setShootBubbleTypeID\": " << IntList(cfg.setShootBubbleTypeID) << ",\n";
        out << "        \"bubbleData\": ";
        WriteRaster(out, cfg.bubbleData);
        out << "\n      }";
    }
    out << "\n    ]\n  }\n}\n";
    return out.str();
}

bool DataConfigWriter::WriteFile(const std::string& path, const std::string& text) {
    return engine::WriteFileAtomically(path, text);
}

}  // namespace ZemraGame::Content
