// Poses from the players and components against a plain evaluation of the same clips: every
// curve evaluated on its own and combined in order, at the time each entry reports. Compared bit
// for bit, frame by frame, since screenshots and traces must not move by one rounding.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineFixture.h"

using engine::AnimationClip;
using engine::AnimationPlayer;
using engine::AnimationPose;
using engine::AnimProperty;
using engine::GameObject;
using nlohmann::json;

namespace {

// "spin" loops smoothly; "burst" is an effect's flight (alpha flat, then fading before the end);
// "hold" stops moving long before its duration, with a single-key curve; "snap" ends on two keys
// at one time (exactly at that time a curve gives its first value, after it the last);
// "beat" has events; "late" starts after a wait.
std::shared_ptr<const engine::ClipSet> Clips() {
    return engine::ReadClipSet(json::parse(R"([
        {"name": "spin", "duration": 0.5,
         "curves": {"rotation": [[0, 0], [0.2, 90], [0.5, 360]], "scale": [[0, 1], [0.25, 1.3], [0.5, 1]]}},
        {"name": "burst", "duration": 0.45,
         "curves": {"x": [[0, 0], [0.095, 44.462], [0.189, 76.22], [0.283, 95.275], [0.45, 101.627]],
                    "y": [[0, 0], [0.095, 16.522], [0.189, 24.071], [0.283, 22.648], [0.45, 12.095]],
                    "scaleX": [[0, 1], [0.45, 0.3]], "alpha": [[0.038, 1], [0.132, 1], [0.4, 0]]}},
        {"name": "hold", "duration": 1.0,
         "curves": {"y": [[0.1, 5], [0.3, -7]], "scaleY": [[0.05, 2], [0.3, 0.5]], "alpha": [[0.2, 0.25]]}},
        {"name": "snap", "curves": {"x": [[0, 0], [0.2, 8]], "alpha": [[0.2, 0.3], [0.2, 0.9]]}},
        {"name": "beat", "duration": 0.3, "curves": {"scale": [[0, 1], [0.15, 1.2], [0.3, 1]]},
         "events": [{"time": 0, "name": "down"}, {"time": 0.15, "name": "up"}]},
        {"name": "late", "duration": 0.6, "curves": {"rotation": [[0.25, -30], [0.5, 30]], "x": [[0.3, 1], [0.6, -1]]}}
    ])"));
}

AnimationPose PlainSample(const AnimationClip& clip, float time) {
    AnimationPose p;
    for (const auto& c : clip.curves()) {
        float v = c.Evaluate(time);
        switch (c.property) {
            case AnimProperty::Scale:
                p.scaleX *= v;
                p.scaleY *= v;
                break;
            case AnimProperty::ScaleX:
                p.scaleX *= v;
                break;
            case AnimProperty::ScaleY:
                p.scaleY *= v;
                break;
            case AnimProperty::Rotation:
                p.rotation += v;
                break;
            case AnimProperty::X:
                p.x += v;
                break;
            case AnimProperty::Y:
                p.y += v;
                break;
            case AnimProperty::Alpha:
                p.alpha *= v;
                break;
        }
    }
    return p;
}

// The plain pose of what plays on tracks 0..3, each at the time its entry reports.
AnimationPose PlainPose(const AnimationPlayer& player) {
    AnimationPose pose;
    for (int track = 0; track < 4; ++track) {
        const engine::TrackEntry* e = player.GetCurrent(track);
        if (e == nullptr) continue;
        float d = e->clip->duration;
        float time = e->loop && d > 0.f ? std::fmod(e->time, d) : std::min(e->time, d);
        AnimationPlayer::Blend(pose, PlainSample(*e->clip, time));
    }
    return pose;
}

std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

std::array<std::uint32_t, 6> Bits(const AnimationPose& p) {
    return {Bits(p.scaleX), Bits(p.scaleY), Bits(p.rotation), Bits(p.x), Bits(p.y), Bits(p.alpha)};
}

TEST(AnimPoseTest, ClipSamplesMatchThePlainCurvesAtEveryTime) {
    auto clips = Clips();
    for (const auto& [name, clip] : *clips) {
        constexpr float kInf = std::numeric_limits<float>::infinity();
        std::vector<float> times = {
            -1.f, 0.f, 1.f, 2.f, 1e9f, -kInf, kInf, -0.f, std::numeric_limits<float>::quiet_NaN()};
        for (const auto& c : clip.curves())
            for (const auto& k : c.keys) {
                times.push_back(k.time);
                times.push_back(std::nextafter(k.time, 10.f));
                times.push_back(std::nextafter(k.time, -10.f));
            }
        // Frame clocks of two rates, each sampled twice so remembered samples are read back.
        for (float dt : {1.f / 60.f, 1.f / 47.f}) {
            float t = 0.f;
            for (int i = 0; i < 80; ++i, t += dt)
                times.push_back(t);
        }
        for (int round = 0; round < 2; ++round)
            for (float t : times)
                ASSERT_EQ(Bits(clip.Sample(t)), Bits(PlainSample(clip, t))) << name << " at " << t;
    }
    const AnimationClip& snap = clips->at("snap");
    EXPECT_FLOAT_EQ(snap.Sample(0.2f).alpha, 0.3f);
    EXPECT_FLOAT_EQ(snap.Sample(0.25f).alpha, 0.9f);
}

struct Play {
    int track;
    const char* clip;
    bool loop;
};

struct PlayerCase {
    const char* what;
    std::vector<Play> plays;
    std::vector<Play> queued;  // added after the plays, on their tracks
    int copies;                // each starts `stagger` frames after the one before
    int stagger;
    bool unevenFrames;  // frame lengths vary, as in a window
};

TEST(AnimPoseTest, PlayersPoseAsThePlainClipsFrameByFrame) {
    const std::vector<PlayerCase> cases = {
        {"loop", {{0, "spin", true}}, {}, 1, 0, false},
        {"once, then held", {{0, "burst", false}}, {}, 1, 0, false},
        {"hold long before the end", {{0, "hold", false}}, {}, 1, 0, false},
        {"ends on keys at one time", {{0, "snap", false}}, {}, 1, 0, false},
        {"loop with events", {{0, "beat", true}}, {}, 1, 0, false},
        {"queued after a once", {{0, "burst", false}}, {{0, "spin", true}}, 1, 0, false},
        {"blend of tracks", {{0, "spin", true}, {1, "burst", false}, {2, "late", true}}, {}, 1, 0, false},
        {"copies at other phases", {{0, "burst", false}, {1, "late", false}}, {}, 4, 7, false},
        {"copies, uneven frames", {{0, "burst", false}, {1, "spin", true}}, {}, 3, 5, true},
    };
    auto clips = Clips();
    for (const auto& c : cases) {
        std::vector<AnimationPlayer> players(c.copies);
        int events = 0;
        for (auto& p : players) {
            p.SetClips(clips);
            p.onEvent = [&](engine::TrackEntry&, const engine::AnimationEvent&) { ++events; };
        }
        for (int frame = 0; frame < 150; ++frame) {
            for (int i = 0; i < c.copies; ++i) {
                if (frame != i * c.stagger) continue;
                for (const Play& p : c.plays)
                    ASSERT_NE(players[i].SetAnimation(p.track, p.clip, p.loop), nullptr);
                for (const Play& p : c.queued)
                    ASSERT_NE(players[i].AddAnimation(p.track, p.clip, p.loop, 0.f), nullptr);
            }
            const float dt = c.unevenFrames ? 0.011f + 0.0037f * static_cast<float>(frame % 5) : 1.f / 60.f;
            for (auto& p : players) {
                p.Update(dt);
                ASSERT_EQ(Bits(p.Pose()), Bits(PlainPose(p))) << c.what << " at frame " << frame;
            }
        }
        if (std::string(c.what) == "loop with events") {
            // 2.5 s of a 0.3 s loop: "down" at the start and at each of 8 wraps, "up" at 0.15 s
            // into the first 8 rounds.
            EXPECT_EQ(events, 17) << c.what;
        }
    }
}

class AnimComponentPoseTest : public testsupport::EngineFixture {
protected:
    // An effect with a "Skeleton" rig child, so offsets move the rig too.
    static GameObject* Effect(const char* name) {
        auto* fx = GameObject::Create(name);
        GameObject::Create("Skeleton", fx);
        return fx;
    }
    static std::array<std::uint32_t, 6> RigBits(GameObject& fx) {
        GameObject* rig = fx.FindChild("Skeleton");
        const auto& t = rig->transform();
        return {Bits(t.localScale.x),         Bits(t.localScale.y),
                Bits(t.localRotationZ),       Bits(t.anchoredPosition().x),
                Bits(t.anchoredPosition().y), Bits(rig->GetComponent<engine::CanvasGroup>()->alpha)};
    }
};

TEST_F(AnimComponentPoseTest, ComponentsPoseTheirRigsAsThePlainClips) {
    auto clips = Clips();
    // Timelines of the same clip started at other frames, as pooled effects are.
    std::vector<std::pair<GameObject*, engine::Timeline*>> timelines;
    for (const char* clip : {"burst", "burst", "snap", "hold"}) {
        GameObject* fx = Effect("Boom");
        auto* t = fx->AddComponent<engine::Timeline>();
        t->SetClips(clips);
        t->clip = clip;
        t->playOnAwake = false;
        timelines.emplace_back(fx, t);
    }
    GameObject* skeletonFx = Effect("Glow");
    auto* skeleton = skeletonFx->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetClips(clips);
    skeleton->startingAnimation = "spin";
    skeleton->startingLoop = true;
    skeleton->timeScale = 0.75f;
    GameObject* piece = Effect("Bubble");
    auto* animator = piece->AddComponent<engine::Animator>();
    animator->SetClips(clips);
    animator->triggers["Shake"] = "burst";
    Frames(1);
    skeleton->AnimationState().SetAnimation(1, "beat", false);

    for (int frame = 0; frame < 120; ++frame) {
        if (frame == 0) timelines[0].second->Play();
        if (frame == 3) timelines[1].second->Play();
        if (frame == 5) {
            timelines[2].second->Play();
            timelines[3].second->Play();
        }
        if (frame == 10 || frame == 70) {
            ASSERT_TRUE(animator->SetTrigger("Shake"));
        }
        Frames(1);
        for (auto& [fx, t] : timelines) {
            if (t->duration() == 0.f) continue;  // not started yet
            const AnimationClip& clip = clips->at(t->clip);
            AnimationPose want = PlainSample(clip, std::min(t->time(), clip.duration));
            ASSERT_EQ(RigBits(*fx), Bits(want)) << t->clip << " at frame " << frame;
        }
        ASSERT_EQ(RigBits(*skeletonFx), Bits(PlainPose(skeleton->AnimationState()))) << "frame " << frame;
        ASSERT_EQ(RigBits(*piece), Bits(PlainPose(animator->player()))) << "frame " << frame;
    }
}

}  // namespace
