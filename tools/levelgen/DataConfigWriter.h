#pragma once
// Writes the configuration asset DataConfig.json: the level table, the audio table, the level item
// table and the empty retired tables, in the form src/config/DataConfigFormat.h describes. The
// board raster is written 22 integers to a line, as it is laid out.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/LevelDesigner.h"

namespace ZemraGame::Content {

class DataConfigWriter {
public:
    // `playTestFile` names the play-test table the levels were tuned with, for the file's header.
    static std::string Write(const std::vector<DesignedLevel>& levels, uint64_t seed,
                             const std::string& playTestFile = {});
    // Writes through a temporary file renamed over `path`, so a failed run leaves the old file.
    static bool WriteFile(const std::string& path, const std::string& text);
};

}  // namespace ZemraGame::Content
