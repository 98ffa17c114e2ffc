#pragma once
// Lets templates name the bubble pieces, their effects and the pool holder:
//   {"type": "Bubble", "img_BubbleSprite1": "Skeleton/rect_Contain/img_BubbleSprite1", …,
//    "normalCircleRadies": 48.5, "checkCircleRadies": 48.5, "bubbleMoveSpeed": 3100}
//   {"type": "BubbleBoom", "img_Booms": "Skeleton/img_Booms", "ani": ".", "boomEvent": "."}
//   {"type": "CircleCollider2D", "radius": 48.5, "isTrigger": true}
//   {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0}
// Text fields are paths below the component's object ("." is the object itself), looked up when
// the component wakes.
namespace ZemraGame::Games {

void RegisterShootingComponents();

}  // namespace ZemraGame::Games
