/*
 * Pins how save text is cut into ordered key and value pairs and how such pairs are written back.
 * The parse tests feed literal text to SaveFileText::Parse and compare the resulting
 * OrderedStringMap in order, so a misplaced entry fails just as a wrong value does. The write
 * tests fill a map and compare the exact output of Serialize, and one test joins both directions.
 * The last test works on the map alone, since the order of the written lines rests on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "src/save/OrderedStringMap.h"
#include "src/save/SaveFileText.h"

using ZemraGame::OrderedStringMap;
using ZemraGame::SaveFileText;
using Entries = std::vector<std::pair<std::string, std::string>>;

namespace {

Entries Of(const OrderedStringMap& map) {
    return Entries(map.entries().begin(), map.entries().end());
}

// A row of the parse table. The entries are compared only when parsing succeeds, so rows that must
// fail leave them empty.
struct ParseCase {
    const char* name;
    std::string text;
    bool parses;
    Entries entries;
};

}  // namespace

TEST(SaveFileTextTest, ParsesLinesAsTheFileFormatSays) {
    // The start line comes back as an entry while the end line does not. Empty pieces go before
    // key and value are picked: #k##v leaves k and v, whereas k# leaves a key alone and the line
    // is skipped.
    const std::vector<ParseCase> cases = {
        {"markers only", "start#startData\r\nend#endData", true, {{"start", "startData"}}},
        {"one key", "start#startData\r\nk#v\r\nend#endData", true, {{"start", "startData"}, {"k", "v"}}},
        {"a further # cuts the value",
         "start#startData\r\nk#a#b\r\nend#endData",
         true,
         {{"start", "startData"}, {"k", "a"}}},
        {"empty value skipped", "start#startData\r\nk#\r\nend#endData", true, {{"start", "startData"}}},
        {"empty pieces dropped",
         "start#startData\r\n#k##v\r\nend#endData",
         true,
         {{"start", "startData"}, {"k", "v"}}},
        {"empty lines dropped",
         "start#startData\r\n\r\n\r\nk#v\r\nend#endData",
         true,
         {{"start", "startData"}, {"k", "v"}}},
        {"no end line (truncated)", "start#startData\r\nk#v\r\n", false, {}},
        {"no start line", "k#v\r\nend#endData", false, {}},
        {"no markers", "{\"_playerDataAsset\":{}}", false, {}},
        {"empty", "", false, {}},
        {"text after the end line is read too",
         "start#startData\r\nend#endData\r\nk#v",
         true,
         {{"start", "startData"}, {"k", "v"}}},
        {"a key twice keeps its place, later value wins",
         "start#startData\r\nk#1\r\nj#2\r\nk#3\r\nend#endData",
         true,
         {{"start", "startData"}, {"k", "3"}, {"j", "2"}}},
        {"lone CR and LF stay inside values",
         "start#startData\r\nk#a\rb\nc\r\nend#endData",
         true,
         {{"start", "startData"}, {"k", "a\rb\nc"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = SaveFileText::Parse(c.text);
        // A mismatch here ends the whole test, so later rows do not run.
        ASSERT_EQ(parsed.has_value(), c.parses);
        if (parsed) {
            EXPECT_EQ(Of(*parsed), c.entries);
        }
    }
}

// Files whose CR LF became LF on the way (an editor, a file transfer) read as they were written.
TEST(SaveFileTextTest, LfLineEndsReadLikeCrLf) {
    const std::string tree = R"({"_playerDataAsset":{"nowPlayLevel":7}})";
    const Entries expected = {{"start", "startData"}, {"GameAllDataAsset", tree}, {"k", "v"}};
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"LF throughout", "start#startData\nGameAllDataAsset#" + tree + "\nk#v\nend#endData"},
        {"and a final LF", "start#startData\nGameAllDataAsset#" + tree + "\nk#v\nend#endData\n"},
        {"and empty lines", "start#startData\n\nGameAllDataAsset#" + tree + "\nk#v\n\nend#endData\n\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        std::vector<std::string> repeated;
        // The second argument collects overwritten keys; blank lines must not count as a repeated
        // key.
        auto parsed = SaveFileText::Parse(text, &repeated);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(Of(*parsed), expected);
        EXPECT_TRUE(repeated.empty());
    }
}

TEST(SaveFileTextTest, NamesKeysWhoseEarlierValueIsLost) {
    std::vector<std::string> repeated;
    // k loses 1 and then 2 but is named a single time; the second same#x replaces a value with an
    // equal one, so nothing is lost.
    auto parsed = SaveFileText::Parse(
        "start#startData\r\nk#1\r\nsame#x\r\nk#2\r\nsame#x\r\nk#3\r\nend#endData", &repeated);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(Of(*parsed), (Entries{{"start", "startData"}, {"k", "3"}, {"same", "x"}}));
    EXPECT_EQ(repeated, std::vector<std::string>{"k"}) << "once, and not a line repeated word for word";
}

TEST(SaveFileTextTest, WritesStartFirstEndLastJoinedByCrLf) {
    OrderedStringMap map;
    EXPECT_FALSE(SaveFileText::Serialize(map).has_value()) << "an empty store writes nothing";

    map.Set("start", "startData");
    EXPECT_EQ(SaveFileText::Serialize(map), "start#startData\r\nend#endData");

    map.Set("b", "2");
    map.Set("a", "1");
    // Replacing b keeps its place ahead of a, so the output is neither sorted nor ordered by last
    // change.
    map.Set("b", "3");
    EXPECT_EQ(SaveFileText::Serialize(map), "start#startData\r\nb#3\r\na#1\r\nend#endData");

    OrderedStringMap odd;
    odd.Set("x", "1");
    odd.Set("start", "changed");
    odd.Set("end", "whatever");
    EXPECT_EQ(SaveFileText::Serialize(odd), "start#startData\r\nx#1\r\nend#endData")
        << "the markers are fixed whatever the map holds under their keys";
}

TEST(SaveFileTextTest, WrittenEntriesParseBackInOrder) {
    OrderedStringMap map;
    map.Set("start", "startData");
    // No value here holds a # or a CR LF, because Parse would cut it there and the round trip
    // would differ.
    map.Set("GameAllDataAsset", R"({"_playerDataAsset":{"playerName":"Зоя 中"}})");
    map.Set("volume", "0.5");
    map.Set("endless", "endData");  // looks like a marker, is not one
    auto parsed = SaveFileText::Parse(*SaveFileText::Serialize(map));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(Of(*parsed), Of(map));
}

TEST(OrderedStringMapTest, KeepsInsertionOrderThroughReplaceEraseAndSetFirst) {
    OrderedStringMap map;
    for (const char* key : {"a", "b", "c", "d"})
        map.Set(key, key);
    map.Set("b", "B");
    // Erasing a moves b, c and d down one position, and lookups by key have to follow.
    EXPECT_TRUE(map.Erase("a"));
    EXPECT_FALSE(map.Erase("a"));
    EXPECT_EQ(Of(map), (Entries{{"b", "B"}, {"c", "c"}, {"d", "d"}}));
    ASSERT_NE(map.Find("d"), nullptr) << "lookups still work after the positions moved";
    EXPECT_EQ(*map.Find("d"), "d");

    // d exists already, so it moves to the front with its new value and is not entered twice; z is
    // new and goes in ahead of it.
    map.SetFirst("d", "D");
    map.SetFirst("z", "Z");
    EXPECT_EQ(Of(map), (Entries{{"z", "Z"}, {"d", "D"}, {"b", "B"}, {"c", "c"}}));
    map.Set("c", "C");
    EXPECT_EQ(map.entries()[3], (std::pair<std::string, std::string>{"c", "C"}));
    EXPECT_EQ(map.Find("missing"), nullptr);
}
