#pragma once
// One star of the score bar. Show() plays the lighting sequence: a star is born at
// trans_PosStar, flies into its slot, bursts there and leaves the lit-star image behind.
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
}

namespace ZemraGame {

class StarObj : public engine::Cloneable<StarObj> {
public:
    engine::GameObject* startAni = nullptr;       // the slot's burst animation
    engine::GameObject* obj_Effect = nullptr;     // the lit-star image
    engine::GameObject* normalStar = nullptr;     // the flying star
    engine::GameObject* trans_PosStar = nullptr;  // where a new star is born
    bool isShow = false;

    // Paths below the star, read from templates and resolved on wake.
    std::string pendingStartAni = "startAni";
    std::string pendingEffect = "obj_Effect";
    std::string pendingNormalStar = "normalStar";
    std::string pendingPosStar = "trans_PosStar";

    // Seconds from Show() to the flight, the flight itself, and from the flight to the lit image.
    static constexpr float kWaitBeforeFlight = 1.f;
    static constexpr float kFlightTime = 0.6f;
    static constexpr float kBurstTime = 2.7f;

    StarObj() = default;
    StarObj(const StarObj& other);

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

    void Show();
    void Hide();

private:
    void Fly();
    void Land();
    void Settle();
    void StopAll();

    engine::Sequence seq_;
    engine::TweenHandle move_, scale_;
};

}  // namespace ZemraGame
