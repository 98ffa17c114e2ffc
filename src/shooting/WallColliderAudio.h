#pragma once
// On each side wall and the ceiling: the knock of a shot touching it.
#include "engine/core/Component.h"

namespace ZemraGame::Games {

class WallColliderAudio : public engine::Cloneable<WallColliderAudio> {
public:
    static constexpr int kWallAudio = 17;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace ZemraGame::Games
