#pragma once
// Exact geometric tests on fixtures at their bodies' current transforms. Box2D pads polygons
// with a small skin for its solver; these tests leave it out so a box is exactly its size.
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

namespace engine::shapetests {

// The two shapes overlap (touching within Box2D's epsilon counts).
bool Overlap(const b2Fixture& a, const b2Fixture& b);
// The shape overlaps the world circle.
bool OverlapCircle(const b2Fixture& f, b2Vec2 center, float radius);
// `moving`, carried in a straight line from body origin `from` to where it is now (turned as
// now), crossed `still`: apart at the start, and meeting it on the way.
bool PassedThrough(const b2Fixture& moving, b2Vec2 from, const b2Fixture& still);
// The world point lies inside the shape, deeper than `margin`.
bool ContainsPoint(const b2Fixture& f, b2Vec2 point, float margin);
// Where the ray from `origin` along the unit `direction` enters the shape within `maxDistance`.
// A ray that starts inside, or on the surface heading out, misses. Circles are solved in double
// precision so a long ray still finds the exact point.
bool RayCast(const b2Fixture& f, b2Vec2 origin, b2Vec2 direction, float maxDistance, float& distance,
             b2Vec2& normal);
// World centre of the shape.
b2Vec2 Center(const b2Fixture& f);

}  // namespace engine::shapetests
