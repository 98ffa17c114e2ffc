/*
 * Holds the portable number formatting and parsing to std::to_chars and std::from_chars, which
 * serve as the reference, so few expected results are written out by hand. Formatting is compared
 * over chosen edge values and a repeatable random sweep; parsing is compared on error code,
 * stopping point and stored value, for float and double separately.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "engine/platform/NumberText.h"

using engine::NumberText;

namespace {

// The browser's forms must give the standard library's bytes: the save file holds such text.
TEST(NumberTextTest, ThePortableShortestTextIsTheStandardOnesForAnyFloatOrDouble) {
    std::mt19937_64 random(11);
    // The assertions return from this lambda only, so after a mismatch the loops below still go on
    // to the remaining values.
    auto check = [](auto value) {
        char buffer[64];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
        const std::string standard(buffer, r.ptr);
        ASSERT_EQ(NumberText::PortableShortest(value), standard);
        ASSERT_EQ(NumberText::Shortest(value), standard);
    };
    for (float f : {0.f, -0.f, 1.f, 0.1f, 1e-4f, 1e-5f, 123456.f, 1234567.f, 1e10f, 3.4028235e38f, 1e-45f,
                    1.1754944e-38f, INFINITY, -INFINITY, NAN, 0.3f, 2.5f, 16777216.f})
        check(f);
    for (double d : {0.0, 1e21, 1e22, 0.1, 5e-324, 1.7976931348623157e308, 123456789012345680.0, 0.000123})
        check(d);
    for (int i = 0; i < 50000; ++i) {
        // One draw serves three checks: its low 32 bits as a float, all 64 as a double, and a
        // remainder scaled into -1000 to 999.999. A remainder of 1234567, for example, becomes
        // 234.567.
        const std::uint64_t bits = random();
        float f;
        const auto low = static_cast<std::uint32_t>(bits);
        std::memcpy(&f, &low, sizeof f);
        if (!std::isnan(f)) check(f);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (!std::isnan(d)) check(d);
        // Values of everyday size too (the bit patterns are mostly huge or tiny).
        check(static_cast<float>(static_cast<double>(bits % 2000000) / 1000.0 - 1000.0));
    }
}

TEST(NumberTextTest, ThePortableParseAcceptsAndRefusesWhatTheStandardOneDoes) {
    const char* cases[] = {"",
                           "-",
                           "+1",
                           " 1",
                           "1e",
                           "1e+",
                           "1.5e3x",
                           "inf",
                           "-Infinity",
                           "infinit",
                           "nan(12a)",
                           "nan(",
                           "NaN",
                           ".5",
                           "5.",
                           ".",
                           "-.5e-3",
                           "1e-50",
                           "1e50",
                           "3.4028236e38",
                           "1e-46",
                           "1e-40",
                           "0x1p3",
                           "00012",
                           "1_000",
                           "2.5",
                           "-0",
                           "1e400",
                           "4.9e-324",
                           "1e-400",
                           "123456789012345678901234567890"};
    for (const char* text : cases) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        const char* last = text + std::strlen(text);
        // Both outputs start at the same 7 because from_chars leaves its output alone on failure.
        // For "+1" the standard value stays 7, so the later comparison also proves that the
        // portable parse wrote nothing.
        float standardF = 7.f, portableF = 7.f;
        const auto s = std::from_chars(text, last, standardF);
        const auto p = NumberText::PortableParse(text, last, portableF);
        EXPECT_EQ(p.ec, s.ec);
        // Compares how much text was consumed, which matters when only a prefix is a number:
        // "1.5e3x" stops at offset 5, and "0x1p3" at offset 1, after the zero.
        EXPECT_EQ(p.ptr - text, s.ptr - text);
        // NaN is unequal even to itself, so for such input only the error code and the stopping
        // point are compared.
        if (!std::isnan(standardF)) {
            EXPECT_EQ(portableF, standardF);
        }
        // The double pass is not a repeat: "1e50" is out of range for a float but an ordinary
        // double, while "1e400" is too large for both.
        double standardD = 7.0, portableD = 7.0;
        const auto sd = std::from_chars(text, last, standardD);
        const auto pd = NumberText::PortableParse(text, last, portableD);
        EXPECT_EQ(pd.ec, sd.ec);
        EXPECT_EQ(pd.ptr - text, sd.ptr - text);
        if (!std::isnan(standardD)) {
            EXPECT_EQ(portableD, standardD);
        }
    }
}

}  // namespace
