#pragma once
// A switch: "Open" + info turns it on, "Close" + info turns it off.
#include <functional>
#include <string>

#include "src/devtools/ICheaterEntity.h"

namespace ZemraGame {

class SetStateEntity : public ICheaterEntity {
public:
    static constexpr float kHeight = 60.f;
    using OnClick = std::function<void(bool)>;

    SetStateEntity(OnClick onclick, std::string info)
        : onclick_(std::move(onclick)), info_(std::move(info)) {}
    void Draw(CheaterGui& gui) override;

private:
    OnClick onclick_;
    std::string info_;
};

}  // namespace ZemraGame
