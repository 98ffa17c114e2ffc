// Floating-point std::from_chars / std::to_chars for the browser build. The libc++ that ships with
// Debian's emscripten (3.1.6) has only the integer overloads, so a float argument there converts
// to the deleted bool overload and the game does not compile. web/build.sh force-includes this
// header into every file of the browser build; the desktop build never sees it.
//
// Semantics follow the standard's plain forms: from_chars takes no leading blanks or '+', reads
// "inf"/"nan", reports result_out_of_range and leaves the value alone when it does not fit;
// to_chars writes the shortest text that reads back as the same value, fixed or scientific,
// whichever is shorter (fixed on a tie), like "0.1", "1000", "1e+20", "1.5e-07".
#pragma once

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace zr_web_charconv {

template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
    if (first == last || *first == '+' || *first == ' ' || (*first >= '\t' && *first <= '\r'))
        return {first, std::errc::invalid_argument};
    std::string text(first, last);  // strtod wants a terminated string
    errno = 0;
    char* end = nullptr;
    const long double parsed = std::strtold(text.c_str(), &end);
    const std::size_t used = static_cast<std::size_t>(end - text.c_str());
    if (used == 0) return {first, std::errc::invalid_argument};
    // strtold also reads hexadecimal floats; the plain form does not.
    if (text.find_first_of("xX") < used) {
        const std::size_t x = text.find_first_of("xX");
        // "0x1" reads as 0 followed by "x1".
        T zero = 0;
        value = text[0] == '-' ? -zero : zero;
        return {first + x, std::errc{}};
    }
    const T narrowed = static_cast<T>(parsed);
    if (errno == ERANGE || (std::isinf(narrowed) && !std::isinf(parsed)) ||
        (narrowed == 0 && parsed != 0))
        return {first + used, std::errc::result_out_of_range};
    value = narrowed;
    return {first + used, std::errc{}};
}

template <class T>
std::to_chars_result Format(char* first, char* last, T value, int maxDigits) {
    std::string out;
    if (std::isnan(value)) {
        out = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        out = value < 0 ? "-inf" : "inf";
    } else if (value == 0) {
        out = std::signbit(value) ? "-0" : "0";
    } else {
        // The fewest significant digits that read back as the same value.
        char buf[64];
        int digits = 1;
        for (; digits < maxDigits; ++digits) {
            std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(value));
            if (static_cast<T>(std::strtold(buf, nullptr)) == value) break;
        }
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(value));
        std::string s = buf;
        const bool negative = s[0] == '-';
        if (negative) s.erase(0, 1);
        const std::size_t e = s.find('e');
        const int exponent = std::atoi(s.c_str() + e + 1);
        std::string mantissa = s.substr(0, e);
        mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
        while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

        std::string scientific = mantissa.substr(0, 1);
        if (mantissa.size() > 1) scientific += "." + mantissa.substr(1);
        char exp[8];
        std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        scientific += exp;

        std::string fixed;
        const int n = static_cast<int>(mantissa.size());
        if (exponent >= 0) {
            if (n <= exponent + 1) {
                // A whole number: its exact digits, as the standard libraries print it
                // (123456792, not 123456790), the same length as the zero-padded shortest digits.
                char whole[400];
                std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
                fixed = whole;
            }
            else
                fixed = mantissa.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                        mantissa.substr(static_cast<std::size_t>(exponent + 1));
        } else {
            fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
        }
        out = (negative ? "-" : "") + (fixed.size() <= scientific.size() ? fixed : scientific);
    }
    if (static_cast<std::size_t>(last - first) < out.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, out.data(), out.size());
    return {first + out.size(), std::errc{}};
}

}  // namespace zr_web_charconv

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return zr_web_charconv::Parse(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return zr_web_charconv::Parse(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return zr_web_charconv::Format(first, last, value, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return zr_web_charconv::Format(first, last, value, 17);
}

}  // namespace std

#endif
