#pragma once
// The starter of the scene "Game": opens the game screen with the player's current level (or the
// play-test level of the command line) and starts the music.
#include "engine/core/Component.h"

namespace ZemraGame {

class GameScene : public engine::Cloneable<GameScene> {
public:
    void Start() override;
};

}  // namespace ZemraGame
