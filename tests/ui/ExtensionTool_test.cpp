/*
 * Pins down the exact behaviour of the ExtensionTool helpers: log lines, showing and hiding
 * objects, reading bools and ints from loose values, dictionary lookups, array visits and
 * shuffling. The conversion tests rest on one distinction, between input that quietly gives a
 * fallback and input that counts as a failure and logs a warning. They capture the log while
 * converting and count the lines that carry the shared prefix. The shuffle tests replace or seed
 * the source of draws so that the resulting order can be known in advance.
 */
#include "src/ui/ExtensionTool.h"

#include <algorithm>
#include <climits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

using engine::LogCapture;
using engine::LogLevel;
using nlohmann::json;
using VexoTool::Utils::ExtensionTool;

namespace {

// Shared start of each conversion warning. Tests count lines by it, so a changed wording would
// also make the checks for zero warnings pass without meaning.
constexpr const char* kConvertError = "convert error:";

TEST(ExtensionToolLogTest, LinesCarryTheirPrefixesAndLevels) {
    LogCapture log;
    ExtensionTool::DLog("hello");
    ExtensionTool::ELog("boom");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Debug);
    EXPECT_EQ(log.lines()[0].text, "log>>>>>>>>>>>>>>>>>>:hello");
    EXPECT_EQ(log.lines()[1].level, LogLevel::Error);
    EXPECT_EQ(log.lines()[1].text, "Error>>>>>>>>>>>:boom");
}

// The scene manager is one shared instance, so it is reset on both sides of each test to keep
// objects from one test out of the next.
class ExtensionToolObjectTest : public ::testing::Test {
protected:
    void SetUp() override { engine::SceneManager::Instance().Reset(); }
    void TearDown() override { engine::SceneManager::Instance().Reset(); }
};

TEST_F(ExtensionToolObjectTest, ShowUnderAnInactiveParentSetsOnlyTheOwnFlag) {
    auto* parent = engine::GameObject::Create("parent");
    auto* child = engine::GameObject::Create("child", parent);
    child->SetActive(false);
    parent->SetActive(false);

    EXPECT_EQ(ExtensionTool::Show(child), child);
    EXPECT_TRUE(child->activeSelf());
    // An object's own flag and its state in the hierarchy are separate. The child is switched on
    // here but stays inactive until its parent is active too, and Show must not reach up to change
    // the parent.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(parent->activeSelf());

    // Inactive only through its parent: the own flag is still on, so Hide switches it off.
    EXPECT_EQ(ExtensionTool::Hide(child), child);
    EXPECT_FALSE(child->activeSelf());

    parent->SetActive(true);
    ExtensionTool::Show(child);
    EXPECT_TRUE(child->activeInHierarchy());
    // Hiding the parent makes the child inactive in the hierarchy but keeps its own flag, so the
    // child would come back with the parent.
    ExtensionTool::Hide(parent);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST(ExtensionToolObjectNullTest, NullObjectIsReturnedUntouched) {
    EXPECT_EQ(ExtensionTool::Show(nullptr), nullptr);
    EXPECT_EQ(ExtensionTool::Hide(nullptr), nullptr);
}

TEST(ExtensionToolConvertTest, StringToBoolIsExactAndCaseSensitive) {
    // Only "1", "true" and "True" count as true. Spaces are not trimmed, unlike in the integer
    // conversion, and other spellings are false.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"1", true},      {"true", true}, {"True", true}, {" true", false}, {"true ", false}, {"TRUE", false},
        {"False", false}, {"0", false},   {"", false},    {"yes", false},   {"01", false},    {"1.0", false},
    };
    LogCapture log;
    for (auto& [text, expected] : cases) {
        EXPECT_EQ(ExtensionTool::StringToBool(text), expected) << '"' << text << '"';
        // The pointer form must agree with the value form for the same text.
        EXPECT_EQ(ExtensionTool::StringToBool(&text), expected) << '"' << text << '"';
    }
    // Text that is not recognised is an ordinary false, not a failed conversion, so nothing is
    // logged.
    EXPECT_EQ(log.Count(kConvertError), 0);
}

TEST(ExtensionToolConvertTest, NoneTextIsAFailureForBoolOnly) {
    LogCapture log;
    // A typed null pointer is one of three ways to pass no text, next to an empty optional and a
    // JSON null. For bools each logs one warning, which makes the three counted below.
    const std::string* none = nullptr;
    EXPECT_FALSE(ExtensionTool::StringToBool(none));
    EXPECT_FALSE(ExtensionTool::StringToBool(std::nullopt));
    EXPECT_FALSE(ExtensionTool::StringToBool(json(nullptr)));
    EXPECT_EQ(log.Count(LogLevel::Warning, kConvertError), 3);

    // Clearing drops the three bool warnings, so the last count covers the integer calls alone.
    log.Clear();
    EXPECT_EQ(ExtensionTool::StringToInt(none), 0);
    EXPECT_EQ(ExtensionTool::StringToInt(std::nullopt), 0);
    EXPECT_EQ(ExtensionTool::StringToInt(json(nullptr)), 0);
    EXPECT_EQ(log.Count(kConvertError), 0);
}

