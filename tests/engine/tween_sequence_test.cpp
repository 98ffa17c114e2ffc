/*
 * Drives tween sequences by calling the tween manager directly, frame by frame, and checks when
 * their children and callbacks run. Most tests log labels stamped with the update number, so a
 * single comparison covers order and timing together. At 60 updates a second, a point at 0.1 s on
 * the timeline falls on update 6 and one at 0.3 s on update 18. Tweens live in a shared manager,
 * so it is emptied before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenFactory.h"
#include "engine/tween/TweenManager.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::SceneManager;
using engine::TweenManager;
using engine::Vector3;

namespace {

constexpr float kFrame = 1.f / 60.f;
using Log = std::vector<std::string>;

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Tweens are killed before the scene is reset, while the objects they drive are still there.
    // Doing this in TearDown also matters for the fixture: callbacks made by Note hold `this`, so
    // they must be gone before log_ is.
    static void Reset() {
        TweenManager::Instance().KillAll();
        SceneManager::Instance().Reset();
        engine::Time::Reset();
    }
    // The counter rises before the update, so callbacks fired by the first update are stamped 1,
    // not 0.
    void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            ++frame_;
            TweenManager::Instance().Update(dt, dt);
        }
    }
    // Records `what@frame`.
    std::function<void()> Note(std::string what) {
        // The label is copied when the callback is made, but frame_ is read when it fires.
        return [this, what] { log_.push_back(what + "@" + std::to_string(frame_)); };
    }
    int frame_ = 0;
    Log log_;
};

// The timeline is the same in each case: move out from 0.1 to 0.2 s, move back from 0.2 to 0.3 s,
// callbacks at 0, 0.15 and 0.3 s. Only the stamps differ. With steps of 0.125 s, the second update
// runs from 0.125 to 0.25 s, so it passes both 0.15 and 0.2. The callback must still see x = 50,
// the position at 0.15 s and not at the end of the step.
TEST_F(SequenceTest, CallbacksAndChildrenRunInTimeOrderWhateverTheStep) {
    struct Case {
        float dt;
        int updates;
        Log expected;
    } cases[] = {
        {kFrame,
         20,
         {"cb0@1", "moveStart x=0@6", "cb0.15 x=50@9", "moveEnd@12", "backStart x=100@12", "cbEnd@18",
          "done@18"}},
        {0.125f,
         3,
         {"cb0@1", "moveStart x=0@1", "cb0.15 x=50@2", "moveEnd@2", "backStart x=100@2", "cbEnd@3",
          "done@3"}},
        {1.f,
         1,
         {"cb0@1", "moveStart x=0@1", "cb0.15 x=50@1", "moveEnd@1", "backStart x=100@1", "cbEnd@1",
          "done@1"}},
    };
    for (const auto& c : cases) {
        Reset();
        log_.clear();
        frame_ = 0;
        auto* obj = GameObject::Create("bubble");
        auto& tr = obj->transform();
        // Rounded to a whole number so float noise cannot change the log. The callbacks using it
        // build their label and call the resulting Note at once, because x has to be read when
        // they fire.
        auto x = [&tr] { return std::to_string(std::lround(tr.position().x)); };
        engine::DOSequence()
            .InsertCallback(0.f, Note("cb0"))
            .Insert(0.1f, engine::DOMoveX(tr, 100.f, 0.1f)
                              .SetEase(Ease::Linear)
                              .OnStart([&] { Note("moveStart x=" + x())(); })
                              .OnComplete(Note("moveEnd")))
            .Append(engine::DOMoveX(tr, 40.f, 0.1f).SetEase(Ease::Linear).OnStart([&] {
                Note("backStart x=" + x())();  // must see where the first move ended
            }))
            .InsertCallback(0.15f, [&] { Note("cb0.15 x=" + x())(); })  // children are there first
            .AppendCallback(Note("cbEnd"))
            .OnComplete(Note("done"));
        Step(c.updates, c.dt);
        EXPECT_EQ(log_, c.expected) << "dt " << c.dt;
        // Exact comparison: a finished move has to land on its end value, not merely close to it.
        EXPECT_EQ(tr.position().x, 40.f) << "dt " << c.dt;
    }
}

TEST_F(SequenceTest, LaterChildReadsTheStateAtItsOwnStartTime) {
    for (float dt : {kFrame, 0.5f}) {
        Reset();
        auto* obj = GameObject::Create("o");
        auto& tr = obj->transform();
        // Negative means nothing seen yet; x stays between 0 and 100, so no real value can be
        // mistaken for it.
        float first = -1.f;
        // Inserted before the move it depends on, and still starting while that move runs.
        auto probe = engine::DOFloat([&tr] { return tr.position().x; },
                                     [&](float v) {
                                         if (first < 0.f) first = v;
                                     },
                                     0.f, 0.1f);
        engine::DOSequence()
            .Insert(0.2f, probe)
            .Insert(0.f, engine::DOMoveX(tr, 100.f, 0.4f).SetEase(Ease::Linear));
        // The extra step makes up for truncation in the cast. With dt 0.5 the first update alone
        // covers the whole 0.4 s timeline, yet the probe must start from x at 0.2 s, half of 100.
        Step(static_cast<int>(0.5f / dt) + 1, dt);
        EXPECT_NEAR(first, 50.f, 1e-3f) << "dt " << dt;
    }
}

// Join starts together with the last appended tween, so scaling runs from 0 to 0.1 s beside the
// move. The interval then stretches the end from 0.2 to 0.3 s, which is where the appended
// callback lands.
TEST_F(SequenceTest, AppendJoinAndIntervalLayOutTheTimeline) {
    auto* obj = GameObject::Create("o");
    auto& tr = obj->transform();
    auto seq = engine::DOSequence()
                   .Append(engine::DOMoveX(tr, 100.f, 0.2f))
                   .Join(engine::DOScale(tr, 2.f, 0.1f).OnComplete(Note("scaled")))
                   .AppendInterval(0.1f)
                   .AppendCallback(Note("end"))
                   .OnComplete(Note("done"));
    EXPECT_NEAR(seq.Duration(), 0.3f, 1e-6f);
    Step(20);
    EXPECT_EQ(log_, (Log{"scaled@6", "end@18", "done@18"}));
}

TEST_F(SequenceTest, PlacedTweensAreDrivenOnlyByTheirSequence) {
    float v = 0.f;
    auto inner = engine::DOFloat([&] { return v; }, [&](float x) { v = x; }, 1.f, 0.3f).SetEase(Ease::Linear);
    auto seq = engine::DOSequence().AppendInterval(0.1f).Append(inner);
    // The placed tween is no longer counted by itself; only the sequence is.
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1);
    Step(6);
    EXPECT_NEAR(v, 0.f, 1e-6f) << "starts with the sequence's clock, at 0.1 s";
    {
        engine::LogCapture capture;
        // Killing a placed tween through its own handle is refused with a warning, and the later
        // checks show it still advancing.
        inner.Kill();
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "sequence"), 1);
    }
    // Now at 0.2 s, which is 0.1 s into the child's 0.3 s: a third of the way.
    Step(6);
    EXPECT_NEAR(v, 1.f / 3.f, 1e-4f);
    EXPECT_TRUE(inner.IsActive());

    {
        engine::LogCapture capture;
        seq.Append(engine::DOFloat([] { return 0.f; }, [](float) {}, 1.f, 5.f));  // too late
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "started"), 1);
    }
    // Still 0.1 + 0.3; the 5 s tween was turned away because the timeline had already begun.
    EXPECT_NEAR(seq.Duration(), 0.4f, 1e-6f);

    // Killing the sequence takes its children along, and without completing them: v stays where it
    // was.
    seq.Kill();
    EXPECT_FALSE(inner.IsActive());
    float held = v;
    Step(30);
    EXPECT_EQ(v, held);
}

TEST_F(SequenceTest, RunningTweenCannotJoinASequence) {
    float v = 0.f;
    auto running = engine::DOFloat([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f);
    Step();
    engine::LogCapture capture;
    // The tween has already been updated once, so the sequence refuses it and stays empty, while
    // the manager goes on driving it.
    auto seq = engine::DOSequence().Append(running);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "fresh"), 1);
    EXPECT_EQ(seq.Duration(), 0.f);
    float before = v;
    Step();
    EXPECT_GT(v, before) << "still free-running";
}

TEST_F(SequenceTest, EndlessRestartReplaysEveryRound) {
    // The level-1 guide: right in 2 s, back in 2 s, forever.
    auto* target = GameObject::Create("target");
    auto& tr = target->transform();
    int turns = 0;
    auto seq = engine::DOSequence()
                   .Insert(0.f, engine::DOMoveX(tr, 100.f, 2.f).SetEase(Ease::Linear))
                   .Insert(2.f, engine::DOMoveX(tr, 0.f, 2.f).SetEase(Ease::Linear))
                   .InsertCallback(2.f, [&] { ++turns; })
                   .SetLoops(-1);
    // A round lasts 4 s, so 5.5 s is 1.5 s into the second round: three quarters of the way right,
    // with one turn passed.
    Step(330);  // 5.5 s
    EXPECT_NEAR(tr.position().x, 75.f, 1e-2f);
    EXPECT_EQ(turns, 1);
    Step(1, 8.f);  // to 13.5 s in one step, past the turns at 6 and 10 s
    EXPECT_NEAR(tr.position().x, 75.f, 1e-2f);
    EXPECT_EQ(turns, 3);
    // 2.5 s into the round is 0.5 s into the way back, so x is 75 again; the turn count tells the
    // two directions apart.
    Step(1, 1.f);  // 14.5 s: past this round's turn, on the way back
    EXPECT_NEAR(tr.position().x, 75.f, 1e-2f);
    EXPECT_EQ(turns, 4);
    EXPECT_TRUE(seq.IsPlaying());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    auto* obj = GameObject::Create("o");
    auto& tr = obj->transform();
    int hits = 0, done = 0;
    engine::DOSequence()
        .Append(engine::DOMoveX(tr, 100.f, 1.f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { ++hits; })
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++done; });
    // 1.5 s is half-way through the backward round. The callback at 0.25 s has fired once so far
    // and fires again at 1.75 s, when the timeline passes that point in reverse.
    Step(90);
    EXPECT_NEAR(tr.position().x, 50.f, 1e-2f);
    EXPECT_EQ(hits, 1);
    Step(30);
    EXPECT_EQ(tr.position().x, 0.f);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, KillCompletingRunsTheRestInOrder) {
    for (bool complete : {false, true}) {
        Reset();
        log_.clear();
        frame_ = 0;
        auto* obj = GameObject::Create("o");
        auto& tr = obj->transform();
        auto seq = engine::DOSequence()
                       .Append(engine::DOMoveX(tr, 100.f, 0.2f))
                       .AppendCallback(Note("a"))
                       .Append(engine::DOScale(tr, 2.f, 0.2f))
                       .AppendCallback(Note("b"))
                       .OnComplete(Note("done"))
                       .OnKill(Note("kill"));
        Step(3);
        float x = tr.position().x;
        // Completing runs what is left inside this call, so all entries carry frame 3 and "done"
        // comes before "kill". A plain kill logs only "kill", leaves x part-way and never starts
        // the scaling.
        seq.Kill(complete);
        Step(30);
        if (complete) {
            EXPECT_EQ(log_, (Log{"a@3", "b@3", "done@3", "kill@3"}));
            EXPECT_EQ(tr.position().x, 100.f);
            EXPECT_EQ(tr.localScale, (Vector3{2.f, 2.f, 2.f}));
        } else {
            EXPECT_EQ(log_, (Log{"kill@3"}));
            EXPECT_EQ(tr.position().x, x);
            EXPECT_EQ(tr.localScale, Vector3::One());
        }
    }
}

TEST_F(SequenceTest, ChildWhoseTargetDiesDropsOutAndTheRestGoesOn) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    int aUpdates = 0;
    auto seq = engine::DOSequence()
                   .Insert(0.f, engine::DOScale(a->transform(), 2.f, 0.3f)
                                    .OnUpdate([&] { ++aUpdates; })
                                    .OnKill(Note("a killed")))
                   .Insert(0.f, engine::DOScale(b->transform(), 2.f, 0.3f))
                   .InsertCallback(0.3f, Note("end"));
    Step(5);
    // Destroyed between updates 5 and 6. The sequence notices on update 6, drops that child
    // without another OnUpdate, and keeps its length, so "end" still comes at 0.3 s.
    GameObject::DestroyImmediate(a);
    Step(15);
    EXPECT_EQ(aUpdates, 5);
    EXPECT_EQ(log_, (Log{"a killed@6", "end@18"}));
    EXPECT_EQ(b->transform().localScale, (Vector3{2.f, 2.f, 2.f}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, DelayAndUnscaledTimeApplyToTheWholeSequence) {
    engine::DOSequence().InsertCallback(0.f, Note("start")).SetDelay(0.5f).SetUpdate(true);
    // Step would pass the same delta for both clocks. Here the scaled one is 0, so only a sequence
    // on unscaled time can get through its 0.5 s delay, which takes 30 updates.
    for (int i = 0; i < 30; ++i) {
        ++frame_;
        TweenManager::Instance().Update(0.f, kFrame);  // time scale 0
    }
    EXPECT_EQ(log_, (Log{"start@30"}));
}

TEST_F(SequenceTest, NestedSequenceKeepsItsOwnTimeline) {
    // The last callback gives the inner sequence a length of 0.1 s, so a round of the outer one
    // lasts 0.2 s, or 12 updates.
    auto inner = engine::DOSequence().InsertCallback(0.f, Note("in0")).InsertCallback(0.1f, Note("in0.1"));
    engine::DOSequence()
        .AppendCallback(Note("out0"))
        .AppendInterval(0.1f)
        .Append(inner)
        .AppendCallback(Note("outEnd"))
        .SetLoops(2);
    Step(30);
    // The second round starts at 0.2 s, the frame the first one ends.
    EXPECT_EQ(log_, (Log{"out0@1", "in0@6", "in0.1@12", "outEnd@12", "out0@12", "in0@18", "in0.1@24",
                         "outEnd@24"}));
}

}  // namespace
