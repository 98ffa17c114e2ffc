/*
 * Runs two digest implementations over the same inputs and requires identical raw bytes from both.
 * Agreement alone would also pass if both made the same mistake, so a second test compares hex
 * text with fixed MD5 and SHA-256 answers.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/platform/Digest.h"
#include "engine/platform/digest/LibmdDigest.h"
#include "engine/platform/digest/OpenSslDigest.h"

using engine::Digest;
using engine::LibmdDigest;
using engine::OpenSslDigest;

namespace {

// Lengths around the 64-byte block and its 8-byte length field, where padding goes wrong.
std::vector<std::string> Inputs() {
    // The explicit length 3 keeps both zero bytes; from the literal alone the string would end at
    // the first one and be empty.
    std::vector<std::string> inputs{"", "a", "abc", std::string("\0\xff\0", 3), "message digest"};
    // Padding adds at least 9 bytes: 55 + 9 = 64 fills one block exactly, while 56 needs a second;
    // 119 and 120 straddle the next boundary likewise.
    for (size_t n : {55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 128u, 1000u})
        inputs.push_back(std::string(n, static_cast<char>('A' + n % 26)));
    std::mt19937 random(7);
    std::string noise(1 << 20, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    inputs.push_back(noise);
    inputs.push_back(std::string(1000000, 'a'));
    return inputs;
}

TEST(DigestTest, TheBrowserBackendGivesTheDesktopBytesOnEveryInput) {
    for (const std::string& input : Inputs()) {
        SCOPED_TRACE("length " + std::to_string(input.size()));
        EXPECT_EQ(LibmdDigest::Md5(input), OpenSslDigest::Md5(input));
        EXPECT_EQ(LibmdDigest::Sha256(input), OpenSslDigest::Sha256(input));
    }
}

TEST(DigestTest, KnownAnswersInBothCases) {
    EXPECT_EQ(Digest::Hex(Digest::Md5("abc"), false), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::Hex(Digest::Md5(""), true), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Digest::Hex(Digest::Sha256("abc"), false),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Digest::Hex(LibmdDigest::Sha256(std::string(1000000, 'a')), false),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

}  // namespace
