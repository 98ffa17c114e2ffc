#include "engine/anim/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

float TrailRenderer::Age(const Point& p) const {
    if (time <= 0.f) return 1.f;
    return std::clamp(static_cast<float>(now_ - p.born) / time, 0.f, 1.f);
}

void TrailRenderer::LateUpdate() {
    now_ = Time::time();
    // Drop what has lived out its time (the tail is at the back).
    while (!points_.empty() && now_ - points_.back().born >= time)
        points_.pop_back();
    if (!emitting) return;
    Vector3 here = transform().position();
    if (!points_.empty()) {
        Vector3 d = here - points_.front().position;
        if (d.x * d.x + d.y * d.y < minVertexDistance * minVertexDistance) return;
    }
    points_.insert(points_.begin(), Point{here, now_});
}

}  // namespace engine
