/*
 * Makes text of unknown content fit for one line of a terminal. PrintableExcerpt walks the bytes,
 * copies plain ASCII and the UTF-8 sequences Utf8Length accepts, and writes the rest as escapes
 * until the character limit is reached.
 */
#include "src/app/PrintableText.h"

#include <cstdint>
#include <cstdio>

namespace ZemraGame {

namespace {

// Length of the well-formed UTF-8 sequence at the start of `s`, 0 when there is none.
size_t Utf8Length(std::string_view s) {
    // `s` must not be empty; the caller passes the rest of the text from a valid index.
    const auto b0 = static_cast<uint8_t>(s[0]);
    size_t n = 0;
    uint32_t min = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for n = 2, 3 or 4. E2
    // 82 AC gives 2, then 0x82, then 0x20AC.
    uint32_t cp = b0 & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        const auto b = static_cast<uint8_t>(s[i]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // `min` rejects overlong forms: E0 80 80 decodes to 0, below 0x800. Surrogates are not
    // characters in UTF-8 either.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    // C1 controls and the byte-order mark show nothing.
    if ((cp >= 0x80 && cp <= 0x9F) || cp == 0xFEFF) return 0;
    return n;
}

}  // namespace

std::string PrintableExcerpt(std::string_view text, size_t maxChars) {
    std::string out;
    size_t chars = 0;
    size_t i = 0;
    while (i < text.size()) {
        // Tested only while text remains, so a text of exactly maxChars characters gets no "...".
        if (chars == maxChars) {
            out += "...";
            break;
        }
        const auto b = static_cast<uint8_t>(text[i]);
        if (b >= 0x20 && b < 0x7F) {
            out += text[i++];
        } else if (b == '\t') {
            out += "\\t", ++i;
        } else if (b == '\r') {
            out += "\\r", ++i;
        } else if (b == '\n') {
            out += "\\n", ++i;
        } else if (const size_t n = b >= 0x80 ? Utf8Length(text.substr(i)) : 0; n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
            // Steps over one byte only, so a valid character right after a bad byte is still
            // recognised.
            ++i;
        }
        // An escape counts as one character although it adds up to four to the output.
        ++chars;
    }
    return out;
}

}  // namespace ZemraGame
