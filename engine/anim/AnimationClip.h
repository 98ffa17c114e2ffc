#pragma once
// A procedural animation clip: keyframed curves on a rig's pose plus named events.
//   {"name": "play", "duration": 0.6,
//    "curves": {"scale": [[0, 0.2], [0.3, 1.2], [0.6, 1]], "alpha": [[0.4, 1], [0.6, 0]]},
//    "events": [{"time": 0.3, "name": "hit"}]}
// Curves: "scale", "scaleX", "scaleY", "rotation" (degrees), "x", "y" (offsets in the parent's
// units), "alpha". Keys are [time, value], interpolated linearly, held before the first and
// after the last key.
#include <cstdint>
#include <limits>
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

class AnimationClip {
public:
    std::string name;
    float duration = 0.f;
    std::vector<AnimationEvent> events;  // sorted by time

    // Exactly the pose of evaluating each curve (AnimationCurve::Evaluate) and combining them in
    // order; held stretches before the first and after the last key come precomputed.
    AnimationPose Sample(float time) const {
        if (time > endsAt_) return afterPose_;
        if (time == endsAt_) return endPose_;
        if (time <= startsAt_) return startPose_;
        return SampleBetweenKeys(time);
    }
    const std::vector<AnimationCurve>& curves() const { return curves_; }
    // None (logged) when `data` is not a clip; damaged curves and events are skipped.
    static std::optional<AnimationClip> FromJson(const nlohmann::json& data);

private:
    // A curve flattened into spans between neighbouring keys, so a sample reads one array.
    struct Span {
        float end;   // the later key's time
        float from;  // the earlier key's time
        float value;
        float delta;  // later value minus earlier value
        float length;
    };
    struct Track {
        AnimProperty property;
        float firstTime, firstValue, lastTime, lastValue;
        std::uint32_t begin, end;  // spans_[begin, end), never empty between two keys
    };
    void Prepare();
    AnimationPose Evaluate(float time) const;
    AnimationPose SampleBetweenKeys(float time) const;

    // Samples remembered by the exact bits of their time: every copy of an effect plays its clip
    // through the same sequence of frame times, so most samples were taken already by an earlier
    // copy. A slot per frame of the keyed stretch (at 60 frames a second, up to a few seconds).
    // The frame loop is the only caller, so the memo needs no lock.
    struct Memo {
        std::uint32_t time;
        AnimationPose pose;
    };
    static constexpr float kMemoRate = 60.f;
    static constexpr std::size_t kMemoMaxSlots = 256;
    std::size_t memoSlots_ = 1;  // a power of two

    std::vector<AnimationCurve> curves_;
    std::vector<Track> tracks_;
    std::vector<Span> spans_;
    // At or before the earliest first key every curve gives its first value; past the latest
    // last key every curve gives its last. Exactly at that key a curve whose keys all share its
    // time still gives its first value, so that pose is kept on its own.
    float startsAt_ = std::numeric_limits<float>::infinity();
    float endsAt_ = -std::numeric_limits<float>::infinity();
    AnimationPose startPose_, endPose_, afterPose_;
    mutable std::vector<Memo> memo_;  // made on the first sample between keys
};

}  // namespace engine
