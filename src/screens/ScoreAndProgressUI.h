#pragma once
// The score part of the game screen's display: a counting score, a bar filling towards the
// level's three score targets, and a star lighting up as each target is passed.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ZemraGame {

class StarObj;

class ScoreAndProgressUI : public engine::Cloneable<ScoreAndProgressUI> {
public:
    std::array<StarObj*, 3> img_Star{};
    engine::Image* image_Progress = nullptr;
    engine::Text* txt_Score = nullptr;
    std::vector<int32_t> targetScore;
    std::array<bool, 3> isGetStar{};
    int32_t nowScore = 0;
    std::array<float, 3> progressInterval{0.35f, 0.64f, 0.95f};
    float endProgress = 0.f;
    engine::TweenHandle progressProgress, textSeq;

    // Paths below the display, read from templates and resolved on wake.
    std::array<std::string, 3> pendingStars;
    std::string pendingProgress, pendingScore;

    static constexpr float kCountTime = 1.f;
    static constexpr float kFillTime = 0.2f;

    ScoreAndProgressUI() = default;
    ScoreAndProgressUI(const ScoreAndProgressUI& other);

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

    void NewGameInit(std::span<const int32_t> targets);
    void AddScore(int32_t scoreCount);
    void ShowStar(int index);
    int32_t GetNowScore() const { return nowScore; }

    // Bar fill for score `s`: each target sits at its mark, linear in between, full at the last.
    static float ProgressFor(int32_t s, std::span<const int32_t> targets, const std::array<float, 3>& marks);

private:
    void SetScoreText(int32_t value);
};

}  // namespace ZemraGame
