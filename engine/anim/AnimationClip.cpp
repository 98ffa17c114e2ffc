/*
 * Turns a clip's JSON into curves and samples them as one pose per time. FromJson reads, sorts and
 * filters the input, then calls Prepare, which flattens curves_ into tracks_ and spans_ and works
 * out the held poses. Sample in the header answers times outside the keyed stretch from those
 * poses and passes the rest to SampleBetweenKeys, which remembers what Evaluate computed. The
 * tracks, spans, poses and memo size all derive from curves_, so a change to the curves needs
 * Prepare again.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {

// Linear interpolation: with keys [0, 0.2] and [0.3, 1.2], time 0.15 gives u = 0.5 and the value
// 0.7. Where two keys share a time the value jumps, since at that time the scan has passed both
// and starts from the later one.
float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    if (time <= keys.front().time) return keys.front().value;
    // A single key (reached here only by a NaN time) has no span after it.
    if (time >= keys.back().time || keys.size() == 1) return keys.back().value;
    // Curves hold a handful of keys: a forward scan beats a binary search and finds the same
    // pair: the first key after `time`, which exists since time < the last key's (a NaN time
    // stops at the last key).
    auto next = keys.begin() + 1;
    const auto last = keys.end() - 1;
    while (next != last && !(time < next->time))
        ++next;
    auto prev = next - 1;
    float span = next->time - prev->time;
    // A zero span gets here only with a NaN time and two final keys at one time; u = 1 then picks
    // the last value instead of dividing by zero.
    float u = span > 0.f ? (time - prev->time) / span : 1.f;
    return prev->value + (next->value - prev->value) * u;
}

namespace {

// Scales and alpha multiply while rotation and offsets add, so curves build on a neutral pose: a
// "scale" of 2 with a "scaleX" of 0.5 leaves scaleX at 1 and scaleY at 2.
void Combine(AnimationPose& pose, AnimProperty property, float v) {
    switch (property) {
        case AnimProperty::Scale:
            pose.scaleX *= v;
            pose.scaleY *= v;
            break;
        case AnimProperty::ScaleX:
            pose.scaleX *= v;
            break;
        case AnimProperty::ScaleY:
            pose.scaleY *= v;
            break;
        case AnimProperty::Rotation:
            pose.rotation += v;
            break;
        case AnimProperty::X:
            pose.x += v;
            break;
        case AnimProperty::Y:
            pose.y += v;
            break;
        case AnimProperty::Alpha:
            pose.alpha *= v;
            break;
    }
}

}  // namespace

// Needs at least one key in every curve, because it reads front() and back(). With no curves the
// infinite bounds stay as they are, and Sample returns the neutral afterPose_ for ordinary times.
void AnimationClip::Prepare() {
    tracks_.clear();
    spans_.clear();
    startsAt_ = std::numeric_limits<float>::infinity();
    endsAt_ = -std::numeric_limits<float>::infinity();
    afterPose_ = AnimationPose{};
    for (const auto& c : curves_) {
        const auto& k = c.keys;
        Track t{c.property,
                k.front().time,
                k.front().value,
                k.back().time,
                k.back().value,
                static_cast<std::uint32_t>(spans_.size()),
                0};
        // A curve of n keys adds n - 1 spans, so a single key leaves begin equal to end, which
        // Evaluate has to test for.
        for (std::size_t i = 1; i < k.size(); ++i)
            spans_.push_back({k[i].time, k[i - 1].time, k[i - 1].value, k[i].value - k[i - 1].value,
                              k[i].time - k[i - 1].time});
        t.end = static_cast<std::uint32_t>(spans_.size());
        tracks_.push_back(t);
        startsAt_ = std::min(startsAt_, t.firstTime);
        endsAt_ = std::max(endsAt_, t.lastTime);
        Combine(afterPose_, c.property, t.lastValue);
    }
    // Both calls read tracks_, spans_ and the final bounds, so they must follow the loop.
    startPose_ = Evaluate(startsAt_);
    endPose_ = Evaluate(endsAt_);
    // Remembered poses belong to the previous curves and would be returned for equal times if they
    // stayed.
    memo_.clear();
    memoSlots_ = 1;
    // A stretch of 0.6 seconds is 36 frames, and doubling until 38 is covered gives 64 slots. The
    // count stays a power of two because SampleBetweenKeys masks with memoSlots_ - 1; stretches
    // too long for 256 slots wrap round and share them.
    const float frames = (endsAt_ - startsAt_) * kMemoRate;
    while (memoSlots_ < kMemoMaxSlots && static_cast<float>(memoSlots_) < frames + 2.f)
        memoSlots_ *= 2;
}

AnimationPose AnimationClip::Evaluate(float time) const {
    AnimationPose pose;
    for (const Track& t : tracks_) {
        float v;
        if (time <= t.firstTime) {
            v = t.firstValue;
        } else if (time >= t.lastTime || t.begin == t.end) {
            v = t.lastValue;
        } else {
            // The first span ending after `time` (the last one for a NaN time), as
            // AnimationCurve::Evaluate finds it.
            const Span* s = spans_.data() + t.begin;
            // The branch above has taken tracks without spans, so there is a last span to point
            // at.
            const Span* last = spans_.data() + t.end - 1;
            while (s != last && !(time < s->end))
                ++s;
            float u = s->length > 0.f ? (time - s->from) / s->length : 1.f;
            v = s->value + s->delta * u;
        }
        Combine(pose, t.property, v);
    }
    return pose;
}

// Expects a time after startsAt_, as Sample ensures: a frame number below zero could not be
// converted to an unsigned index.
AnimationPose AnimationClip::SampleBetweenKeys(float time) const {
    std::uint32_t bits;
    std::memcpy(&bits, &time, sizeof bits);
    if (memo_.empty()) {
        // An empty slot holds a time no frame clock makes, sampled like any other.
        constexpr std::uint32_t kUnused = 0xFFFFFFFFu;
        float unused;
        std::memcpy(&unused, &kUnused, sizeof unused);
        memo_.assign(memoSlots_, Memo{kUnused, Evaluate(unused)});
    }
    // The nearest frame since the first key (a NaN or far time shares slot 0).
    const float frame = (time - startsAt_) * kMemoRate + 0.5f;
    // With the first key at 0, time 0.1 gives 6.5 and so slot 6. The upper bound keeps the
    // conversion to an integer in range, and a NaN fails the comparison and takes slot 0.
    const std::size_t index = frame < static_cast<float>(kMemoMaxSlots * 64)
                                  ? static_cast<std::size_t>(frame) & (memoSlots_ - 1)
                                  : 0;
    Memo& slot = memo_[index];
    // The slot is only a guess at where the pose lies; the bits decide. Two times that round to
    // the same frame overwrite each other, which costs a new evaluation but does not change the
    // result.
    if (slot.time != bits) {
        slot.time = bits;
        slot.pose = Evaluate(time);
    }
    return slot.pose;
}

std::optional<AnimationClip> AnimationClip::FromJson(const nlohmann::json& data) {
    if (!data.is_object()) {
        Log::Error("animation clip is not an object");
        return std::nullopt;
    }
    // Curves are stored in this order whatever the order in the JSON, with at most one for each
    // property.
    static const std::pair<const char*, AnimProperty> kNames[] = {
        {"scale", AnimProperty::Scale},   {"scaleX", AnimProperty::ScaleX},
        {"scaleY", AnimProperty::ScaleY}, {"rotation", AnimProperty::Rotation},
        {"x", AnimProperty::X},           {"y", AnimProperty::Y},
        {"alpha", AnimProperty::Alpha}};
    AnimationClip clip;
    if (auto it = data.find("name"); it != data.end() && it->is_string()) clip.name = it->get<std::string>();
    // A negative duration becomes 0 and is then replaced by the last key's time, like a missing
    // one.
    if (auto it = data.find("duration"); it != data.end() && it->is_number())
        clip.duration = std::max(0.f, it->get<float>());
    float lastKey = 0.f;
    if (auto curves = data.find("curves"); curves != data.end() && curves->is_object()) {
        for (const auto& [key, property] : kNames) {
            auto it = curves->find(key);
            if (it == curves->end() || !it->is_array()) continue;
            AnimationCurve curve{property, {}};
            for (const auto& k : *it)
                if (k.is_array() && k.size() >= 2 && k[0].is_number() && k[1].is_number())
                    curve.keys.push_back({k[0].get<float>(), k[1].get<float>()});
            // Evaluation relies on sorted keys. The stable sort keeps keys with equal times in
            // their written order, which decides the direction of a jump.
            std::stable_sort(curve.keys.begin(), curve.keys.end(),
                             [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
            // Prepare reads the first and last key without checking, so a curve left with no
            // usable keys must not be stored.
            if (curve.keys.empty()) continue;
            lastKey = std::max(lastKey, curve.keys.back().time);
            clip.curves_.push_back(std::move(curve));
        }
    }
    if (auto events = data.find("events"); events != data.end() && events->is_array()) {
        for (const auto& e : *events) {
            if (!e.is_object()) continue;
            auto t = e.find("time");
            auto n = e.find("name");
            if (t == e.end() || !t->is_number() || n == e.end() || !n->is_string()) continue;
            clip.events.push_back({t->get<float>(), n->get<std::string>()});
        }
        // The player fires events in list order, so this sort puts those crossed in one step in
        // time order; ties keep their written order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // A clip without a duration lasts until its last key.
    if (clip.duration <= 0.f) clip.duration = lastKey;
    // Must come after the last curve is added: Sample reads the prepared data and not curves_.
    clip.Prepare();
    return clip;
}

}  // namespace engine
