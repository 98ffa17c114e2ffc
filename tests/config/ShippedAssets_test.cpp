// The configuration assets under assets/config must read without a single warning, and every
// text id the code names must exist in all four languages. Until the content is generated there
// is nothing to check, and the tests say so by skipping.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "src/config/DataConfigReader.h"
#include "src/config/LocalizationConfigReader.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Three steps up lead from the file to tests/config, to tests, to the project root. The two paths
// below are built from it, so it must stay defined first.
const std::filesystem::path kRoot = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
const std::filesystem::path kDataConfig = kRoot / "assets/config/DataConfig.json";
const std::filesystem::path kLocalization = kRoot / "assets/config/LocalizationConfig.json";

// Text ids in the forms TextId.h lists.
void CollectTextIds(const std::string& s, std::set<int32_t>& ids) {
    // Takes the first literal argument when a comma or closing parenthesis follows. It also
    // matches the start of a two-number range, which does no harm because the ids go into a set.
    static const std::regex single(R"((?:GetLocalizationText|ShowInfoTips|TextId)\(\s*(-?\d+)\s*[,)])");
    // Matches only when both bounds are literals; a call with a variable bound adds nothing
    // through this pattern.
    static const std::regex range(R"(GetLocalizationText\(\s*(-?\d+)\s*,\s*(-?\d+)\s*\))");
    // Captures everything between the braces, with or without the explicit vector type; the number
    // pattern then splits it.
    static const std::regex list(R"(GetLocalizationText\(\s*(?:std::vector<int32_t>)?\{([-\d,\s]*)\})");
    static const std::regex number(R"(-?\d+)");
    for (std::sregex_iterator it(s.begin(), s.end(), single), end; it != end; ++it)
        ids.insert(std::stoi((*it)[1]));
    // Both bounds are inclusive, so (3, 5) adds 3, 4 and 5.
    for (std::sregex_iterator it(s.begin(), s.end(), range), end; it != end; ++it)
        for (int32_t id = std::stoi((*it)[1]); id <= std::stoi((*it)[2]); ++id)
            ids.insert(id);
    for (std::sregex_iterator it(s.begin(), s.end(), list), end; it != end; ++it) {
        // The inner iterators point into this string, so it needs a name that outlives the loop
        // below.
        const std::string inner = (*it)[1];
        for (std::sregex_iterator n(inner.begin(), inner.end(), number), e; n != e; ++n)
            ids.insert(std::stoi(n->str()));
    }
}

// Gathers the ids from each .cpp and .h file under src. Files are scanned as whole texts, so a
// call broken over several lines is still found, and so is one inside a comment.
std::set<int32_t> TextIdsInSources() {
    std::set<int32_t> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kRoot / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        CollectTextIds(text.str(), ids);
    }
    return ids;
}

TEST(ShippedAssetsTest, TheScanFindsIdsInEveryForm) {
    // Guards the patterns against silently matching nothing.
    std::set<int32_t> ids;
    CollectTextIds(
        "GetLocalizationText(12).first; GetLocalizationText(3, 5); GetLocalizationText({7, 8});"
        "GetLocalizationText(std::vector<int32_t>{9}); ShowInfoTips(40, 1.5f); {Bomb, 100, TextId(41)}"
        "GetLocalizationText(id); GetLocalizationText(first, 2)",
        ids);
    // 12 comes from the single form, 3 to 5 from the range, 7, 8 and 9 from the lists, 40 and 41
    // from the other two names. The 100 and the calls with variables must add nothing.
    EXPECT_EQ(ids, (std::set<int32_t>{3, 4, 5, 7, 8, 9, 12, 40, 41}));
}

TEST(ShippedAssetsTest, DataConfigReadsCleanly) {
    ASSERT_TRUE(std::filesystem::exists(kDataConfig)) << "no " << kDataConfig;
    // The capture has to exist before the read, since each line it holds afterwards, whatever its
    // level, becomes a failure.
    LogCapture log;
    const auto cfg = ZemraGame::DataConfigReader::FromFile(kDataConfig);
    ASSERT_NE(cfg, nullptr);
    for (const auto& line : log.lines())
        ADD_FAILURE() << line.text;
    // Reading quietly is not enough; both tables must also contain records.
    EXPECT_FALSE(cfg->smallGameCFG.bubbleLevelInfo.empty());
    EXPECT_FALSE(cfg->audioCFG.audioTable.empty());
}

TEST(ShippedAssetsTest, EveryTextIdOfTheCodeExistsInAllFourLanguages) {
    ASSERT_TRUE(std::filesystem::exists(kLocalization)) << "no " << kLocalization;
    LogCapture log;
    const auto asset = ZemraGame::LocalizationConfigReader::FromFile(kLocalization);
    ASSERT_NE(asset, nullptr);
    for (const auto& line : log.lines())
        ADD_FAILURE() << line.text;
    // The size is fixed first because the loop below runs over the entries present and would not
    // notice a missing language.
    ASSERT_EQ(asset->table.size(), 4u) << "English, Russian, Chinese, Portuguese";
    // Table keys are strings, so each id is looked up in decimal form. The check does not stop at
    // the first gap, so one run lists each missing pair of id and language.
    for (int32_t id : TextIdsInSources())
        for (size_t position = 0; position < asset->table.size(); ++position)
            EXPECT_TRUE(asset->table[position].languageTable.contains(std::to_string(id)))
                << "text id " << id << " missing from language position " << position;
}

}  // namespace
