/*
 * Turns the text of a save file into an ordered map and back. Parse insists on both markers, cuts
 * out the end marker, then splits the remainder into lines and takes a key and a value from each.
 * Serialize writes the markers itself, so the start pair that Parse leaves in the map is not
 * written twice. The format has no escaping: a separator or line break inside a key or value would
 * change how it reads back.
 */
#include "src/save/SaveFileText.h"

namespace ZemraGame {
namespace {

// The first non-empty piece of `line` at or after `from`, which is moved past it.
std::string_view NextPiece(std::string_view line, std::size_t& from) {
    while (from < line.size()) {
        std::size_t end = line.find(SaveFileText::kSeparator, from);
        if (end == std::string_view::npos) end = line.size();
        std::string_view piece = line.substr(from, end - from);
        // Steps over the separator, which is one character long. After the last piece this lies
        // past the end of the line, so the next call returns an empty piece.
        from = end + 1;
        if (!piece.empty()) return piece;
    }
    return {};
}

}  // namespace

std::optional<OrderedStringMap> SaveFileText::Parse(std::string_view text) {
    if (text.find(kStartLine) == std::string_view::npos || text.find(kEndLine) == std::string_view::npos) {
        return std::nullopt;
    }
    // The marker is cut out together with the line break before it, wherever it occurs. One at the
    // very start of the text has no such break and stays as an entry, which Serialize later skips.
    std::string endMarker(kLineEnd);
    endMarker += kEndLine;
    std::string body;
    body.reserve(text.size());
    for (std::size_t from = 0;;) {
        const std::size_t hit = text.find(endMarker, from);
        body.append(text.substr(from, hit == std::string_view::npos ? std::string_view::npos : hit - from));
        if (hit == std::string_view::npos) break;
        from = hit + endMarker.size();
    }

    OrderedStringMap entries;
    const std::string_view rest(body);
    for (std::size_t from = 0; from < rest.size();) {
        std::size_t end = rest.find(kLineEnd, from);
        // A last line without a line end is still read.
        if (end == std::string_view::npos) end = rest.size();
        const std::string_view line = rest.substr(from, end - from);
        from = end + kLineEnd.size();
        std::size_t at = 0;
        // The line "a##b#c" gives key "a" and value "b": the empty piece is skipped and "c" is
        // ignored.
        const std::string_view key = NextPiece(line, at);
        const std::string_view value = NextPiece(line, at);
        if (!key.empty() && !value.empty()) entries.Set(key, std::string(value));
    }
    return entries;
}

std::optional<std::string> SaveFileText::Serialize(const OrderedStringMap& entries) {
    if (entries.empty()) return std::nullopt;
    std::string text;
    text.reserve(512);
    text += kStartLine;
    for (const auto& [key, value] : entries.entries()) {
        if (key == kStartKey || key == kEndKey) continue;
        text += kLineEnd;
        text += key;
        text += kSeparator;
        text += value;
    }
    text += kLineEnd;
    text += kEndLine;
    return text;
}

}  // namespace ZemraGame
