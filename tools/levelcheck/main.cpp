// levelcheck FILE: validates every level of a DataConfig.json. Prints one line per fault and
// exits 1 when there is any; exits 0 silently when all levels pass, 2 on bad usage.
#include <cstdio>
#include <string>

#include "tools/levelcheck/LevelCheck.h"
#include "tools/levelcheck/LevelTableReader.h"

namespace {

// The road ships at least this many designed levels.
constexpr int32_t kShippedLevels = 200;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: levelcheck FILE\n");
        return 2;
    }
    using namespace ZemraGame::Content;
    std::string text;
    if (!LevelTableReader::ReadFile(argv[1], text)) {
        std::printf("table: cannot read %s\n", argv[1]);
        return 1;
    }
    LevelTable table = LevelTableReader::Read(text);
    auto faults = table.faults;
    const auto checked = LevelCheck::CheckTable(table.levels, kShippedLevels);
    faults.insert(faults.end(), checked.begin(), checked.end());
    for (const LevelFault& fault : faults)
        std::printf("%s\n", fault.ToString().c_str());
    std::fprintf(stderr, "levelcheck: %zu levels, %zu faults\n", table.levels.size(), faults.size());
    return faults.empty() ? 0 : 1;
}
