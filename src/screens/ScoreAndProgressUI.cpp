/*
 * Keeps a level's running score and shows it as a counting number, a filling bar and three stars.
 * Awake turns stored paths into component pointers, and OnCloned moves those pointers to the
 * clone's own objects. NewGameInit has to run before a level's first AddScore, because it loads
 * the targets and clears the old score. AddScore changes nowScore at once and leaves two tweens to
 * bring the number and the bar up to it, so star checks don't wait for the animation.
 */
#include "src/screens/ScoreAndProgressUI.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "src/screens/StarObj.h"

namespace ZemraGame {

namespace {

// A missing target can never be reached.
int32_t TargetAt(std::span<const int32_t> targets, size_t i) {
    return i < targets.size() ? targets[i] : std::numeric_limits<int32_t>::max();
}

}  // namespace

// The two tween handles are left out, so a copy starts with no animation of its own. Component
// pointers still name the original's objects until OnCloned replaces them.
ScoreAndProgressUI::ScoreAndProgressUI(const ScoreAndProgressUI& other)
    : Cloneable(other),
      img_Star(other.img_Star),
      image_Progress(other.image_Progress),
      txt_Score(other.txt_Score),
      targetScore(other.targetScore),
      isGetStar(other.isGetStar),
      nowScore(other.nowScore),
      progressInterval(other.progressInterval),
      endProgress(other.endProgress),
      pendingStars(other.pendingStars),
      pendingProgress(other.pendingProgress),
      pendingScore(other.pendingScore) {}

void ScoreAndProgressUI::Awake() {
    for (size_t i = 0; i < img_Star.size(); ++i) {
        // A pointer that is already set wins over its path. A path that finds nothing leaves null,
        // which the later methods check for.
        if (img_Star[i] != nullptr || pendingStars[i].empty()) continue;
        if (engine::GameObject* obj = gameObject()->Find(pendingStars[i]))
            img_Star[i] = obj->GetComponent<StarObj>();
    }
    if (image_Progress == nullptr && !pendingProgress.empty())
        if (engine::GameObject* obj = gameObject()->Find(pendingProgress))
            image_Progress = obj->GetComponent<engine::Image>();
    if (txt_Score == nullptr && !pendingScore.empty())
        if (engine::GameObject* obj = gameObject()->Find(pendingScore))
            txt_Score = obj->GetComponent<engine::Text>();
}

void ScoreAndProgressUI::OnCloned(const engine::CloneMap& map) {
    auto remap = [&map]<class T>(T*& c) {
        if (c == nullptr) return;
        engine::GameObject* obj = engine::Remap(map, c->gameObject());
        c = obj != nullptr ? obj->GetComponent<T>() : nullptr;
    };
    for (auto*& star : img_Star)
        remap(star);
    remap(image_Progress);
    remap(txt_Score);
}

void ScoreAndProgressUI::NewGameInit(std::span<const int32_t> targets) {
    // The tweens go first: a counter still running would write the old level's score over the zero
    // set below.
    textSeq.Kill();
    progressProgress.Kill();
    nowScore = 0;
    targetScore.assign(targets.begin(), targets.end());
    for (StarObj* star : img_Star)
        if (star != nullptr) star->Hide();
    isGetStar.fill(false);
    endProgress = 0.f;
    if (image_Progress != nullptr) image_Progress->fillAmount = 0.f;
    SetScoreText(0);
}

void ScoreAndProgressUI::AddScore(int32_t scoreCount) {
    nowScore += scoreCount;
    // One gain can pass several targets: with 100, 200 and 300, going from 0 to 250 lights the
    // first two stars.
    for (size_t i = 0; i < isGetStar.size(); ++i)
        if (!isGetStar[i] && nowScore >= TargetAt(targetScore, i)) ShowStar(static_cast<int>(i));

    textSeq.Kill();
    // Counting starts at the previous total, even when the counter just killed had not got that
    // far.
    textSeq = engine::DOCounter(
        nowScore - scoreCount, nowScore, kCountTime, [this](int v) { SetScoreText(v); }, gameObject());

    endProgress = ProgressFor(nowScore, targetScore, progressInterval);
    progressProgress.Kill();
    if (image_Progress != nullptr)
        progressProgress = engine::DOFillAmount(*image_Progress, endProgress, kFillTime);
}

void ScoreAndProgressUI::ShowStar(int index) {
    if (index < 0 || index >= static_cast<int>(isGetStar.size())) return;
    // The flag is set even when the star object is missing, so AddScore doesn't try this index
    // again before the next NewGameInit.
    isGetStar[static_cast<size_t>(index)] = true;
    if (StarObj* star = img_Star[static_cast<size_t>(index)]) star->Show();
}

float ScoreAndProgressUI::ProgressFor(int32_t s, std::span<const int32_t> targets,
                                      const std::array<float, 3>& marks) {
    const double t0 = TargetAt(targets, 0), t1 = TargetAt(targets, 1), t2 = TargetAt(targets, 2);
    const double v = s;
    // Each branch divides only by a span it lies inside, so ascending targets never divide by zero.
    if (v < t0) return static_cast<float>(v / t0 * marks[0]);
    // With targets 1000 and 2000 and the default marks, 1500 gives 0.35 + 0.5 * 0.29 = 0.495.
    if (v < t1) return static_cast<float>(marks[0] + (v - t0) / (t1 - t0) * (marks[1] - marks[0]));
    if (v < t2) return static_cast<float>(marks[1] + (v - t1) / (t2 - t1) * (marks[2] - marks[1]));
    return 1.f;
}

void ScoreAndProgressUI::SetScoreText(int32_t value) {
    if (txt_Score != nullptr) txt_Score->SetText(std::to_string(value));
}

}  // namespace ZemraGame
