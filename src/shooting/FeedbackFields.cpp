/*
 * Builds the JSON payload of a board event from three given numbers and the mean position of the
 * pieces.
 */
#include "src/shooting/FeedbackFields.h"

#include "engine/core/RectTransform.h"
#include "engine/render/DesignCanvas.h"
#include "src/board/BaseBubble.h"

namespace ZemraGame::Games {

nlohmann::json FeedbackFields::Of(int32_t count, int32_t score, int32_t colour,
                                  const std::vector<BaseBubble*>& pieces) {
    nlohmann::json out = {{"count", count}, {"score", score}, {"colour", colour}};
    engine::Vector2 sum{};
    int32_t n = 0;
    for (const BaseBubble* b : pieces) {
        if (b == nullptr) continue;
        sum = sum + b->transform().position().xy();
        ++n;
    }
    // With no piece to average, x and y are left out rather than sent as 0, so a reader must test
    // for them.
    if (n > 0) {
        const engine::Vector2 at = engine::DesignSpace::WorldToDesign(sum * (1.f / static_cast<float>(n)));
        out["x"] = at.x;
        out["y"] = at.y;
    }
    return out;
}

}  // namespace ZemraGame::Games