TEST(ExtensionToolConvertTest, StringToIntTable) {
    struct Case {
        std::string text;
        int expected;
        int warnings;
    };
    // Surrounding whitespace and a single sign are accepted, but the rest must be decimal digits.
    // Empty text is a silent 0, while text of spaces only is a 0 with a warning. At the limits,
    // 2147483647 is kept and 2147483648 gives 0 with a warning; it neither wraps nor clamps.
    const std::vector<Case> cases = {
        {"", 0, 0},
        {"42", 42, 0},
        {"007", 7, 0},
        {"  -17 ", -17, 0},
        {"+8", 8, 0},
        {"\t5\r\n", 5, 0},
        {"-0", 0, 0},
        {"2147483647", INT_MAX, 0},
        {"-2147483648", INT_MIN, 0},
        {"2147483648", 0, 1},
        {"-2147483649", 0, 1},
        {"99999999999999999999999", 0, 1},
        {"12a", 0, 1},
        {"a12", 0, 1},
        {"1 2", 0, 1},
        {"--1", 0, 1},
        {"+-1", 0, 1},
        {"-", 0, 1},
        {"   ", 0, 1},
        {"1.5", 0, 1},
        {"0x10", 0, 1},
        {"1e3", 0, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE('"' + c.text + '"');
        // A new capture for each case keeps the counts separate. Checking the total number of
        // lines as well as the matching ones shows that nothing else was logged.
        LogCapture log;
        EXPECT_EQ(ExtensionTool::StringToInt(c.text), c.expected);
        EXPECT_EQ(static_cast<int>(log.lines().size()), c.warnings);
        EXPECT_EQ(log.Count(LogLevel::Warning, kConvertError), c.warnings);
        // Searching backwards from position 0 can match only at the very start of the line, so
        // this tests for a prefix.
        for (auto& line : log.lines())
            EXPECT_EQ(line.text.rfind(kConvertError, 0), 0u) << line.text;
    }
}

TEST(ExtensionToolConvertTest, JsonValuesReadAsTheirText) {
    // Booleans become capitalised words, which is why "True" has to be accepted as true. A whole
    // double loses its fraction, so 1.0 reads as "1", and a JSON null has no text at all. The
    // largest unsigned 64-bit number must keep all its digits, which a signed integer or a double
    // could not hold.
    const std::vector<std::pair<json, std::optional<std::string>>> cases = {
        {json(true), "True"},
        {json(false), "False"},
        {json(1), "1"},
        {json(-3), "-3"},
        {json(2.5), "2.5"},
        {json(1.0), "1"},
        {json("abc"), "abc"},
        {json(nullptr), std::nullopt},
        {json::parse("18446744073709551615"), "18446744073709551615"},
    };
    for (auto& [value, text] : cases)
        EXPECT_EQ(ExtensionTool::ValueText(value), text) << value.dump();

    EXPECT_TRUE(ExtensionTool::StringToBool(json(true)));
    EXPECT_TRUE(ExtensionTool::StringToBool(json(1)));
    EXPECT_TRUE(ExtensionTool::StringToBool(json("True")));
    EXPECT_FALSE(ExtensionTool::StringToBool(json(false)));
    EXPECT_FALSE(ExtensionTool::StringToBool(json(0)));
    EXPECT_FALSE(ExtensionTool::StringToBool(json("TRUE")));
    EXPECT_EQ(ExtensionTool::StringToInt(json(7)), 7);
    EXPECT_EQ(ExtensionTool::StringToInt(json(" 12 ")), 12);
    LogCapture log;
    // The value goes through its text, so 2.5 fails just as "2.5" does and is not rounded.
    EXPECT_EQ(ExtensionTool::StringToInt(json(2.5)), 0);
    // The 64-bit type is needed for the shift itself. The result, 1099511627776, is too large for
    // an int and so gives 0 with the second warning.
    EXPECT_EQ(ExtensionTool::StringToInt(json(int64_t{1} << 40)), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, kConvertError), 2);
}

class ExtensionToolDicTest : public ::testing::Test {
protected:
    // Holds true, text, null, a number, a nested dictionary and a list, so that lookups can be
    // tried on different kinds of value.
    json dic = json::parse(R"({"t": true, "one": "1", "none": null, "upper": "TRUE", "zero": 0,
                               "inner": {"x": 1}, "list": [1]})");
};

TEST_F(ExtensionToolDicTest, DicToBoolFallsBackOnlyForMissingOrNullValues) {
    struct Case {
        std::string key;
        bool whenDefaultFalse, whenDefaultTrue;
    };
    // Each key is read with both defaults. The two results differ only for "none" and "missing",
    // where the default is used. A value that is present but not true, such as "TRUE" or a list,
    // gives false even when the default is true.
    const std::vector<Case> cases = {
        {"t", true, true},       {"one", true, true},    {"none", false, true},   {"missing", false, true},
        {"upper", false, false}, {"zero", false, false}, {"inner", false, false}, {"list", false, false},
    };
    LogCapture log;
    for (auto& c : cases) {
        EXPECT_EQ(ExtensionTool::DicToBool(&dic, c.key, false), c.whenDefaultFalse) << c.key;
        EXPECT_EQ(ExtensionTool::DicToBool(&dic, c.key, true), c.whenDefaultTrue) << c.key;
    }
    EXPECT_EQ(log.Count(kConvertError), 0);
}

