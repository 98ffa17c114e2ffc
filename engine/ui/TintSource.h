#pragma once
// A component that tints every graphic drawn below it (an animation rig's colour, for one).
#include "engine/core/Math.h"

namespace engine {

class TintSource {
public:
    virtual ~TintSource() = default;
    virtual Color tint() const = 0;
};

}  // namespace engine
