#pragma once
// A procedural animation clip: keyframed curves on a rig's pose plus named events.
//   {"name": "play", "duration": 0.6,
//    "curves": {"scale": [[0, 0.2], [0.3, 1.2], [0.6, 1]], "alpha": [[0.4, 1], [0.6, 0]]},
//    "events": [{"time": 0.3, "name": "hit"}]}
// Curves: "scale", "scaleX", "scaleY", "rotation" (degrees), "x", "y" (offsets in the parent's
// units), "alpha". Keys are [time, value], interpolated linearly, held before the first and
// after the last key.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class AnimProperty { Scale, ScaleX, ScaleY, Rotation, X, Y, Alpha };

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
};

struct AnimationCurve {
    AnimProperty property = AnimProperty::Scale;
    std::vector<Keyframe> keys;  // sorted by time
    float Evaluate(float time) const;
};

struct AnimationEvent {
    float time = 0.f;
    std::string name;
};

// The pose a clip produces; neutral when no curve touches a field.
struct AnimationPose {
    float scaleX = 1.f, scaleY = 1.f;
    float rotation = 0.f;
    float x = 0.f, y = 0.f;
    float alpha = 1.f;
};

struct AnimationClip {
    std::string name;
    float duration = 0.f;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // sorted by time

    AnimationPose Sample(float time) const;
    // None (logged) when `data` is not a clip; damaged curves and events are skipped.
    static std::optional<AnimationClip> FromJson(const nlohmann::json& data);
};

}  // namespace engine
