/*
 * Gets the cheat component from the game manager's own object, adding it only when none is there
 * yet, and registers it on every call.
 */
#include "src/app/GameManager.h"

#include "engine/core/GameObject.h"
#include "src/devtools/DifferenceCheater.h"

// The developer panel's entry.
namespace ZemraGame {

void GameManager::ShowCheatPanel() {
    engine::GameObject* self = gameObject();
    if (self == nullptr) return;
    cheater = self->GetComponent<DifferenceCheater>();
    if (cheater == nullptr) cheater = self->AddComponent<DifferenceCheater>();
    cheater->Register();
}

}  // namespace ZemraGame
