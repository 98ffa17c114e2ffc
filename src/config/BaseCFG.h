#pragma once
// Common base of every configuration table; it carries nothing.

namespace ZemraGame {

struct BaseCFG {};

}  // namespace ZemraGame
