#pragma once
// The text layout of the save file: "start#startData", one "key#value" line per entry,
// "end#endData", lines joined by CR LF with none after the last.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/save/OrderedStringMap.h"

namespace ZemraGame {

class SaveFileText {
public:
    static constexpr std::string_view kSeparator = "#";
    static constexpr std::string_view kLineEnd = "\r\n";
    static constexpr std::string_view kStartKey = "start";
    static constexpr std::string_view kStartValue = "startData";
    static constexpr std::string_view kEndKey = "end";
    static constexpr std::string_view kEndValue = "endData";
    static constexpr std::string_view kStartLine = "start#startData";
    static constexpr std::string_view kEndLine = "end#endData";

    // The entries of a file text in line order, the start line's included; none when either marker
    // is missing. Only the first two non-empty "#" pieces of a line count; a line without both is
    // skipped. A text without any CR LF whose lines end in LF alone, as an editor or a file
    // transfer may leave it, reads as if they were CR LF.
    // A key seen twice keeps its first place and takes the later value; when the values differ it
    // is added to `repeatedKeys` (once, and only the first few such keys), as the earlier one
    // will be lost.
    static std::optional<OrderedStringMap> Parse(std::string_view text,
                                                 std::vector<std::string>* repeatedKeys = nullptr);
    // The file text of the entries, start line first and end line last whatever the map holds
    // under those keys; none for an empty map (nothing is written then).
    static std::optional<std::string> Serialize(const OrderedStringMap& entries);
};

}  // namespace ZemraGame
