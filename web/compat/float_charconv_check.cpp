// Prints std::to_chars and std::from_chars results for a table of values and texts. Built twice by
// web/test.sh, natively (the standard library's own) and for the browser (with float_charconv.h);
// the two outputs must be the same.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

// Runs a table of numbers through to_chars and a table of texts through from_chars, once as float
// and once as double, printing one line per call. Read formats its parsed value with to_chars too,
// so a formatting difference can also show in the from_chars lines.
template <class T>
void Write(T value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars adds no terminator, so the text is cut at end before printf sees it.
    std::printf("to_chars %s %s\n", sizeof(T) == 4 ? "float" : "double",
                ec == std::errc{} ? std::string(buf, end).c_str() : "error");
}

template <class T>
void Read(const char* text) {
    // Survives a failed parse: "abc" prints used=0 invalid value=-12345.
    T value = static_cast<T>(-12345);
    auto [end, ec] = std::from_chars(text, text + std::strlen(text), value);
    char buf[64];
    auto w = std::to_chars(buf, buf + sizeof buf, value);
    const char* error = ec == std::errc{}                        ? "ok"
                        : ec == std::errc::invalid_argument     ? "invalid"
                        : ec == std::errc::result_out_of_range ? "out of range"
                                                                : "other";
    std::printf("from_chars %s \"%s\" used=%d %s value=%s\n", sizeof(T) == 4 ? "float" : "double", text,
                static_cast<int>(end - text), error, std::string(buf, w.ptr).c_str());
}

int main() {
    const double values[] = {0.0, -0.0, 1.0, -1.0, 0.1, 0.5, 1.5, 3.14159, 1000.0, 123456789.0, 1e20, 1e21,
                             1.5e-7, 0.0001, 0.001, 2.5e-5, 100.0, 1e100, 5e-324, 1.7976931348623157e308,
                             0.30000000000000004, 16777216.0, 16777217.0, 1234.5678, 1e-5, 12e15,
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (double v : values) {
        Write(static_cast<float>(v));
        Write(v);
    }
    // "1e40" overflows float but fits double; "1e400" overflows both; "12abc" stops after two
    // characters.
    const char* texts[] = {"0", "1", "-1", "1.5", "  1", "+1", "1e5", "1e", "1.", ".5", "-", "", "abc", "inf",
                           "-inf", "1e40", "1e-50", "1e400", "0x1p3", "12abc", "3.14159", "1E+2", "0.1f"};
    for (const char* t : texts) {
        Read<float>(t);
        Read<double>(t);
    }
}
