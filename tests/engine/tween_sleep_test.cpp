// Tweens that skip while their object is hidden fall asleep and are caught up in one step when
// woken. Every case runs twice, once stepped every frame (sleep not allowed) and once asleep,
// and both runs must show the same values, bit for bit, and the same callbacks in the same order.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenFactory.h"
#include "engine/tween/TweenManager.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::SceneManager;
using engine::TweenHandle;
using engine::TweenManager;
using engine::Vector3;

namespace {

// The nominal step. Play passes it as the second, unscaled time of every Update, while ScaledStep
// varies the first.
constexpr float kFrame = 1.f / 60.f;

// What a run saw: values as raw bits each frame, and callbacks with the frame they fired in.
struct Trace {
    // Kept as integers so that comparing two runs is exact: 0.0 and -0.0 count as different, and a
    // NaN equals another NaN with the same bits, neither of which float comparison would give.
    std::vector<std::uint32_t> bits;
    std::vector<std::string> log;
    int frame = 0;
    int counter = 0;

    // The callback keeps a pointer to this Trace and reads frame when it fires, not when it is
    // made. The Trace must therefore stay where it is until the tweens holding such callbacks are
    // gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(frame)); };
    }
    void Record(float v) {
        std::uint32_t b;
        std::memcpy(&b, &v, sizeof b);
        bits.push_back(b);
    }
};

// Builds the tween under test on `target`; returns the handle the scenario may pause or kill.
using Build = std::function<TweenHandle(GameObject& target, Trace& run)>;

// Ties the tween to the target and opts it in to skipping while the target is inactive. Each kind
// passes its finished tween or whole sequence through here, since a kind that didn't would leave
// nothing to compare between the two runs.
TweenHandle Skip(TweenHandle h, GameObject& target) {
    return h.SetLink(&target).SetSkipWhileInactive();
}

struct Kind {
    const char* name;
    Build build;
};

// The list is built once, but each entry holds a function rather than a tween, so every run gets a
// fresh tween on its own target.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"move with delay, restart loops and every callback",
         [](GameObject& o, Trace& r) {
             // The 0.2 second delay equals 12 nominal frames. The scaled steps up to frame 8 add
             // up to only 7.5 of them, so the first hidden span, frames 3 to 8, starts and ends
             // inside the delay.
             return Skip(engine::DOLocalMove(o.transform(), {300.f, -40.f, 0.f}, 0.37f)
                             .SetEase(Ease::InOutSine)
                             .SetDelay(0.2f)
                             .SetLoops(4, LoopType::Restart)
                             .OnStart(r.Note("start"))
                             .OnUpdate(r.Note("update"))
                             .OnComplete(r.Note("complete"))
                             .OnKill(r.Note("kill")),
                         o);
         }},
        {"endless yoyo scale",
         [](GameObject& o, Trace& r) {
             return Skip(engine::DOScale(o.transform(), 1.7f, 0.29f)
                             .SetLoops(-1, LoopType::Yoyo)
                             .OnKill(r.Note("kill")),
                         o);
         }},
        {"incremental rotation",
         [](GameObject& o, Trace& r) {
             return Skip(engine::DOLocalRotateZ(o.transform(), 35.f, 0.21f)
                             .SetEase(Ease::OutBack)
                             .SetLoops(7, LoopType::Incremental)
                             .OnComplete(r.Note("complete")),
                         o);
         }},
        {"counter",
         [](GameObject& o, Trace& r) {
             // This kind writes to the run and not to the transform. Play records the counter
             // beside the transform values, and whole numbers up to 250 convert to float exactly.
             return Skip(engine::DOCounter(
                             3, 250, 2.3f, [&r](int v) { r.counter = v; }, &o)
                             .OnComplete(r.Note("complete")),
                         o);
         }},
        {"speed-based path",
         [](GameObject& o, Trace& r) {
             // With SetSpeedBased the 170 is a speed in units per second and not a duration, so
             // the length of the path decides how long a round takes.
             return Skip(engine::DOLocalPath(o.transform(),
                                             {{100.f, 0.f, 0.f}, {100.f, 90.f, 0.f}, {0.f, 0.f, 0.f}}, 170.f)
                             .SetSpeedBased()
                             .SetEase(Ease::Linear)
                             .SetLoops(3, LoopType::Yoyo)
                             .OnComplete(r.Note("complete")),
                         o);
         }},
        {"unscaled endless move",
         [](GameObject& o, Trace& r) {
             // SetUpdate(true) puts this tween on the unscaled time, so it should keep moving on
             // the frames where ScaledStep returns 0 and its catching up has to add a different
             // clock from the other kinds.
             return Skip(engine::DOLocalMoveX(o.transform(), 80.f, 0.33f)
                             .SetUpdate(true)
                             .SetLoops(-1, LoopType::Yoyo)
                             .OnUpdate(r.Note("update")),
                         o);
         }},
        {"endless pulse sequence with callbacks",
         [](GameObject& o, Trace& r) {
             engine::Sequence s = engine::DOSequence();
             // InsertCallback places its note by time and not by call order: a round lasts 0.5
             // seconds, "early" belongs at 0.1 and "middle" at 0.25, though "early" is added last.
             s.Append(engine::DOScale(o.transform(), 1.4f, 0.25f))
                 .AppendCallback(r.Note("middle"))
                 .Append(engine::DOScale(o.transform(), 0.8f, 0.25f))
                 .InsertCallback(0.1f, r.Note("early"))
                 .SetLoops(-1)
                 .OnKill(r.Note("kill"));
             return Skip(s, o);
         }},
        {"yoyo sequence with a delay",
         [](GameObject& o, Trace& r) {
             engine::Sequence s = engine::DOSequence();
             // The joined rotation outlasts the move, 0.45 against 0.3 seconds, so the interval
             // ends at 0.55. The callback sits on that edge, where a yoyo round turns back, which
             // makes its order and count easy to get wrong when several rounds are caught up at
             // once.
             s.Append(engine::DOLocalMoveY(o.transform(), 50.f, 0.3f))
                 .Join(engine::DOLocalRotateZ(o.transform(), 90.f, 0.45f))
                 .AppendInterval(0.1f)
                 .AppendCallback(r.Note("end of round"))
                 .SetDelay(0.4f)
                 .SetLoops(5, LoopType::Yoyo)
                 .OnComplete(r.Note("complete"))
                 .OnKill(r.Note("kill"));
             return Skip(s, o);
         }},
    };
    return kinds;
}

