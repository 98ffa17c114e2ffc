#pragma once
// One star of the satisfaction survey: its button reports its index; the lit picture shows
// while it is chosen.
#include <cstdint>
#include <functional>

#include "src/shooting/TemplatePaths.h"

namespace engine {
class Button;
}  // namespace engine

namespace ZemraGame {

class EvaluateStar : public engine::Cloneable<EvaluateStar> {
public:
    engine::GameObject* image_Lit = nullptr;
    engine::Button* btn_Star = nullptr;
    int32_t index = 0;

    // Child paths of the fields above; by default "image_Liang" below the star and the star's own button.
    Games::TemplatePaths paths;

    EvaluateStar() = default;
    EvaluateStar(const EvaluateStar& other) : Cloneable(other), index(other.index), paths(other.paths) {}
    void Awake() override;

    // The button, emptied of earlier listeners, calls onClickIndex(index); the star goes dark.
    void Init(std::function<void(int32_t)> onClickIndex, int32_t index);
    void SetStarState(bool isShow);
    bool IsLit() const;
};

}  // namespace ZemraGame
