// levelcheck FILE [--describe]: validates every level of a DataConfig.json. Prints one line per fault
// and exits 1 when there is any; exits 0 silently when all levels pass, 2 on bad usage. --describe also
// prints what each level offers (colours, the biggest drop one pop brings, whether it asks for a
// bank shot, shots for the bubbles to clear), for the level designer.
#include <cstdio>
#include <string>

#include "tools/levelcheck/BoardReading.h"
#include "tools/levelcheck/LevelCheck.h"
#include "tools/levelcheck/LevelGrid.h"
#include "tools/levelcheck/LevelTableReader.h"

namespace {

// The road ships at least this many designed levels.
constexpr int32_t kShippedLevels = 200;

}  // namespace

int main(int argc, char** argv) {
    const bool describe = argc == 3 && std::string(argv[2]) == "--describe";
    if (argc != 2 && !describe) {
        std::fprintf(stderr, "usage: levelcheck FILE [--describe]\n");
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
    if (describe)
        for (std::size_t i = 0; i < table.levels.size(); ++i) {
            const LevelGrid grid = LevelGrid::FromBubbleData(table.levels[i].bubbleData);
            std::printf("level %zu: colours=%d drop=%d bank=%s shots=%d bubbles=%d\n", i + 1,
                        BoardReading::Colours(grid), BoardReading::LargestDrop(grid),
                        BoardReading::NeedsBankShot(grid) ? "yes" : "no", table.levels[i].setlevelShootCount,
                        grid.CountCounting());
        }
    for (const LevelFault& fault : faults)
        std::printf("%s\n", fault.ToString().c_str());
    std::fprintf(stderr, "levelcheck: %zu levels, %zu faults\n", table.levels.size(), faults.size());
    return faults.empty() ? 0 : 1;
}
