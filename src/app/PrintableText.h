#pragma once
// Outside text quoted in an error line: a terminal must show it as one short line, whatever
// bytes it holds.
#include <cstddef>
#include <string>
#include <string_view>

namespace ZemraGame {

// `text` with control characters and bytes that are not UTF-8 written as \xNN (\t, \r, \n as
// such), cut after `maxChars` characters with "..." added.
std::string PrintableExcerpt(std::string_view text, size_t maxChars = 80);

}  // namespace ZemraGame
