/*
 * Keeps a button's title together with the action that its press runs.
 */
#pragma once
// One button with one action.
#include <functional>
#include <string>

#include "src/devtools/ICheaterEntity.h"

namespace ZemraGame {

class NormalFuncEntity : public ICheaterEntity {
public:
    static constexpr float kHeight = 60.f;

    // An empty function is accepted: the button is still drawn, and pressing it does nothing.
    NormalFuncEntity(std::function<void()> onclick, std::string title)
        : onclick_(std::move(onclick)), title_(std::move(title)) {}
    void Draw(CheaterGui& gui) override;

private:
    std::function<void()> onclick_;
    std::string title_;
};

}  // namespace ZemraGame
