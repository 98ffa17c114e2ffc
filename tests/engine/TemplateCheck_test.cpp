/*
 * Feeds JSON templates to the bounds checker and looks at the first fault it reports, if there is
 * one. Small handwritten templates fix the wording of the path, value and limits; a very deep
 * array shows that nesting depth does not exhaust the call stack; and the prefab files in the
 * source tree must all come back without a fault.
 */
#include "engine/core/TemplateCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

using engine::TemplateCheck;
using nlohmann::json;

namespace {

TEST(TemplateCheckTest, OutOfBoundsNumbersAreFoundWithTheirField) {
    struct Case {
        const char* text;
        const char* fault;  // start of the fault, "" when the template is sound
    };
    // Paths join object keys with dots and put array indices in brackets, so a top-level array
    // starts directly with "[2]". When several numbers are out of bounds the earlier one is
    // expected: the pair 1e308, -1e308 is reported at index 0.
    const Case cases[] = {
        {R"({"name": "Bubble", "rect": {"pos": [0, 0], "size": [96, 96], "scale": [1, 1], "rot": 30},
             "components": [{"type": "Text", "fontSize": 40, "color": [1, 0.5, 0, 1]}],
             "children": [{"rect": {"offsetMin": [-40, -40], "anchorMax": [1, 1]}}]})",
         ""},
        {R"({"rect": {"pos": [1e308, -1e308]}})", "rect.pos[0] = 1e+308, outside -100000..100000"},
        {R"({"rect": {"size": [96, -2e5]}})", "rect.size[1] = -200000"},
        {R"({"rect": {"scale": [1e9, 1]}})", "rect.scale[0] = 1e+09, outside -1000..1000"},
        {R"({"rect": {"pivot": [0.5, 5000]}})", "rect.pivot[1]"},
        {R"({"rect": {"rot": 1e300}})", "rect.rot = 1e+300, outside -1e+06..1e+06"},
        {R"({"children": [{}, {"children": [{"rect": {"offsetMax": [3e38, 0]}}]}]})",
         "children[1].children[0].rect.offsetMax[0]"},
        {R"({"components": [{"type": "Text", "fontSize": 1e7}]})",
         "components[0].fontSize = 1e+07, outside 0..1000"},
        {R"({"components": [{"type": "Text", "resizeTextMinSize": -3}]})", "components[0].resizeTextMinSize"},
        {R"({"components": [{"type": "CircleCollider2D", "radius": -1}]})", "components[0].radius = -1"},
        {R"({"components": [{"type": "M", "pools": {"bubbleModel": {"poolMaxCount": 1000000000}}}]})",
         "components[0].pools.bubbleModel.poolMaxCount"},
        {R"({"components": [{"type": "InputField", "characterLimit": 1e12}]})",
         "components[0].characterLimit"},
        {R"({"components": [{"type": "Animator", "clips": [{"curves": {"x": [[0, 0], [0.1, 1e30]]}}]}]})",
         "components[0].clips[0].curves.x[1][1] = 1e+30"},
        {R"({"roots": [{"name": "Canvas"}, {"rect": {"pos": [0, 1e6]}}]})", "roots[1].rect.pos[1]"},
        {R"([1, 2, 1e307])", "[2] = 1e+307"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto fault = TemplateCheck::FirstFault(json::parse(c.text));
        if (std::string(c.fault).empty()) {
            // The message is evaluated only when the expectation fails, which is exactly when
            // there is a fault to dereference.
            EXPECT_FALSE(fault) << *fault;
            continue;
        }
        ASSERT_TRUE(fault);
        // Searching back from position 0 makes this a prefix match, so a row may stop after the
        // path, as "rect.pivot[1]" does, and leave the value and limits unchecked.
        EXPECT_EQ(fault->rfind(c.fault, 0), 0u) << *fault;
    }
}

TEST(TemplateCheckTest, DeepNestingNeedsNoStack) {
    // Far deeper than any call stack would take; the number at the bottom is still found.
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += "[";
    text += "1e300";
    for (int i = 0; i < 200000; ++i)
        text += "]";
    // Parsing the text, walking it and destroying the temporary value all happen at this depth, so
    // each of them has to cope without one stack frame per level.
    const auto deep = TemplateCheck::FirstFault(json::parse(text));
    ASSERT_TRUE(deep);
    EXPECT_NE(deep->find("= 1e+300"), std::string::npos);
}

TEST(TemplateCheckTest, EveryShippedTemplateIsWithinBounds) {
    // Three steps up from this source file lead past tests/engine and tests to the project root,
    // so the test needs the source tree to be there when it runs.
    const auto prefabs =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets/prefabs";
    int checked = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(prefabs)) {
        if (!f.is_regular_file() || f.path().extension() != ".json") continue;
        std::ifstream in(f.path());
        const auto fault = TemplateCheck::FirstFault(json::parse(in));
        EXPECT_FALSE(fault) << f.path().filename() << ": " << *fault;
        ++checked;
    }
    // Without this, a folder holding no JSON files would pass with nothing checked.
    EXPECT_GT(checked, 0);
}

}  // namespace
