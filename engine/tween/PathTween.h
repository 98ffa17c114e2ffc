#pragma once
// Moves a point along straight segments: from wherever it is when the tween starts through
// each waypoint in turn. The ease applies to the distance travelled, so a linear path tween
// keeps one speed over the whole polyline.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class PathTween final : public Tweener {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    // `duration` in seconds, or units per second of path length once speed-based.
    PathTween(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration);

    // Total length from the start point through every waypoint; 0 before the tween starts.
    double length() const { return cumulative_.empty() ? 0.0 : cumulative_.back(); }

private:
    void Capture() override;
    double Distance() const override { return length(); }
    void Apply(float progress, long rounds) override;
    Vector3 PointAt(double distance) const;

    Getter getter_;
    Setter setter_;
    std::vector<Vector3> points_;     // waypoints; the start point is put in front when it starts
    std::vector<double> cumulative_;  // path length up to each point
};

}  // namespace engine
