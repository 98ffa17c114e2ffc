#pragma once
// A title line with a little air above and below.
#include <string>

#include "src/devtools/ICheaterEntity.h"

namespace ZemraGame {

class LineHackerEntity : public ICheaterEntity {
public:
    explicit LineHackerEntity(std::string title) : title_(std::move(title)) {}
    void Draw(CheaterGui& gui) override;

private:
    std::string title_;
};

}  // namespace ZemraGame
