/*
 * Shows the pooled pop effect at a point, first undoing any scale left from earlier use.
 */
#include "src/shooting/BlackHoleBoom.h"

#include "engine/core/GameObject.h"

namespace ZemraGame::Games {

void BlackHoleBoom::ShowBoom(engine::Vector3 pos) {
    transform().SetLocalScale(engine::Vector3::One());
    gameObject()->SetActive(true);
    Place(pos);
}

}  // namespace ZemraGame::Games
