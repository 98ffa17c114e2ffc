#pragma once
// Empty space between rows.
#include "src/devtools/ICheaterEntity.h"

namespace ZemraGame {

class SpaceEntity : public ICheaterEntity {
public:
    explicit SpaceEntity(float space) : space_(space) {}
    void Draw(CheaterGui& gui) override;

private:
    float space_;
};

}  // namespace ZemraGame