// What happens to the target and the tween, frame by frame. Toggles may come from outside the
// update or from another tween's OnUpdate inside it, before or after the sleeper's turn.
enum class Ending { None, Kill, Complete, Destroy, PauseThenPlay };
enum class Toggle { BetweenFrames, EarlierTween, LaterTween };

struct Scenario {
    Ending ending;
    Toggle toggle;
};

bool HiddenAt(int frame) {
    // Hidden spans of different lengths, across delays, round ends and a time-scale stop.
    static const int spans[][2] = {{3, 9}, {20, 71}, {75, 76}, {90, 160}, {170, 171}, {200, 400}};
    // The end of a span is exclusive: {75, 76} hides the target for frame 75 alone, and {200, 400}
    // shows it again at frame 400.
    for (const auto& s : spans)
        if (frame >= s[0] && frame < s[1]) return true;
    return false;
}

// Depends on the frame number alone, so both runs get identical steps. The tests are tried in
// order: frame 190 fits the first two and gets 0, and frame 124 fits the second and third and gets
// half a step.
float ScaledStep(int frame) {
    if (frame % 37 == 5) return 0.f;  // time scale 0
    if (frame % 11 == 3) return kFrame * 0.5f;
    if (frame % 13 == 7) return kFrame * 2.f;
    return kFrame;
}

