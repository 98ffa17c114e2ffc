/*
 * Checks UTF-8 decoding, the ASCII form and the MD5 text by comparing exact strings. The functions
 * are called without an object and the only shared value is a constant, so the tests can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/save/Md5Hex.h"
#include "src/save/TextEncoding.h"

using ZemraGame::Md5Hex;
using ZemraGame::TextEncoding;

namespace {
const std::string kBad = "\xEF\xBF\xBD";  // U+FFFD
}

TEST(TextEncodingTest, DecodingKeepsValidUtf8AndReplacesEachBrokenSequence) {
    struct Case {
        const char* name;
        // A std::string can hold the NUL case; its length of 3 is passed because the literal alone
        // would end at a.
        std::string bytes;
        std::string text;
    };
    // Bytes that could still have begun a character share one replacement: E4 B8 before z gives
    // one. Where the second byte is already impossible, each byte gets its own: E0 80 AF gives
    // three.
    const std::vector<Case> cases = {
        {"ascii", "abc", "abc"},
        {"nul byte kept", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"two to four bytes", "\xD0\x97\xE4\xB8\xAD\xF0\x9F\x98\x80", "\xD0\x97\xE4\xB8\xAD\xF0\x9F\x98\x80"},
        {"lone continuation", "a\x80z", "a" + kBad + "z"},
        {"invalid lead", "\xFF\xFE", kBad + kBad},
        {"overlong two-byte", "\xC0\xAF", kBad + kBad},
        {"overlong three-byte", "\xE0\x80\xAF", kBad + kBad + kBad},
        {"surrogate", "\xED\xA0\x80", kBad + kBad + kBad},
        {"above U+10FFFF", "\xF4\x90\x80\x80", kBad + kBad + kBad + kBad},
        {"truncated at the end is one replacement", "ab\xF0\x9F\x98", "ab" + kBad},
        {"truncated before ascii", "\xE4\xB8z", kBad + "z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextEncoding::DecodeUtf8(c.bytes), c.text);
    }
}

TEST(TextEncodingTest, AsciiFormHasOneQuestionMarkPerCharacter) {
    // The literal is split because a hex escape takes every hex digit that follows, so \x97b would
    // be read as one escape.
    EXPECT_EQ(TextEncoding::AsciiForm("a\xD0\x97"
                                      "b\xE4\xB8\xAD"
                                      "c\xF0\x9F\x98\x80#"),
              "a?b?c?#");
    EXPECT_EQ(TextEncoding::AsciiForm(kBad), "?");
}

TEST(Md5HexTest, UpperCaseHexOfKnownVectors) {
    EXPECT_EQ(Md5Hex::Of(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Md5Hex::Of("abc"), "900150983CD24FB0D6963F7D28E17F72");
}
