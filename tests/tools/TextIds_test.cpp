// Every text the game can ask for exists, non-empty, in all four languages of the shipped
// localization asset, with the same format slots as the English text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "ToolsPaths.h"
#include "src/config/LocalizationConfigReader.h"

namespace ZemraGame::Content {
namespace {

// Ids the screens, tips and windows show: titles, labels, tool texts, the new-bubble
// introductions, the advert and survey windows.
std::set<int32_t> ScreenTextIds() {
    // These three ids lie outside the ranges below. Id 46 falls between the first two ranges and
    // is left out. Both ends of each range are included.
    std::set<int32_t> ids = {3, 6, 1016};
    for (int32_t id = 8; id <= 45; ++id)
        ids.insert(id);
    for (int32_t id = 47; id <= 71; ++id)
        ids.insert(id);
    for (int32_t id = 1046; id <= 1051; ++id)
        ids.insert(id);
    return ids;
}

// Text ids written as literals in the forms that src/config/TextId.h lists.
std::set<int32_t> IdsInSource(const std::string& text) {
    // The search works on raw text, so a match inside a comment or a string counts too. Results go
    // into a set, which makes it harmless when two patterns find the same id.
    std::set<int32_t> ids;
    // The regex iterator refers to the regex and the text without copying them. The temporary
    // regex passed in lives until this call returns, which is long enough.
    auto each = [&text](const std::regex& re, auto&& use) {
        for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it)
            use(*it);
    };
    // Takes the first number when a comma or a closing bracket follows it. For a range call this
    // finds just the first id; the next pattern adds the rest.
    each(std::regex(R"((?:GetLocalizationText|ShowInfoTips|TextId)\(\s*(\d+)\s*[,)])"),
         [&](const std::smatch& m) { ids.insert(std::stoi(m[1])); });
    // Two numbers alone are an inclusive range: (15, 17) gives 15, 16 and 17.
    each(std::regex(R"(GetLocalizationText\(\s*(\d+)\s*,\s*(\d+)\s*\))"), [&](const std::smatch& m) {
        for (int32_t id = std::stoi(m[1]); id <= std::stoi(m[2]); ++id)
            ids.insert(id);
    });
    // The character class admits spaces and line breaks, so a list may run over several lines.
    each(std::regex(R"(GetLocalizationText\(\s*(?:std::vector<int32_t>)?\{([\d\s,]+)\})"),
         [&](const std::smatch& m) {
             // The captured text is copied to a string because the inner iterator needs one that
             // stays alive while it runs.
             const std::string list = m[1];
             const std::regex number(R"(\d+)");
             for (std::sregex_iterator it(list.begin(), list.end(), number), end; it != end; ++it)
                 ids.insert(std::stoi((*it)[0]));
         });
    return ids;
}

std::set<int32_t> IdsInSourceTree() {
    std::set<int32_t> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Testing::RepoRoot() / "src")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const auto found = IdsInSource(text.str());
        ids.insert(found.begin(), found.end());
    }
    return ids;
}

std::multiset<std::string> Slots(const std::string& text) {
    // A multiset counts repeated slots but ignores their order. A translation may turn "{0} of
    // {1}" around, but may not drop a slot or use it twice.
    std::multiset<std::string> slots;
    const std::regex re(R"(\{\d+\})");
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it)
        slots.insert((*it)[0]);
    return slots;
}

TEST(TextIds, SourceScanFindsEveryLiteralForm) {
    const auto ids = IdsInSource(R"(
        txt_Title->text = GameManager::Instance()->GetLocalizationText(47).first;
        ui->ShowInfoTips( 59, true, false);
        auto range = GetLocalizationText(15, 17);
        auto list = cfg.GetLocalizationText({35, 36 ,38});
        const Row rows[] = {{Bomb, 100, TextId(39)}};
        GetLocalizationText(id);  // computed ids cannot be checked
    )");
    // The call with a variable adds nothing, and the plain 100 beside TextId(39) is not taken for
    // an id.
    EXPECT_EQ(ids, (std::set<int32_t>{15, 16, 17, 35, 36, 38, 39, 47, 59}));
}

TEST(TextIds, EveryIdExistsInAllFourLanguages) {
    const auto asset = LocalizationConfigReader::FromFile(Testing::ShippedLocalization());
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->table.size(), 4u);
    EXPECT_EQ(asset->table[2].languageFont, 1);  // Chinese needs the CJK font
    for (size_t pos : {0u, 1u, 3u})
        EXPECT_EQ(asset->table[pos].languageFont, 0) << "language " << pos;

    // The scan sees only literal ids, so the fixed list is joined to it to cover ids that may be
    // computed.
    std::set<int32_t> ids = ScreenTextIds();
    const auto fromSource = IdsInSourceTree();
    ids.insert(fromSource.begin(), fromSource.end());
    for (int32_t id : ids) {
        const std::string key = std::to_string(id);
        const auto english = asset->table[0].languageTable.find(key);
        // Must be fatal, since the English entry is dereferenced below for each language's slot
        // comparison.
        ASSERT_NE(english, asset->table[0].languageTable.end()) << "text " << id << " missing in English";
        for (size_t pos = 0; pos < asset->table.size(); ++pos) {
            const auto& texts = asset->table[pos].languageTable;
            const auto it = texts.find(key);
            ASSERT_NE(it, texts.end()) << "text " << id << " missing in language " << pos;
            EXPECT_FALSE(it->second.empty()) << "text " << id << " empty in language " << pos;
            EXPECT_EQ(Slots(it->second), Slots(english->second)) << "text " << id << " in language " << pos;
        }
    }
}

TEST(TextIds, LanguagesHoldTheSameIds) {
    const auto asset = LocalizationConfigReader::FromFile(Testing::ShippedLocalization());
    ASSERT_NE(asset, nullptr);
    ASSERT_FALSE(asset->table.empty());
    std::set<std::string> english;
    for (const auto& [key, text] : asset->table[0].languageTable)
        english.insert(key);
    for (size_t pos = 1; pos < asset->table.size(); ++pos) {
        std::set<std::string> keys;
        for (const auto& [key, text] : asset->table[pos].languageTable)
            keys.insert(key);
        // Comparing whole key sets catches extra ids as well as missing ones, including ids that
        // neither the fixed list nor the source scan yields.
        EXPECT_EQ(keys, english) << "language " << pos;
    }
}

}  // namespace
}  // namespace ZemraGame::Content
