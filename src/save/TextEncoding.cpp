/*
 * Turns arbitrary bytes into valid UTF-8, and valid UTF-8 into an ASCII form. DecodeUtf8 walks the
 * input once, asks Classify what each non-ASCII lead byte demands, and copies the sequence or puts
 * a replacement in its place. Its output is valid, so decoding it again changes nothing and it can
 * be given to AsciiForm directly.
 */
#include "src/save/TextEncoding.h"

namespace ZemraGame {
namespace {

// U+FFFD takes three bytes, so one broken byte can make the output longer than the input; the
// reserve in DecodeUtf8 is a starting size, not a limit.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct LeadByte {
    int length = 0;  // 0: cannot start a sequence
    unsigned char low = 0x80;
    unsigned char high =
        0xBF;  // bounds of the first continuation byte (no overlongs, surrogates or > U+10FFFF)
};

// Only the first continuation byte has lead-specific bounds; later ones use 0x80 to 0xBF. Stray
// continuation bytes, 0xC0, 0xC1 and everything above 0xF4 fall through to length 0.
LeadByte Classify(unsigned char c) {
    if (c >= 0xC2 && c <= 0xDF) return {2, 0x80, 0xBF};
    if (c == 0xE0) return {3, 0xA0, 0xBF};
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return {3, 0x80, 0xBF};
    if (c == 0xED) return {3, 0x80, 0x9F};
    if (c == 0xF0) return {4, 0x90, 0xBF};
    if (c >= 0xF1 && c <= 0xF3) return {4, 0x80, 0xBF};
    if (c == 0xF4) return {4, 0x80, 0x8F};
    return {};
}

}  // namespace

std::string TextEncoding::DecodeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        const LeadByte lead = Classify(c);
        std::size_t j = i + 1;
        bool complete = lead.length > 0;
        for (int k = 1; complete && k < lead.length; ++k, ++j) {
            const unsigned char low = k == 1 ? lead.low : 0x80;
            const unsigned char high = k == 1 ? lead.high : 0xBF;
            // `j < n` is tested before the byte is read, so a sequence cut off by the end of the
            // input counts as broken.
            complete = j < n && static_cast<unsigned char>(bytes[j]) >= low &&
                       static_cast<unsigned char>(bytes[j]) <= high;
            if (!complete) break;
        }
        if (complete) {
            out.append(bytes.substr(i, static_cast<std::size_t>(lead.length)));
            i += static_cast<std::size_t>(lead.length);
        } else {
            out.append(kReplacement);
            // `j` stands on the first byte that did not fit, which is examined again as a possible
            // start. E2 82 41 gives one U+FFFD and then "A"; E0 80 gives two, because 80 is below
            // the A0 that E0 requires. `j` is at least `i + 1`, so the loop moves on.
            i = j;
        }
    }
    return out;
}

std::string TextEncoding::AsciiForm(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            // In valid UTF-8 a byte from 0xC0 up occurs only as a lead byte, so "aé" (61 C3 A9)
            // becomes "a?".
            out.push_back(ch);
        } else if (c >= 0xC0) {
            out.push_back('?');  // one per character: continuation bytes add nothing
        }
    }
    return out;
}

}  // namespace ZemraGame
