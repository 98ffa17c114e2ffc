#pragma once
// The ribbon behind a moving object: world positions recorded while emitting, each living
// `time` seconds, drawn from `startWidth`/`startColor` at the head to `endWidth`/`endColor` at
// the tail. Recorded in LateUpdate so it sees the frame's final position.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class TrailRenderer : public Cloneable<TrailRenderer> {
public:
    struct Point {
        Vector3 position;   // world
        double born = 0.0;  // game time
    };

    float time = 0.25f;
    float startWidth = 0.8f;  // world units
    float endWidth = 0.f;
    Color startColor{1.f, 1.f, 1.f, 1.f};
    Color endColor{1.f, 1.f, 1.f, 0.f};
    float minVertexDistance = 0.05f;
    bool emitting = true;

    // Head first.
    const std::vector<Point>& points() const { return points_; }
    // 0 at the head, 1 at the tail of a point's life.
    float Age(const Point& p) const;
    Color ColorAt(float age) const { return Color::Lerp(startColor, endColor, age); }
    float WidthAt(float age) const { return startWidth + (endWidth - startWidth) * age; }
    void Clear() { points_.clear(); }

    void OnDisable() override { Clear(); }
    void LateUpdate() override;

private:
    std::vector<Point> points_;
    double now_ = 0.0;
};

}  // namespace engine
