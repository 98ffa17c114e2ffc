/*
 * Prints numbers with two decimals and adapts the text to the language part of the culture name.
 * FileSize and Percent both build on Fixed2, so they share its separator.
 */
#include "src/content/NumberText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "engine/platform/Culture.h"

namespace ZemraGame {

namespace {

std::string Language() {
    std::string name = engine::Culture::Name();
    // "de-DE" gives "de"; a name without a hyphen comes back whole, because the count is then
    // npos.
    return name.substr(0, name.find('-'));
}

bool UsesDecimalComma(const std::string& language) {
    static constexpr std::array<std::string_view, 24> kComma = {
        "ru", "pt", "de", "fr", "es", "it", "nl", "pl", "tr", "uk", "cs", "sv",
        "da", "fi", "nb", "id", "vi", "ro", "hu", "el", "bg", "sk", "be", "kk"};
    return std::find(kComma.begin(), kComma.end(), language) != kComma.end();
}

// Cultures that set the sign apart from the number, with a no-break space.
bool SpacedPercent(const std::string& language) {
    static constexpr std::array<std::string_view, 12> kSpaced = {"ru", "de", "fr", "es", "it", "cs",
                                                                 "pl", "uk", "sv", "fi", "nb", "da"};
    return std::find(kSpaced.begin(), kSpaced.end(), language) != kSpaced.end();
}

}  // namespace

std::string NumberText::Fixed2(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    std::string out = buf;
    if (UsesDecimalComma(Language()))
        if (auto dot = out.find('.'); dot != std::string::npos) out[dot] = ',';
    return out;
}

std::string NumberText::FileSize(std::int64_t bytes) {
    // Whole bytes need no decimals; a negative size also ends here, so -5 gives "-5B".
    if (bytes < 1024) return std::to_string(bytes) + "B";
    const double d = static_cast<double>(bytes);
    constexpr double kK = 1024.0, kM = kK * 1024.0, kG = kM * 1024.0, kT = kG * 1024.0;
    // The first limit above the size picks the unit: 1572864 is not below kM but is below kG, so
    // it is divided by kM and gives "1.50M". Sizes past kT all stay in T.
    if (d < kM) return Fixed2(d / kK) + "K";
    if (d < kG) return Fixed2(d / kM) + "M";
    if (d < kT) return Fixed2(d / kG) + "G";
    return Fixed2(d / kT) + "T";
}

std::string NumberText::Percent(double fraction) {
    // For 0.256, "de" gives "25,60" with a no-break space before the sign, while "pt" has the
    // comma but no space.
    return Fixed2(fraction * 100.0) + (SpacedPercent(Language()) ? "\u00a0%" : "%");
}

}  // namespace ZemraGame
