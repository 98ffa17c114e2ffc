#pragma once
// A tool shot (bomb, thunder, rainbow, rocket): waits on the launcher with its idle look and flies
// straight into the centre of its target cell.
#include "src/board/ShootType.h"
#include "src/shooting/Bubble.h"

namespace ZemraGame::Games {

class ShootToolBubble : public engine::Cloneable<ShootToolBubble, Bubble> {
public:
    static constexpr int kFinishDelayMs = 10;

    ShootType toolType = ShootType::Normal;
    engine::GameObject* obj_Ani = nullptr;  // idle look while the tool waits

    void Awake() override;
    void Shoot(const ShootInfo& info) override;
    // Centres the tool for the launcher, collider off.
    virtual void InitTool();
    void InPool(float delayTime) override;

protected:
    void ShowToolTrail();

private:
    engine::Routine FinishAfterDelay();
};

}  // namespace ZemraGame::Games
