#pragma once
// Lets templates name the physics components:
//   {"type": "CircleCollider2D", "radius": 48.5, "isTrigger": true}
//   {"type": "BoxCollider2D", "size": [1080, 200], "isTrigger": false}
//   {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "mass": 1}
namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
