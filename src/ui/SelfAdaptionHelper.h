#pragma once
// Stretches its rectangle on screens taller than the layout's height, when it wakes.
#include "engine/core/Component.h"

namespace ZemraGame {

class SelfAdaptionHelper : public engine::Cloneable<SelfAdaptionHelper> {
public:
    float value = 0.f;      // share of the extra height taken; 0 takes all of it
    float height = 1920.f;  // the height the layout was made for, in pixels

    void Awake() override;
};

}  // namespace ZemraGame
