#pragma once
// One row of the developer panel: it knows how to draw itself and what its controls do.
#include "src/devtools/CheaterGui.h"

namespace ZemraGame {

class ICheaterEntity {
public:
    virtual ~ICheaterEntity() = default;
    virtual void Draw(CheaterGui& gui) = 0;
};

}  // namespace ZemraGame
