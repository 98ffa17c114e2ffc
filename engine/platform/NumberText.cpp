/*
 * Turns floating-point numbers into the shortest text that reads back as the same value, and
 * parses such text again. The standard library's to_chars and from_chars do the work where they
 * take floating-point types; elsewhere the templates here do it with snprintf, strtof and strtod.
 * The plain entry points go through StandardShortest and StandardParse, which make that choice at
 * compile time. The Portable ones call the templates directly, in any build. Parsing follows
 * from_chars: no leading space or plus sign, and a failed parse leaves the value alone.
 */
#include "engine/platform/NumberText.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace engine {

namespace {

// libstdc++ has the floating-point overloads; the browser's libc++ declares them deleted.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
constexpr bool kStandard = true;
#else
constexpr bool kStandard = false;
#endif

// The unused pointer only selects the overload by type. A float is read with strtof, since going
// through double could round twice.
float ReadBack(const char* text, float*) {
    return std::strtof(text, nullptr);
}
double ReadBack(const char* text, double*) {
    return std::strtod(text, nullptr);
}

template <class T>
std::string Shortest(T value) {
    // Taken from the sign bit because -0.0 < 0 is false; the rest of the function works on the
    // absolute value.
    const bool negative = std::signbit(value);
    if (std::isnan(value)) return negative ? "-nan" : "nan";
    if (std::isinf(value)) return negative ? "-inf" : "inf";
    if (value == 0) return negative ? "-0" : "0";
    // The fewest significant digits that read back as the value; printf rounds them correctly.
    std::array<char, 64> buffer{};
    // 9 for float and 17 for double, enough for any value to read back, so the loop ends with a
    // usable text. For 1500, one digit gives 2e+03 and fails; two give 1.5e+03 and stop it.
    const int maxDigits = std::numeric_limits<T>::max_digits10;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(buffer.data(), buffer.size(), "%.*e", digits - 1,
                      static_cast<double>(std::fabs(value)));
        if (ReadBack(buffer.data(), static_cast<T*>(nullptr)) == std::fabs(value)) break;
    }
    // d.ddde±XX → the digits and the decimal exponent of the first.
    const std::string_view text(buffer.data());
    const size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits.push_back(c);
    // atoi takes the sign as well, and the buffer behind `text` is zero-terminated.
    const int exponent = std::atoi(text.data() + e + 1);
    const int n = static_cast<int>(digits.size());

    std::string fixed;
    if (exponent >= 0) {
        if (n <= exponent + 1) {
            // A whole number: every text of this length reads back, and the exact one is the
            // closest, so that is the one (133325783040, not 133325780000).
            std::array<char, 400> whole{};
            std::snprintf(whole.data(), whole.size(), "%.0f", static_cast<double>(std::fabs(value)));
            fixed = whole.data();
        } else {
            // Digits 125 with exponent 1 split after two digits into "12.5".
            fixed = digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                    digits.substr(static_cast<size_t>(exponent + 1));
        }
    } else {
        // Digits 1234 with exponent -5 get four zeros after the point: "0.00001234".
        fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    std::string scientific = digits.substr(0, 1);
    if (n > 1) scientific += "." + digits.substr(1);
    char exponentText[16];
    // At least two exponent digits, as to_chars writes them: e-05, e+100.
    std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += exponentText;
    // Whichever is shorter; fixed on a tie.
    std::string out = scientific.size() < fixed.size() ? scientific : fixed;
    return negative ? "-" + out : out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// `word` must be in lower case. The range need not be zero-terminated, so its length is checked
// before any byte is read.
bool StartsWithNoCase(const char* first, const char* last, std::string_view word) {
    if (last - first < static_cast<std::ptrdiff_t>(word.size())) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        char c = first[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    // inf, infinity, nan and nan(chars), in any case.
    if (StartsWithNoCase(p, last, "inf")) {
        // Tries the longer word first; "infinit" still counts as "inf" and leaves the rest unread.
        p += StartsWithNoCase(p, last, "infinity") ? 8 : 3;
        value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return {p, std::errc{}};
    }
    if (StartsWithNoCase(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last &&
                   (IsDigit(*q) || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z') || *q == '_'))
                ++q;
            // Without a closing bracket only "nan" is consumed.
            if (q != last && *q == ')') p = q + 1;
        }
        value = negative ? -std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::quiet_NaN();
        return {p, std::errc{}};
    }
    // digits [. digits] [e [sign] digits], at least one digit before the exponent.
    const char* start = p;
    int mantissaDigits = 0;
    // Tells a true zero such as "0.00" from a value that underflowed to zero, such as "1e-999".
    bool nonZero = false;
    while (p != last && IsDigit(*p)) {
        nonZero = nonZero || *p != '0';
        ++p;
        ++mantissaDigits;
    }
    if (p != last && *p == '.') {
        ++p;
        while (p != last && IsDigit(*p)) {
            nonZero = nonZero || *p != '0';
            ++p;
            ++mantissaDigits;
        }
    }
    // Points at `first`, before any minus sign, to show that nothing was consumed. "5." and ".5"
    // both pass, since digits on either side count.
    if (mantissaDigits == 0) return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        // An exponent without digits is not part of the number: "1e+" yields 1 and stops at the
        // "e".
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q))
                ++q;
            p = q;
        }
    }
    // The copy supplies the terminator strtod needs and limits it to the characters accepted
    // above: "0x10" reads as 0 and stops at the "x", not as hexadecimal.
    std::string text(start, p);
    // strtof and strtod set errno on a range error but do not clear it on success.
    errno = 0;
    T parsed = ReadBack(text.c_str(), static_cast<T*>(nullptr));
    // Too large, or too small to be anything but zero: out of range, and the value stays as it was.
    if (errno == ERANGE && (std::isinf(parsed) || (parsed == 0 && nonZero)))
        return {p, std::errc::result_out_of_range};
    value = negative ? -parsed : parsed;
    return {p, std::errc{}};
}

// Has to be a template: only there is the untaken branch of if constexpr left uninstantiated, so a
// deleted to_chars overload does no harm.
template <class T>
std::string StandardShortest(T value) {
    if constexpr (kStandard) {
        std::array<char, 64> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        // to_chars writes no terminator; `result.ptr` marks the end.
        return std::string(buffer.data(), result.ptr);
    } else {
        return Shortest(value);
    }
}

template <class T>
std::from_chars_result StandardParse(const char* first, const char* last, T& value) {
    if constexpr (kStandard)
        return std::from_chars(first, last, value);
    else
        return Parse(first, last, value);
}

}  // namespace

std::string NumberText::Shortest(float value) {
    return StandardShortest(value);
}
std::string NumberText::Shortest(double value) {
    return StandardShortest(value);
}
std::from_chars_result NumberText::Parse(const char* first, const char* last, float& value) {
    return StandardParse(first, last, value);
}
std::from_chars_result NumberText::Parse(const char* first, const char* last, double& value) {
    return StandardParse(first, last, value);
}

std::string NumberText::PortableShortest(float value) {
    // Qualified because plain `Shortest` would find the class's own members first, and those may
    // take the standard route.
    return engine::Shortest(value);
}
std::string NumberText::PortableShortest(double value) {
    return engine::Shortest(value);
}
std::from_chars_result NumberText::PortableParse(const char* first, const char* last, float& value) {
    return engine::Parse(first, last, value);
}
std::from_chars_result NumberText::PortableParse(const char* first, const char* last, double& value) {
    return engine::Parse(first, last, value);
}

}  // namespace engine