// Plays one scenario from a clean start and returns what it saw. Tweens, scene and time are
// global, so they are reset first; otherwise the second run of a pair would begin in the state the
// first one left.
Trace Play(const Kind& kind, Scenario sc, bool allowSleep) {
    TweenManager::Instance().KillAll();
    SceneManager::Instance().Reset();
    engine::Time::Reset();
    TweenManager::Instance().AllowSleep(allowSleep);
    Trace run;
    GameObject* target = GameObject::Create("target");
    GameObject* driver = GameObject::Create("driver");
    bool wantHidden = false;
    bool gone = false;  // destroyed and freed
    auto applyToggle = [&] {
        if (gone) return;
        // activeSelf equal to wantHidden means the target is in the wrong state. With both true it
        // is switched off, and when it is already right SetActive isn't called, so a driver that
        // asks every frame causes one change per edge of a span.
        if (target->activeSelf() == wantHidden) target->SetActive(!wantHidden);
    };
    // A never-ending tween on another object that toggles the target from inside the update.
    auto makeDriver = [&] {
        // The float itself goes nowhere; the tween exists for its OnUpdate. It runs on the driver
        // object, which is never hidden, so it can still wake the target. Its callback refers to
        // locals of Play and must not outlive them.
        return engine::DOFloat([] { return 0.f; }, [](float) {}, 1.f, 1.f, driver).SetLoops(-1).OnUpdate([&] {
            if (sc.toggle != Toggle::BetweenFrames) applyToggle();
        });
    };
    // Creation order is what sets the two apart: a driver made before the tween under test takes
    // the earlier turn in an update, one made after it takes the later turn.
    if (sc.toggle == Toggle::EarlierTween) makeDriver();
    TweenHandle tween = kind.build(*target, run);
    if (sc.toggle == Toggle::LaterTween) makeDriver();

    constexpr int kFrames = 420;
    // Frame 300 lies in the span from 200 to 399, so the ending reaches a tween that may be
    // asleep. A paused tween plays again at frame 350, still hidden, and frames 400 to 420 then
    // show the result.
    constexpr int kEndAt = 300;  // while hidden
    for (run.frame = 1; run.frame <= kFrames; ++run.frame) {
        wantHidden = HiddenAt(run.frame);
        // Runs before the ending and before Update, so this frame's step already sees the new
        // state.
        if (sc.toggle == Toggle::BetweenFrames) applyToggle();
        if (run.frame == kEndAt) {
            switch (sc.ending) {
                case Ending::None:
                    break;
                case Ending::Kill:
                    tween.Kill();
                    break;
                case Ending::Complete:
                    tween.Complete();
                    break;
                case Ending::Destroy:
                    GameObject::Destroy(target);
                    // Frees the target now instead of at some later flush. From here on the
                    // pointer dangles, which is why gone guards both the toggling and the
                    // recording.
                    SceneManager::Instance().FlushDestroyed();
                    gone = true;
                    break;
                case Ending::PauseThenPlay:
                    tween.Pause();
                    break;
            }
        }
        if (sc.ending == Ending::PauseThenPlay && run.frame == kEndAt + 50) tween.Play();
        TweenManager::Instance().Update(ScaledStep(run.frame), kFrame);
        // Updates go on after the target is destroyed, so late callbacks would still reach the
        // log; only the values stop.
        if (gone) continue;
        const auto& tr = target->transform();
        const Vector3 p = tr.localPosition();
        // Five values are stored per frame, so a mismatch at index i belongs to frame i / 5 + 1:
        // index 1500 is the x position at frame 301.
        for (float v : {p.x, p.y, tr.localScale.x, tr.localRotationZ, static_cast<float>(run.counter)})
            run.Record(v);
    }
    // The callbacks point at run and other locals, so the tweens have to die before the return.
    // The loop has left frame at 421, and notes made during this call carry that number.
    TweenManager::Instance().KillAll();
    // The switch belongs to the shared manager, so it is turned back on for whatever runs next.
    TweenManager::Instance().AllowSleep(true);
    return run;
}

// Covers 8 kinds, 5 endings and 3 toggles, which makes 120 pairs of runs. The stepped run is the
// reference, so no expected values are written down; a change that alters both runs alike passes
// here.
TEST(TweenSleepTest, AsleepAndWokenMatchesSteppedEveryFrame) {
    const Ending endings[] = {Ending::None, Ending::Kill, Ending::Complete, Ending::Destroy,
                              Ending::PauseThenPlay};
    const Toggle toggles[] = {Toggle::BetweenFrames, Toggle::EarlierTween, Toggle::LaterTween};
    for (const Kind& kind : Kinds())
        for (Ending ending : endings)
            for (Toggle toggle : toggles) {
                SCOPED_TRACE(std::string(kind.name) + ", ending " + std::to_string(static_cast<int>(ending)) +
                             ", toggle " + std::to_string(static_cast<int>(toggle)));
                const Trace stepped = Play(kind, {ending, toggle}, false);
                const Trace asleep = Play(kind, {ending, toggle}, true);
                // Two empty records would compare equal, so this makes sure that the run recorded
                // something.
                ASSERT_FALSE(stepped.bits.empty());
                EXPECT_EQ(asleep.log, stepped.log);
                EXPECT_EQ(asleep.bits, stepped.bits);
            }
}

}  // namespace
