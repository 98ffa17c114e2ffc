/*
 * Treats a list of points as a polyline measured by length and places a value along it. Capture
 * must run first: it puts the start point in front and builds the running lengths. Apply then
 * scales progress by the total length, PointAt finds the position there, and the setter receives
 * it.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <utility>

namespace engine {

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration)
    : Tweener(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      points_(std::move(waypoints)) {
    // Leaves room for the start point, so the insert in Capture need not reallocate.
    points_.reserve(points_.size() + 1);
}

void PathTween::Capture() {
    Vector3 start = getter_ ? getter_() : Vector3{};
    if (relative_)
        for (auto& p : points_)
            p += start;
    points_.insert(points_.begin(), start);
    cumulative_.resize(points_.size());
    cumulative_[0] = 0.0;
    for (size_t i = 1; i < points_.size(); ++i)
        cumulative_[i] = cumulative_[i - 1] + Vector3::Distance(points_[i - 1], points_[i]);
}

Vector3 PathTween::PointAt(double distance) const {
    if (points_.size() == 1) return points_[0];
    double total = cumulative_.back();
    if (distance == total) return points_.back();
    // Segment whose start is the last point at or before `distance`; overshooting eases
    // run on along the first or last segment.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    // With lengths 0, 3, 7, distance 5 stops the search at index 2, so i is 1 and u is (5 - 3) / 4
    // = 0.5.
    size_t i = it == cumulative_.begin() ? 0 : static_cast<size_t>(it - cumulative_.begin()) - 1;
    i = std::min(i, points_.size() - 2);
    double segment = cumulative_[i + 1] - cumulative_[i];
    // Repeated points give a segment of length 0, which must not become a divisor.
    if (segment <= 0.0) return points_[i];
    double u = (distance - cumulative_[i]) / segment;
    if (u == 0.0) return points_[i];
    return points_[i] + (points_[i + 1] - points_[i]) * static_cast<float>(u);
}

void PathTween::Apply(float progress, long rounds) {
    if (!setter_ || points_.empty()) return;
    Vector3 p = PointAt(static_cast<double>(progress) * length());
    // Each counted round shifts the path by end minus start: from x 0 to 10, two rounds add 20.
    if (rounds != 0) p += (points_.back() - points_.front()) * static_cast<float>(rounds);
    setter_(p);
}

}  // namespace engine
