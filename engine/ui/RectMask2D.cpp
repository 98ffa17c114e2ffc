#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Rect RectMask2D::clipRect() const {
    Rect r = transform().rect();
    Affine2D m = transform().localToWorld();
    const Vector2 corners[4] = {m.Apply(Vector3(r.x, r.y)).xy(), m.Apply(Vector3(r.x, r.y + r.height)).xy(),
                                m.Apply(Vector3(r.x + r.width, r.y + r.height)).xy(),
                                m.Apply(Vector3(r.x + r.width, r.y)).xy()};
    return BoundsOf(corners);
}

}  // namespace engine
