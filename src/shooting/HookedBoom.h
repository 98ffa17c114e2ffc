#pragma once
// Shared behaviour of the black-hole, metal and snipe pops: placed, then back to the pool when
// their timeline calls the end hook.
#include "engine/anim/Timeline.h"
#include "src/shooting/BubbleBoomEvent.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/PoolElement.h"

namespace ZemraGame::Games {

class HookedBoom : public VexoTool::Utils::PoolElement {
public:
    engine::Timeline* ani = nullptr;
    BubbleBoomEvent* boomEvent = nullptr;
    TemplatePaths paths;

    void Awake() override;
    virtual void ShowBoom(engine::Vector3 pos);

protected:
    void Place(engine::Vector3 pos);
};

}  // namespace ZemraGame::Games
