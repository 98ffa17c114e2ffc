#pragma once
// A list of values whose meaning the receiver defines (window parameters, listener arguments).
#include <any>
#include <vector>

namespace ZemraGame {

using ValueList = std::vector<std::any>;

}  // namespace ZemraGame
