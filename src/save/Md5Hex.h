#pragma once
// MD5 digest as 32 upper-case hexadecimal digits; only used to check that a written file reads back.
#include <string>
#include <string_view>

namespace ZemraGame {

class Md5Hex {
public:
    static std::string Of(std::string_view bytes);
};

}  // namespace ZemraGame
