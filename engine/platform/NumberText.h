#pragma once
// Floating-point numbers to and from text exactly as std::to_chars and std::from_chars do (the
// shortest text that reads back as the same value; no locale, no leading blanks or '+'). The
// browser toolchain's C++ library lacks the floating-point overloads, so there the same results
// come from printf and strtod; the desktop uses the standard ones. Tested to agree natively.
#include <charconv>
#include <string>
#include <type_traits>

namespace engine {

class NumberText {
public:
    static std::string Shortest(float value);
    static std::string Shortest(double value);
    // As std::from_chars in the general format.
    static std::from_chars_result Parse(const char* first, const char* last, float& value);
    static std::from_chars_result Parse(const char* first, const char* last, double& value);

    // The printf/strtod forms, built everywhere so a test can hold them to the standard ones.
    static std::string PortableShortest(float value);
    static std::string PortableShortest(double value);
    static std::from_chars_result PortableParse(const char* first, const char* last, float& value);
    static std::from_chars_result PortableParse(const char* first, const char* last, double& value);
};

// std::from_chars for any number type; the floating-point ones go through NumberText.
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    if constexpr (std::is_floating_point_v<T>)
        return NumberText::Parse(first, last, value);
    else
        return std::from_chars(first, last, value);
}

}  // namespace engine
