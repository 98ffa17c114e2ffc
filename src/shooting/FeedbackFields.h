#pragma once
// What a "pop" or "fall" game event carries besides its count, for the effects that show and sound
// it (floating score numbers, praise, the combo pop): where it happened, what it scored and which
// colour made it. The turn flow only reports; the effects listen.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace ZemraGame::Games {

class BaseBubble;

class FeedbackFields {
public:
    // {"count", "score", "colour", "x", "y"}: x, y in design units (y up) at the middle of the
    // pieces; colour 0 when no colour made it (a bomb, a fall).
    static nlohmann::json Of(int32_t count, int32_t score, int32_t colour,
                             const std::vector<BaseBubble*>& pieces);
};

}  // namespace ZemraGame::Games
