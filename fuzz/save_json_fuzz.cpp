// Any text as the stored progress tree: reading gives a tree or an exception for the log, never a
// crash or hang, and the tree read writes out and reads back to the same text with every value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "src/save/GameAllDataAsset.h"
#include "src/save/SaveJson.h"

using ZemraGame::GameAllDataAsset;
using ZemraGame::SaveJson;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    GameAllDataAsset tree;
    try {
        tree = SaveJson::Parse<GameAllDataAsset>(text);
    } catch (const std::exception&) {
        return 0;
    }
    // The lookups the game makes on whatever was read.
    tree.GetBubbleLevelAsset().CheckLevelInfoIsExist(1);
    tree.GetPlayerDataAsset().GetToolCount(ZemraGame::ToolType::Rocket);
    (void)tree.GetGameMonthFinishValue("");

    const std::string once = SaveJson::Dump(tree);
    bool everyValueRead = false;
    const auto again = SaveJson::Parse<GameAllDataAsset>(once, &everyValueRead);
    if (!everyValueRead || SaveJson::Dump(again) != once) std::abort();
    return 0;
}