TEST_F(ExtensionToolDicTest, DicToDicGivesOnlyNestedDictionaries) {
    const json* inner = ExtensionTool::DicToDic(&dic, "inner");
    ASSERT_NE(inner, nullptr);
    // Comparing addresses shows that the result points into the dictionary and is not a copy, so
    // it depends on the dictionary staying alive.
    EXPECT_EQ(inner, &dic["inner"]);
    for (const char* key : {"t", "none", "missing", "list", "one"})
        EXPECT_EQ(ExtensionTool::DicToDic(&dic, key), nullptr) << key;
}

TEST_F(ExtensionToolDicTest, NoneOrNonDictionaryIsAFailureWithTheDefault) {
    LogCapture log;
    const json list = json::array({1, 2});
    EXPECT_TRUE(ExtensionTool::DicToBool(nullptr, "t", true));
    EXPECT_FALSE(ExtensionTool::DicToBool(nullptr, "t", false));
    EXPECT_TRUE(ExtensionTool::DicToBool(&list, "t", true));
    EXPECT_EQ(ExtensionTool::DicToDic(nullptr, "inner"), nullptr);
    EXPECT_EQ(ExtensionTool::DicToDic(&list, "inner"), nullptr);
    // Each of the five calls above logs one warning. A missing key is silent, but a missing
    // dictionary or a list in its place is a failure, even though the default is still returned.
    EXPECT_EQ(log.Count(LogLevel::Warning, kConvertError), 5);
}

TEST(ExtensionToolArrayTest, ForEachVisitsInIndexOrderAndReturnsTheArray) {
    std::vector<int> values{3, 1, 2};
    std::vector<int> seen;
    // The callback receives a reference, so multiplying by ten changes the array itself, while
    // seen keeps the values from before.
    auto& back = ExtensionTool::ForEach(values, [&](int& v) {
        seen.push_back(v);
        v *= 10;
    });
    EXPECT_EQ(&back, &values);
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(values, (std::vector<int>{30, 10, 20}));
}

TEST(ExtensionToolShuffleTest, EveryDrawSequenceOfThreeGivesTheKnownOrders) {
    // All 27 draw sequences, each once: swapping with position 0 makes the orders uneven.
    std::map<std::string, int> counts;
    for (int seq = 0; seq < 27; ++seq) {
        // The three base-3 digits of seq are the draws, which makes each sequence appear once. For
        // example, 14 gives 1, 1, 2, and those swaps turn abc into bac, back into abc, and then
        // into cba.
        const int draws[3] = {seq / 9, seq / 3 % 3, seq % 3};
        int next = 0;
        std::vector<char> list{'a', 'b', 'c'};
        auto& back = ExtensionTool::ShuffleList(list, [&](int n) {
            // The draw range is the full length at each step and does not shrink as the shuffle
            // goes on. With three draws of three there are 27 outcomes, which cannot be shared
            // equally among six orders.
            EXPECT_EQ(n, 3);
            return draws[next++];
        });
        EXPECT_EQ(&back, &list);
        EXPECT_EQ(next, 3);
        ++counts[std::string(list.begin(), list.end())];
    }
    // The counts add up to 27. They fix the order and the partner of each swap, so a shuffle with
    // evenly spread results would fail here.
    const std::map<std::string, int> expected = {{"abc", 7}, {"acb", 2}, {"bac", 6},
                                                 {"bca", 3}, {"cab", 3}, {"cba", 6}};
    EXPECT_EQ(counts, expected);
}

TEST(ExtensionToolShuffleTest, DrawsComeFromTheEngineGenerator) {
    std::vector<int> list(10);
    for (int i = 0; i < 10; ++i)
        list[static_cast<size_t>(i)] = i;
    std::vector<int> copy = list;

    engine::Random::Seed(99);
    ExtensionTool::ShuffleList(list);
    // Seeding again with the same value replays the same draws. The lists match only if the
    // default shuffle asks the engine for the same ranges in the same order as the explicit
    // callback.
    engine::Random::Seed(99);
    ExtensionTool::ShuffleList(copy, [](int n) { return engine::Random::Range(0, n); });
    EXPECT_EQ(list, copy);
    // Shows that the shuffle only rearranges: no element is lost or doubled.
    EXPECT_TRUE(std::is_permutation(list.begin(), list.end(),
                                    std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}.begin()));
}

TEST(ExtensionToolShuffleTest, EmptyAndSingleListsAreKept) {
    int calls = 0;
    std::vector<int> empty;
    // The comma expression counts the call and then returns 0 as the draw. An empty list must not
    // ask for a draw at all.
    ExtensionTool::ShuffleList(empty, [&](int) { return ++calls, 0; });
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(calls, 0);
    std::vector<std::string> one{"only"};
    ExtensionTool::ShuffleList(one);
    EXPECT_EQ(one, (std::vector<std::string>{"only"}));
}

}  // namespace
