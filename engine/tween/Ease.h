#pragma once
// Ease curves for tweens. The shapes come from tweeny; we only pin the end points.
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for the plain progress `t` (0..1, clamped); exactly 0 at 0 and 1 at 1.
// Back and elastic curves overshoot in between.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
