/*
 * Checks single tweens from creation to end: easing curves, completion frames, delays, loops,
 * pausing, killing, the lifetime of their targets, stale handles, property factories and paths.
 * The tests create tweens and then advance the shared manager by hand, mostly in steps of 1/60 s,
 * so expected values follow from duration times 60. A tween reads its start value when it begins
 * to run, writes through its setter on each update and gives up its slot once finished or killed.
 * Because the manager outlives each test, it is emptied on both sides of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenFactory.h"
#include "engine/tween/TweenManager.h"

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::SceneManager;
using engine::TweenHandle;
using engine::TweenManager;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Compares per axis, so a failure names the one that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Tweens are killed first, while the objects they refer to have not yet been cleared from the
    // scene.
    static void Reset() {
        TweenManager::Instance().KillAll();
        SceneManager::Instance().Reset();
        engine::Time::Reset();
    }
    // Passes the same delta as scaled and unscaled time, so both kinds of tween advance alike. It
    // leaves engine::Time alone; a test about time scale has to drive that clock itself.
    static void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i)
            TweenManager::Instance().Update(dt, dt);
    }
    // Callbacks that may still fire in TearDown (OnKill) write here, not into test locals.
    std::vector<std::string> log_;
};

// --- eases ---

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop takes InOutBounce as the highest enumerator. A curve added after it is left out
    // until this bound moves.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        // Both ends are compared exactly, since other tests here expect finished tweens to equal
        // their end value with no tolerance.
        EXPECT_EQ(engine::EvaluateEase(ease, 0.f), 0.f) << "ease " << i;
        EXPECT_EQ(engine::EvaluateEase(ease, 1.f), 1.f) << "ease " << i;
    }
}

TEST(EaseTest, EachNameMapsToItsCurve) {
    // Reference values from the textbook formulas, at 0.3 and 0.8.
    struct Case {
        Ease ease;
        float at03, at08;
    } cases[] = {
        {Ease::Linear, 0.300000f, 0.800000f},      {Ease::InQuad, 0.090000f, 0.640000f},
        {Ease::OutQuad, 0.510000f, 0.960000f},     {Ease::InOutQuad, 0.180000f, 0.920000f},
        {Ease::InCubic, 0.027000f, 0.512000f},     {Ease::OutCubic, 0.657000f, 0.992000f},
        {Ease::InOutCubic, 0.108000f, 0.968000f},  {Ease::InQuart, 0.008100f, 0.409600f},
        {Ease::OutQuart, 0.759900f, 0.998400f},    {Ease::InOutQuart, 0.064800f, 0.987200f},
        {Ease::InQuint, 0.002430f, 0.327680f},     {Ease::OutQuint, 0.831930f, 0.999680f},
        {Ease::InOutQuint, 0.038880f, 0.994880f},  {Ease::InSine, 0.108993f, 0.690983f},
        {Ease::OutSine, 0.453990f, 0.951057f},     {Ease::InOutSine, 0.206107f, 0.904508f},
        {Ease::InExpo, 0.007812f, 0.250000f},      {Ease::OutExpo, 0.875000f, 0.996094f},
        {Ease::InOutExpo, 0.031250f, 0.992188f},   {Ease::InCirc, 0.046061f, 0.400000f},
        {Ease::OutCirc, 0.714143f, 0.979796f},     {Ease::InOutCirc, 0.100000f, 0.958258f},
        {Ease::InBack, -0.080200f, 0.294198f},     {Ease::OutBack, 0.907132f, 1.046451f},
        {Ease::InOutBack, -0.078833f, 1.092556f},  {Ease::InElastic, -0.003906f, -0.125000f},
        {Ease::OutElastic, 0.875000f, 1.001953f},  {Ease::InOutElastic, 0.023939f, 1.003906f},
        {Ease::InBounce, 0.069375f, 0.697500f},    {Ease::OutBounce, 0.680625f, 0.940000f},
        {Ease::InOutBounce, 0.045000f, 0.886250f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(engine::EvaluateEase(c.ease, 0.3f), c.at03, 1e-4f) << static_cast<int>(c.ease);
        EXPECT_NEAR(engine::EvaluateEase(c.ease, 0.8f), c.at08, 1e-4f) << static_cast<int>(c.ease);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float v = 0.f;
    engine::DOFloat([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f);
    Step(30);  // half-way
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, where a linear tween would give 0.5.
    EXPECT_NEAR(v, 0.75f, 1e-4f);
}

// --- timing ---

TEST_F(TweenTest, CompletesOnTheExactFrame) {
    // Float durations and float frame steps must not push completion one frame late.
    struct Case {
        float duration;
        // The frame is duration * 60, but at least 1: even a tween of zero length needs one update
        // to complete.
        int frame;
    } cases[] = {{0.f, 1}, {kFrame, 1}, {0.05f, 3}, {0.3f, 18}, {0.45f, 27}, {2.f, 120}};
    for (const auto& c : cases) {
        float v = 0.f;
        float beforeLast = -1.f;
        int frame = 0;
        int completedAt = -1;
        // The lambdas refer to locals of this iteration, so the tween has to finish before the
        // iteration ends.
        engine::DOFloat([&] { return v; }, [&](float x) { v = x; }, 10.f, c.duration).OnComplete([&] {
            completedAt = frame;
        });
        // The captured counter is the loop variable itself, so OnComplete records the current
        // frame. Two extra frames let a late completion show up with its frame number instead of
        // as -1.
        for (frame = 1; frame <= c.frame + 2; ++frame) {
            Step();
            if (frame == c.frame - 1) beforeLast = v;
        }
        EXPECT_EQ(completedAt, c.frame) << "duration " << c.duration;
        EXPECT_EQ(v, 10.f) << "duration " << c.duration;
        // Still short of 10 one frame earlier, which rules out arriving early. A case that ends on
        // frame 1 has no earlier frame to look at.
        if (c.frame > 1) {
            EXPECT_LT(beforeLast, 10.f) << "duration " << c.duration;
        }
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    auto* obj = GameObject::Create("banner");
    auto& tr = obj->transform();
    auto tween = engine::DOMoveX(tr, 100.f, 0.3f).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(10);
    EXPECT_EQ(tr.position().x, 0.f);  // waiting: untouched
    // Moving the object during the delay must change the start value. Had x been read at creation,
    // the half-way point would be 50 instead of 70.
    tr.SetPosition({40.f, 0.f, 0.f});
    Step(20);  // 0.5 s: starts here, from 40
    EXPECT_NEAR(tr.position().x, 40.f, 1e-3f);
    Step(9);  // half of 0.3 s
    EXPECT_NEAR(tr.position().x, 70.f, 1e-3f);
    // Elapsed leaves out the delay: 9 frames are 0.15 s, although 0.65 s have passed since
    // creation.
    EXPECT_NEAR(tween.Elapsed(), 0.15f, 1e-4f);
}

TEST_F(TweenTest, TweenCreatedDuringAnUpdateWaitsForTheNextOne) {
    float v = 0.f;
    TweenHandle second;
    // Lasts exactly one frame, so its OnComplete creates the second tween in the middle of the
    // manager's update. The new tween must not get that frame's delta as well.
    engine::DOFloat([] { return 0.f; }, [](float) {}, 1.f, kFrame).OnComplete([&] {
        second = engine::DOFloat([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f).SetEase(Ease::Linear);
    });
    Step();
    ASSERT_TRUE(second.IsActive());
    EXPECT_EQ(second.Elapsed(), 0.f);
    EXPECT_EQ(v, 0.f);
    Step();
    EXPECT_NEAR(second.Elapsed(), kFrame, 1e-6f);
    EXPECT_NEAR(v, kFrame, 1e-5f);
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeIsStopped) {
    float scaled = 0.f, unscaled = 0.f;
    auto normal = engine::DOFloat([&] { return scaled; }, [&](float x) { scaled = x; }, 1.f, 0.3f);
    auto ui =
        engine::DOFloat([&] { return unscaled; }, [&](float x) { unscaled = x; }, 1.f, 0.3f).SetUpdate(true);
    engine::Time::SetTimeScale(0.f);
    for (int i = 0; i < 18; ++i) {
        // With a time scale of 0 the scaled delta is 0 and the unscaled one is still a full frame.
        // 18 frames are 0.3 s, enough to finish the unscaled tween.
        engine::Time::BeginFrame(kFrame);
        TweenManager::Instance().Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    }
    EXPECT_EQ(unscaled, 1.f);
    EXPECT_FALSE(ui.IsActive());
    EXPECT_EQ(scaled, 0.f);
    EXPECT_EQ(normal.Elapsed(), 0.f);
    EXPECT_TRUE(normal.IsActive());
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    float v = 0.f;
    auto t = engine::DOFloat([&] { return v; }, [&](float x) { v = x; }, 1.f, 0.3f).SetEase(Ease::Linear);
    Step(6);
    t.Pause();
    float held = v;
    Step(30);
    EXPECT_EQ(v, held);
    // A paused tween is not playing but stays active, so it can be resumed.
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    t.Play();
    // 6 frames before the pause and 12 after it make the full 18; the 30 paused frames do not
    // count.
    Step(12);
    EXPECT_EQ(v, 1.f);
    EXPECT_FALSE(t.IsActive());
}

// --- loops ---

TEST_F(TweenTest, LoopTypesAtQuarterHalfAndEnd) {
    // The samples fall at 1.25 s and 2.5 s, a quarter into round two and half-way into round
    // three. Restart begins again from 0. Yoyo runs round two backwards, giving 75. Incremental
    // starts each round where the last one ended, giving 100 + 25 and 200 + 50.
    struct Case {
        LoopType type;
        float at125, at250, atEnd;
    } cases[] = {
        {LoopType::Restart, 25.f, 50.f, 100.f},
        {LoopType::Yoyo, 75.f, 50.f, 100.f},  // the third round plays forward again
        {LoopType::Incremental, 125.f, 250.f, 300.f},
    };
    for (const auto& c : cases) {
        float v = 0.f;
        int completed = 0;
        engine::DOFloat([&] { return v; }, [&](float x) { v = x; }, 100.f, 1.f)
            .SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnComplete([&] { ++completed; });
        Step(75);
        EXPECT_NEAR(v, c.at125, 1e-2f) << static_cast<int>(c.type);
        Step(75);
        EXPECT_NEAR(v, c.at250, 1e-2f) << static_cast<int>(c.type);
        // Frame 179 of 180: the last round is still running, so OnComplete must not have fired
        // yet.
        Step(29);
        EXPECT_EQ(completed, 0) << static_cast<int>(c.type);
        Step(40);
        EXPECT_EQ(v, c.atEnd) << static_cast<int>(c.type);
        EXPECT_EQ(completed, 1) << static_cast<int>(c.type);
    }
}

TEST_F(TweenTest, EvenYoyoEndsAtTheStart) {
    // A start other than 0 shows that the tween returns to the value it read, not to zero.
    float v = 5.f;
    engine::DOFloat([&] { return v; }, [&](float x) { v = x; }, 100.f, 0.5f).SetLoops(2, LoopType::Yoyo);
    Step(61);
    EXPECT_EQ(v, 5.f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    float v = 0.f;
    int completed = 0;
    auto t = engine::DOFloat([&] { return v; }, [&](float x) { v = x; }, 100.f, 1.f)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Yoyo)
                 .OnComplete([&] { ++completed; });
    // Rounds count from 0, so round 100 runs forward and a quarter of it gives 25. At 1101.5 s the
    // round is 1101, which runs backwards, and half of it gives 50.
    Step(6015);  // 100.25 s: an even round, a quarter in
    EXPECT_NEAR(v, 25.f, 1e-2f);
    Step(1, 1001.25f);  // one huge step to 1101.5 s: an odd round, half-way back
    EXPECT_NEAR(v, 50.f, 1e-1f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1);

    // An endless tween has no last round, so completing it by hand is how OnComplete gets called.
    t.Complete();  // finishes the round it is in
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
}

// A pulse on a hidden object shows nothing while hidden and, once shown, is where a pulse that
// never stopped would be.
TEST_F(TweenTest, SkippedWhileInactiveCatchesUpWhenActive) {
    auto* hidden = GameObject::Create("hidden");
    auto* shown = GameObject::Create("shown");
    hidden->SetActive(false);
    for (GameObject* o : {hidden, shown})
        engine::DOScale(o->transform(), 2.f, 0.3f)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo)
            .SetLink(o)
            .SetSkipWhileInactive();
    // While hidden the object keeps its scale, but its tween still occupies the manager and its
    // time runs on.
    Step(100);
    ExpectNear(hidden->transform().localScale, {1.f, 1.f, 1.f});
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 2);
    hidden->SetActive(true);
    // 107 frames are five rounds of 18 plus 17. The sixth round runs backwards, so the scale is 2
    // - 17/18, about 1.056. The check against 1 below makes sure the two pulses are compared while
    // away from their start.
    Step(7);
    ExpectNear(hidden->transform().localScale, shown->transform().localScale);
    EXPECT_NE(shown->transform().localScale.x, 1.f);
    // Going away still kills it.
    GameObject::Destroy(hidden);
    // Destroy is deferred, so the flush is needed to remove the object before the next update.
    SceneManager::Instance().FlushDestroyed();
    Step();
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1);
}

// --- kill ---

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    for (bool complete : {false, true}) {
        log_.clear();
        auto* obj = GameObject::Create("tip");
        auto& tr = obj->transform();
        // 9 of 18 frames have run when the tween is killed, so a plain kill leaves x at 100. With
        // completion it jumps to 200 within the Kill call, and OnComplete runs before OnKill.
        auto t = engine::DOLocalMove(tr, {200.f, 0.f, 0.f}, 0.3f)
                     .SetEase(Ease::Linear)
                     .OnComplete([this] { log_.push_back("complete"); })
                     .OnKill([this] { log_.push_back("kill"); });
        Step(9);
        t.Kill(complete);
        float afterKill = tr.localPosition().x;
        Step(30);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(tr.localPosition().x, afterKill) << "a dead tween must not move anything";
        if (complete) {
            EXPECT_EQ(afterKill, 200.f);
            EXPECT_EQ(log_, (std::vector<std::string>{"complete", "kill"}));
        } else {
            EXPECT_NEAR(afterKill, 100.f, 1e-3f);
            EXPECT_EQ(log_, (std::vector<std::string>{"kill"}));
        }
    }
}

TEST_F(TweenTest, KillCompletingDuringTheDelayStillReadsTheStart) {
    auto* obj = GameObject::Create("o");
    auto& tr = obj->transform();
    tr.SetLocalPosition({10.f, 0.f, 0.f});
    // A relative end is added to the start value: 10 + 50 = 60. The tween is killed 5 frames into
    // a delay of 60, before the start would normally be read. Completing must read it first, or
    // the result would be 50.
    auto t = engine::DOLocalMoveX(tr, 50.f, 1.f).SetDelay(1.f).SetRelative();
    Step(5);
    t.Kill(true);
    EXPECT_EQ(tr.localPosition().x, 60.f);
}

TEST_F(TweenTest, KillByTargetLeavesOtherObjectsAlone) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto ta = engine::DOScale(a->transform(), 2.f, 1.f);
    // A sequence made only of an interval touches no object, so SetTarget is what ties it to `a`.
    // The scale tween gets its target from the transform.
    auto sa = engine::DOSequence().AppendInterval(1.f).SetTarget(a);
    auto tb = engine::DOScale(b->transform(), 2.f, 1.f);
    Step(3);
    // Returns how many were killed: the scale tween and the sequence. Completing them puts `a` at
    // full scale at once.
    EXPECT_EQ(TweenManager::Instance().Kill(a, true), 2);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(sa.IsActive());
    EXPECT_EQ(a->transform().localScale, (Vector3{2.f, 2.f, 2.f}));
    EXPECT_TRUE(tb.IsActive());
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1);
}

// --- lifetime ---

TEST_F(TweenTest, TweenDiesWithItsTarget) {
    // Both ways of destroying must end the tween alike: OnKill once, no OnComplete, and no update
    // after the three that ran before.
    for (bool immediate : {false, true}) {
        log_.clear();
        auto* obj = GameObject::Create("bubble");
        int updates = 0, completes = 0;
        auto t = engine::DOMove(obj->transform(), {500.f, 0.f, 0.f}, 0.5f)
                     .OnUpdate([&] { ++updates; })
                     .OnComplete([&] { ++completes; })
                     .OnKill([this] { log_.push_back("kill"); });
        Step(3);
        if (immediate) {
            GameObject::DestroyImmediate(obj);  // memory gone at once
        } else {
            GameObject::Destroy(obj);
            SceneManager::Instance().FlushDestroyed();
        }
        // Longer than the tween's 30 frames, so one that survived its target would have completed
        // by now and been noticed.
        Step(60);
        EXPECT_EQ(updates, 3);
        EXPECT_EQ(completes, 0);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(log_, (std::vector<std::string>{"kill"}));
        EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
    }
}

TEST_F(TweenTest, TargetFreedByAnEarlierTweenInTheSameFrame) {
    auto* victim = GameObject::Create("victim");
    int victimUpdates = 0;
    // Runs first this frame and frees the victim before the victim's tween is reached.
    engine::DOFloat([] { return 0.f; }, [](float) {}, 1.f, 1.f).OnUpdate([&] {
        if (victim) GameObject::DestroyImmediate(victim);
        // Cleared so that the second frame does not destroy the same object again.
        victim = nullptr;
    });
    auto t = engine::DOScale(victim->transform(), 3.f, 1.f).OnUpdate([&] { ++victimUpdates; });
    Step(2);
    // The target has to be checked just before its own tween runs. A single check ahead of the
    // whole pass would still have found the victim alive.
    EXPECT_EQ(victimUpdates, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, GenericTweenDiesWithTheObjectItNames) {
    auto* image = GameObject::Create("image");
    float alpha = 1.f;
    // The getter and setter touch only a local, so the last argument is the one link between this
    // tween and the object.
    auto fade = engine::DOFloat([&] { return alpha; }, [&](float a) { alpha = a; }, 0.f, 1.f, image);
    Step(6);
    float seen = alpha;
    // Not followed by a flush: once Destroy is called, the tween must not write again.
    GameObject::Destroy(image);
    Step(6);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(alpha, seen);
}

// --- handles ---

TEST_F(TweenTest, StaleHandleNeverReachesARecycledSlot) {
    float a = 0.f, b = 0.f;
    auto first = engine::DOFloat([&] { return a; }, [&](float x) { a = x; }, 1.f, 1.f);
    first.Kill();
    Step();  // frees the slot
    auto second = engine::DOFloat([&] { return b; }, [&](float x) { b = x; }, 1.f, 1.f);
    ASSERT_EQ(first.id().index, second.id().index) << "the test needs the slot to be reused";
    // The old handle now carries the same slot index as the new tween, so the index alone is not
    // enough to find out whether it is still valid. Each call through it has to do nothing, and
    // chaining must still work.
    first.Kill();
    first.SetLoops(-1).Pause();
    Step(6);
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_GT(b, 0.f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(first.Elapsed(), 0.f);
    // A handle that was never given a tween accepts the same calls.
    TweenHandle none;
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
}

// --- factories ---

TEST_F(TweenTest, EachFactoryDrivesItsOwnProperty) {
    auto* parent = GameObject::Create("parent");
    // The offset parent makes local and world positions differ, so a factory that mixed them up
    // would miss its expected value.
    parent->transform().SetLocalPosition({1000.f, 500.f, 0.f});
    auto* obj = GameObject::Create("obj", parent);
    auto& tr = obj->transform();
    Color tint = Color::White();
    // Outside the counter's range of 10 to 20, so a callback that never ran would show.
    int counter = -1;

    engine::DOScale(tr, 0.5f, 0.2f);
    engine::DOLocalRotateZ(tr, 180.f, 0.2f);
    // This and the move below write different axes of one position at the same time. Each must
    // leave the other's axis alone for the result to be (300, 40).
    engine::DOAnchorPosY(tr, 40.f, 0.2f);
    engine::DOMoveX(tr, 1300.f, 0.2f);  // world: 300 to the right of the parent
    engine::DOColor([&] { return tint; }, [&](Color c) { tint = c; }, Color{1.f, 0.f, 0.f, 0.5f}, 0.2f);
    engine::DOCounter(10, 20, 0.2f, [&](int v) { counter = v; });
    Step(12);
    EXPECT_EQ(tr.localScale, (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(tr.localRotationZ, 180.f);
    EXPECT_EQ(tr.anchoredPosition(), (Vector2{300.f, 40.f}));
    EXPECT_NEAR(tr.position().x, 1300.f, 1e-3f);
    EXPECT_EQ(tint, (Color{1.f, 0.f, 0.f, 0.5f}));
    EXPECT_EQ(counter, 20);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);

    engine::DOAnchorPos(tr, {-30.f, -30.f}, 0.1f).SetRelative();
    Step(6);
    // The offset is added to the position reached above: 300 - 30 and 40 - 30.
    EXPECT_EQ(tr.anchoredPosition(), (Vector2{270.f, 10.f}));
}

TEST_F(TweenTest, CounterLandsOnItsEndValue) {
    // Counting up, up in large jumps, down through zero, and not at all. The last case must still
    // call the setter at least once.
    struct Case {
        int from, to;
        float duration;
    } cases[] = {{0, 7, 1.f}, {0, 123457, 0.7f}, {500, -3, 0.3f}, {9, 9, 0.2f}};
    for (const auto& c : cases) {
        std::vector<int> seen;
        engine::DOCounter(c.from, c.to, c.duration, [&](int v) { seen.push_back(v); });
        // Two spare frames cover the truncation in the cast and the final update.
        Step(static_cast<int>(c.duration * 60.f) + 2);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), c.to) << c.from << "->" << c.to;
        // Values may repeat but must not turn back against the direction of the count.
        for (size_t i = 1; i < seen.size(); ++i)
            EXPECT_TRUE(c.to >= c.from ? seen[i] >= seen[i - 1] : seen[i] <= seen[i - 1]) << i;
    }
}

// --- paths ---

TEST_F(TweenTest, TimedPathEndsOnItsFrameAndPassesTheCorners) {
    auto* obj = GameObject::Create("shot");
    auto& tr = obj->transform();
    int completedAt = -1, frame = 0;
    // The object stands at the origin, which makes the first of three legs. Each is 100 units
    // long, so each takes 0.1 s, or 6 frames.
    engine::DOPath(tr, {{100.f, 0.f, 0.f}, {100.f, 100.f, 0.f}, {0.f, 100.f, 0.f}}, 0.3f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { completedAt = frame; });
    // Index n holds the position after frame n + 1.
    std::vector<Vector3> at;
    for (frame = 1; frame <= 20; ++frame) {
        Step();
        at.push_back(tr.position());
    }
    ExpectNear(at[5], {100.f, 0.f, 0.f});     // frame 6: first corner
    ExpectNear(at[8], {100.f, 50.f, 0.f});    // frame 9: middle of the second leg
    ExpectNear(at[11], {100.f, 100.f, 0.f});  // frame 12: second corner
    EXPECT_GT(at[16].x, 1.f);                 // frame 17: not there yet
    EXPECT_EQ(completedAt, 18);
    EXPECT_EQ(at[17], (Vector3{0.f, 100.f, 0.f}));
    EXPECT_EQ(at[19], at[17]);
}

TEST_F(TweenTest, SpeedBasedLocalPathTakesLengthOverSpeed) {
    auto* board = GameObject::Create("board");
    board->transform().SetLocalPosition({1000.f, 500.f, 0.f});
    auto* shot = GameObject::Create("shot", board);
    auto& tr = shot->transform();
    int completedAt = -1, frame = 0;
    // 300 + 400 units at 1000 units per second: 0.7 s, 42 frames.
    auto t = engine::DOLocalPath(tr, {{300.f, 0.f, 0.f}, {300.f, 400.f, 0.f}}, 1000.f)
                 .SetSpeedBased()
                 .SetEase(Ease::Linear)
                 .OnComplete([&] { completedAt = frame; });
    // The path length depends on where the object is at the start, so no duration can be worked
    // out before then.
    EXPECT_EQ(t.Duration(), 0.f);  // unknown until it starts
    std::vector<Vector3> local;
    for (frame = 1; frame <= 45; ++frame) {
        Step();
        if (frame == 1) {
            EXPECT_NEAR(t.Duration(), 0.7f, 1e-5f);
        }
        local.push_back(tr.localPosition());
    }
    ExpectNear(local[5], {100.f, 0.f, 0.f});   // constant speed on the first leg
    ExpectNear(local[17], {300.f, 0.f, 0.f});  // the corner at 0.3 s
    // Frame 30 is 0.5 s, or 500 units: 300 along the first leg and 200 up the second.
    ExpectNear(local[29], {300.f, 200.f, 0.f});
    EXPECT_EQ(completedAt, 42);
    EXPECT_EQ(local[41], (Vector3{300.f, 400.f, 0.f}));
    // Path points are local to the board, so its offset of (1000, 500) comes on top in world
    // space.
    ExpectNear(tr.position(), {1300.f, 900.f, 0.f});
}

TEST_F(TweenTest, PathStartsFromWhereTheObjectIsWhenItStarts) {
    auto* obj = GameObject::Create("o");
    auto& tr = obj->transform();
    engine::DOPath(tr, {{0.f, 100.f, 0.f}}, 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
    // Moved after the tween was created but before its delay ends. The path then runs from (100,
    // 0) to (0, 100), and half-way is (50, 50); from the origin it would be (0, 50).
    tr.SetPosition({100.f, 0.f, 0.f});
    Step(30 + 30);
    ExpectNear(tr.position(), {50.f, 50.f, 0.f});
}

}  // namespace
