/*
 * Drives clip playback through its different owners: a bare AnimationPlayer, then SkeletonGraphic,
 * Animator, Timeline and TrailRenderer components on game objects. The player is stepped by hand
 * with Update(), while the components advance through the fixture's frames, taken as 1/60 s each.
 * Expected values therefore come from turning frame counts into clip times and reading the curves
 * in Clips() at those times. Callbacks write into a shared log stamped with the frame number, so
 * one comparison checks both their order and their timing.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Timeline.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineFixture.h"

using engine::AnimationPlayer;
using engine::GameObject;
using nlohmann::json;

namespace {

// 0.5 s "pop": scale 0 → 2 at 0.25 s → 1, fades out over the second half, event "hit" at 0.25.
// 0.2 s "idle" and "shake".
std::shared_ptr<const engine::ClipSet> Clips() {
    return engine::ReadClipSet(json::parse(R"([
        {"name": "pop", "duration": 0.5, "curves": {"scale": [[0, 0], [0.25, 2], [0.5, 1]],
                                                   "alpha": [[0.25, 1], [0.5, 0]]},
         "events": [{"time": 0.25, "name": "hit"}]},
        {"name": "idle", "duration": 0.2, "curves": {"rotation": [[0, 0], [0.2, 90]]}},
        {"name": "shake", "duration": 0.2, "curves": {"x": [[0, 0], [0.1, 10], [0.2, 0]]}}])"));
}

class AnimTest : public testsupport::EngineFixture {
protected:
    std::vector<std::string> log_;
    int frame_ = 0;
    // The stamp is whatever frame_ holds at the moment of the call. Run() raises it before the
    // frame is processed, so a callback in the first frame reads "@1".
    void Note(const std::string& what) { log_.push_back(what + "@" + std::to_string(frame_)); }
    void Run(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame_;
            Frames(1);
        }
    }
};

TEST_F(AnimTest, TrackNoticesAndQueueFollowTheClipTimes) {
    AnimationPlayer p;
    p.SetClips(Clips());
    p.onStart = [&](engine::TrackEntry& e) { Note("start " + e.name); };
    p.onComplete = [&](engine::TrackEntry& e) { Note("complete " + e.name); };
    p.onEnd = [&](engine::TrackEntry& e) { Note("end " + e.name); };
    p.onEvent = [&](engine::TrackEntry&, const engine::AnimationEvent& ev) { Note(ev.name); };
    p.SetAnimation(1, "pop", false);
    p.AddAnimation(1, "idle", true, 0.f);
    // Steps of 0.1 s put the 0.25 s event in step 3, between 0.2 and 0.3. The clip completes at
    // step 5, and the queued idle starts in that same step. Idle then loops every 0.2 s,
    // completing at steps 7 and 9. "start pop" carries 0 because SetAnimation() reports it at
    // once, before the loop.
    for (frame_ = 1; frame_ <= 10; ++frame_)
        p.Update(0.1f);
    EXPECT_EQ(log_, (std::vector<std::string>{"start pop@0", "hit@3", "complete pop@5", "end pop@5",
                                              "start idle@5", "complete idle@7", "complete idle@9"}));
    EXPECT_EQ(p.GetCurrent(1)->name, "idle");
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_EQ(p.SetAnimation(1, "nope", false), nullptr);

    // A notice that replaces its own entry must not touch the freed one.
    AnimationPlayer q;
    q.SetClips(Clips());
    q.onComplete = [&](engine::TrackEntry&) { q.SetAnimation(0, "idle", false); };
    q.SetAnimation(0, "shake", false);
    // One step of 1 s runs far past the 0.2 s clip, so the completion notice and the replacement
    // both happen inside this single Update().
    q.Update(1.f);
    EXPECT_EQ(q.GetCurrent(0)->name, "idle");
}

TEST_F(AnimTest, SkeletonPosesItsRigChildAndCopiesPlayOnTheirOwn) {
    auto* fx = GameObject::Create("Effect");
    auto* rig = GameObject::Create("Skeleton", fx);
    auto* s = fx->AddComponent<engine::SkeletonGraphic>();
    s->SetClips(Clips());
    Run(1);
    s->AnimationState().SetAnimation(1, "pop", false);
    fx->transform().SetAnchoredPosition({300, 400});  // code moves the effect; the clip poses the rig
    Run(15);                                          // 0.25 s
    EXPECT_NEAR(rig->transform().localScale.x, 2.f, 1e-3f);
    EXPECT_EQ(fx->transform().anchoredPosition(), (engine::Vector2{300, 400}));
    // 23 frames in total are 0.383 s. Alpha falls from 1 at 0.25 s to 0 at 0.5 s, which gives
    // about 0.47 here; one frame fewer would still be above one half.
    Run(8);
    auto* group = rig->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_LT(group->alpha, 0.5f);

    GameObject* copy = GameObject::Instantiate(*fx);
    auto* cs = copy->GetComponent<engine::SkeletonGraphic>();
    EXPECT_EQ(cs->AnimationState().GetCurrent(1), nullptr);  // nothing playing in the copy
    EXPECT_NE(cs->rig(), rig);
    EXPECT_TRUE(cs->AnimationState().HasClip("pop"));
}

TEST_F(AnimTest, AnimatorTriggerPlaysOnceThenIdles) {
    auto* piece = GameObject::Create("Bubble");
    auto* a = piece->AddComponent<engine::Animator>();
    a->SetClips(Clips());
    a->idleClip = "idle";
    a->triggers["ShakeBubble_L"] = "shake";
    Run(1);
    EXPECT_EQ(a->currentClip(), "idle");
    EXPECT_TRUE(a->SetTrigger("ShakeBubble_L"));
    // Six frames are 0.1 s, the middle of the 0.2 s shake. The next seven bring it to 13 frames,
    // one past its end at 12, where the idle clip must be back.
    Run(6);
    EXPECT_EQ(a->currentClip(), "shake");
    Run(7);
    EXPECT_EQ(a->currentClip(), "idle");
    EXPECT_FALSE(a->SetTrigger("ShakeBubble_Unknown"));
}

TEST_F(AnimTest, TimelineCallsItsEndHookOncePerPlayAndNotWhenPutAway) {
    auto* fx = GameObject::Create("Boom");
    auto* t = fx->AddComponent<engine::Timeline>();
    t->SetClips(Clips());
    t->clip = "pop";
    int ends = 0;
    t->stopped = [&] {
        ++ends;
        Note("end");
    };
    t->Play();
    // The 0.5 s clip ends at frame 30. The ten frames after that would show a repeated call of the
    // hook.
    Run(40);
    EXPECT_EQ(log_, (std::vector<std::string>{"end@30"}));
    // Put away half-way: no end call; woken again it starts over.
    fx->SetActive(false);
    fx->SetActive(true);
    Run(10);
    fx->SetActive(false);
    Run(40);
    EXPECT_EQ(ends, 1);
    fx->SetActive(true);
    // No Play() is needed here: activating the object sets the clip going, and 30 frames are just
    // its full length.
    Run(30);
    EXPECT_EQ(ends, 2);
}

TEST_F(AnimTest, TimelineFollowsItsClipAndRefusesAnUnknownOne) {
    auto* fx = GameObject::Create("Boom");
    auto* t = fx->AddComponent<engine::Timeline>();
    t->SetClips(Clips());
    t->clip = "pop";
    t->Play();
    Run(15);  // 0.25 s: the scale peak, still opaque
    auto* rig = fx->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(rig, nullptr);
    EXPECT_NEAR(t->time(), 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(t->duration(), 0.5f);
    EXPECT_NEAR(fx->transform().localScale.x, 2.f, 1e-4f);
    EXPECT_FLOAT_EQ(rig->alpha, 1.f);
    EXPECT_TRUE(t->isPlaying());
    {
        engine::LogCapture capture;
        t->clip = "missing";
        t->Play();
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "missing"), 1);
    }
    EXPECT_FALSE(t->isPlaying());
    // Had the old clip gone on, 20 frames (0.333 s) would have brought the scale down from 2 to
    // about 1.67.
    Run(5);
    EXPECT_NEAR(fx->transform().localScale.x, 2.f, 1e-4f) << "nothing moves once refused";
    t->Stop();
    // The clip's own value at time 0 is scale 0, so reading 1 shows that Stop() restores the
    // resting pose instead of sampling the start.
    EXPECT_FLOAT_EQ(fx->transform().localScale.x, 1.f);
    EXPECT_FLOAT_EQ(t->time(), 0.f);
}

TEST_F(AnimTest, TrailKeepsRecentPointsHeadFirst) {
    auto* shot = GameObject::Create("Shot");
    auto* trail = shot->AddComponent<engine::TrailRenderer>();
    trail->time = 0.1f;
    for (int i = 0; i < 12; ++i) {
        shot->transform().SetLocalPosition({static_cast<float>(i), 0, 0});
        Run(1);
    }
    ASSERT_FALSE(trail->points().empty());
    // Six frame steps fit into 0.1 s, and the point at the head makes seven.
    EXPECT_LE(trail->points().size(), 7u);  // 0.1 s at 60 frames per second
    EXPECT_FLOAT_EQ(trail->points().front().position.x, 11.f);
    EXPECT_FLOAT_EQ(trail->Age(trail->points().front()), 0.f);
    shot->transform().SetLocalPosition({11.01f, 0, 0});  // below the vertex distance
    Run(1);
    EXPECT_FLOAT_EQ(trail->points().front().position.x, 11.f);
    trail->emitting = false;
    // Ten frames are 0.167 s, longer than the trail's 0.1 s, so the points left behind all expire.
    Run(10);
    EXPECT_TRUE(trail->points().empty());
}

TEST(AnimClipTest, DamagedClipDataKeepsWhatReads) {
    auto clip = engine::AnimationClip::FromJson(json::parse(R"({"name": "x",
        "curves": {"scale": [[0.5, 2], "bad", [0, 1], [1]], "alpha": 3, "warp": [[0, 1]]},
        "events": [{"time": "soon", "name": "e"}, {"time": 0.1, "name": "ok"}]})"));
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->duration, 0.5f);  // from its last key
    // Just "scale" survives: "alpha" is not a list of keys and "warp" is not a known curve.
    ASSERT_EQ(clip->curves().size(), 1u);
    // The two readable keys arrive in reverse time order and must be sorted to give (0, 1) and
    // (0.5, 2), whose midpoint is 1.5.
    EXPECT_FLOAT_EQ(clip->Sample(0.25f).scaleX, 1.5f);
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_FALSE(engine::AnimationClip::FromJson(json::array()));
}

}  // namespace
