#include "src/save/SaveFileText.h"

#include <algorithm>

namespace ZemraGame {
namespace {

constexpr std::size_t kMaxRepeatedKeysNamed = 8;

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

// The text with every LF made CR LF.
std::string WithCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 64);
    for (char c : text) {
        if (c == '\n') out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

// Lines ended by LF alone throughout, as an editor or a file transfer leaves them. In a file of
// CR LF lines a lone LF is part of a value.
bool HasLfLineEnds(std::string_view text) {
    return text.find('\n') != std::string_view::npos &&
           text.find(SaveFileText::kLineEnd) == std::string_view::npos;
}

}  // namespace

std::optional<OrderedStringMap> SaveFileText::Parse(std::string_view text,
                                                    std::vector<std::string>* repeatedKeys) {
    if (text.find(kStartLine) == std::string_view::npos || text.find(kEndLine) == std::string_view::npos) {
        return std::nullopt;
    }
    std::string normalized;
    if (HasLfLineEnds(text)) {
        normalized = WithCrLf(text);
        text = normalized;
    }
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
        if (end == std::string_view::npos) end = rest.size();
        const std::string_view line = rest.substr(from, end - from);
        from = end + kLineEnd.size();
        std::size_t at = 0;
        const std::string_view key = NextPiece(line, at);
        const std::string_view value = NextPiece(line, at);
        if (key.empty() || value.empty()) continue;
        // A handful of names is enough to say what happened; a hostile file may repeat millions.
        if (repeatedKeys != nullptr && repeatedKeys->size() < kMaxRepeatedKeysNamed) {
            const std::string* earlier = entries.Find(key);
            if (earlier != nullptr && *earlier != value &&
                std::find(repeatedKeys->begin(), repeatedKeys->end(), key) == repeatedKeys->end())
                repeatedKeys->emplace_back(key);
        }
        entries.Set(key, std::string(value));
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
