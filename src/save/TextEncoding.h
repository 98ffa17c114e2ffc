#pragma once
// The two text conversions of the save file: bytes read from disk to valid UTF-8, and the ASCII
// form that the write check digests.
#include <string>
#include <string_view>

namespace ZemraGame {

class TextEncoding {
public:
    // Valid UTF-8 is returned unchanged; each broken sequence (its longest valid-looking prefix,
    // or a single byte) becomes U+FFFD, as a UTF-8 decoder does.
    static std::string DecodeUtf8(std::string_view bytes);
    // Every character outside ASCII becomes one "?". `utf8` must be valid UTF-8.
    static std::string AsciiForm(std::string_view utf8);
};

}  // namespace ZemraGame
