/*
 * Maps fixtures back to their colliders and lets the layer matrix decide whether two may touch.
 */
#include "engine/physics/LayerContactFilter.h"

#include <box2d/b2_fixture.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {

Collider2D* LayerContactFilter::ColliderOf(const b2Fixture* fixture) {
    // The fixture's user data holds the collider's address as an integer; zero becomes null, which
    // ShouldCollide treats as no contact.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

bool LayerContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    if (ca == nullptr || cb == nullptr) return false;
    return PhysicsLayers::Instance().LayersCollide(ca->layer(), cb->layer());
}

}  // namespace engine
