/*
 * Converts world positions to screen points for the event trace, with ScreenPoint as the one
 * conversion behind both the aim's path and the flight.
 */
#include "src/shooting/ShotTrace.h"

#include <cmath>

#include "engine/render/DesignCanvas.h"
#include "engine/time/Trace.h"

namespace ZemraGame::Games {

namespace {

// Tenths of a unit are finer than a test needs and keep the trace short.
double Tenths(float v) {
    // Widened to double before rounding, so 12.34 is written as 12.3 without a long float tail.
    return std::round(static_cast<double>(v) * 10.0) / 10.0;
}

}  // namespace

nlohmann::json ScreenPoint(engine::Vector3 world) {
    const engine::Vector2 design = engine::DesignSpace::WorldToDesign({world.x, world.y});
    // Flips y: a design y of 0 becomes the full design height, the bottom edge.
    return nlohmann::json::array(
        {Tenths(design.x), Tenths(static_cast<float>(engine::kDesignHeight) - design.y)});
}

nlohmann::json ScreenPoints(const std::vector<engine::Vector3>& world) {
    nlohmann::json out = nlohmann::json::array();
    for (const engine::Vector3& p : world)
        out.push_back(ScreenPoint(p));
    return out;
}

void TraceShotPosition(const engine::RectTransform& piece) {
    if (!engine::Trace::enabled()) return;
    const nlohmann::json at = ScreenPoint(piece.position());
    engine::Trace::Event("shot_pos", {{"x", at[0]}, {"y", at[1]}});
}

}  // namespace ZemraGame::Games
