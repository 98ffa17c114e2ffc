/*
 * Plays the wall sound when the touching object is on the ShootBubble layer, or on ShootBubbleTool
 * without a RocketBubble component. Rockets on the tool layer thus pass silently, and other layers
 * are ignored.
 */
#include "src/shooting/WallColliderAudio.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "src/shooting/RocketBubble.h"
#include "src/shooting/ShootingServices.h"

namespace ZemraGame::Games {

void WallColliderAudio::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr || other->gameObject() == nullptr) return;
    const engine::GameObject* obj = other->gameObject();
    const bool shot = obj->layer() == "ShootBubble";
    const bool tool = obj->layer() == "ShootBubbleTool" && obj->GetComponent<RocketBubble>() == nullptr;
    if (shot || tool) PlayShootingAudio(kWallAudio);
}

}  // namespace ZemraGame::Games
