// The tween core on plain values: timing, loops, callbacks, kills,
// sequences, delayed calls and pooled handles, stepped by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/tween/RotateMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "support/TestRuntime.h"
#include "PropTween.h"

using namespace eng;

namespace {

// Steps the tween library by hand: scaled dt = dt * timeScale.
struct Clock {
    // Tests change this between steps: 0 freezes scaled tweens, 2 runs them at double speed.
    float timeScale = 1;
    // Both times go in on every step. A tween takes the first by default and the second after
    // SetUpdate(true).
    void Step(float dt) { Tween::Update(dt * timeScale, dt); }
    void Run(float seconds, float dt = 0.1f) {
        // Steps such as 0.1 have no exact float form, so the quotient can fall just below a whole
        // number. Rounding keeps the frame that truncation would lose.
        for (long i = std::lround(seconds / dt); i > 0; --i) Step(dt);
    }
};

// Steps whole frames of a headless runtime: the tween update runs in the
// frame's tween phase.
struct Frames {
    // Borrowed from the fixture, which must outlive this object.
    test::TestRuntime& rt;
    void Step(float dt) { rt.StepFrame(dt); }
    void Run(float seconds, float dt = 0.1f) {
        for (long i = std::lround(seconds / dt); i > 0; --i) Step(dt);
    }
};

using eng::tweentest::Prop;
using eng::tweentest::PropDriver;
using eng::tweentest::PropTo;

// Counts the callbacks of one tween.
struct Calls {
    // One object may watch several tweens, and the counts then add up over all of them.
    int start = 0, update = 0, complete = 0;
    // The callbacks capture this, so the object has to stay in place while a watched tween can
    // still fire. The returned handle lets the caller chain further options such as SetDelay.
    TweenHandle Watch(TweenHandle h) {
        return h.OnStart([this] { ++start; }).OnUpdate([this] { ++update; }).OnComplete([this] { ++complete; });
    }
};

class TweenTest : public ::testing::Test {
protected:
    // Running tweens are shared static state. One left over from an earlier test would refer to a
    // Prop that went out of scope with it, so the list is emptied before and after.
    void SetUp() override { Tween::KillAll(); }
    void TearDown() override { Tween::KillAll(); }
    Clock clock;
};

// ---------------------------------------------------------------------------
// Edge cases, one table, on whole frames of a headless runtime.

struct EdgeCase {
    // Also used as the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing. What a
    // case needs comes in through Frames.
    void (*run)(Frames&);
};
// GoogleTest finds this by argument lookup and prints the name in failure messages in place of the
// raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

// The object gets no parent, so its local and world positions agree and tests may compare either.
Transform& NewObject(const char* name, Vector3 at = {}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetLocalPosition(at);
    return *go->transform();
}

// A new case needs just a new row. Each row becomes its own test with its own fixture, so rows
// can't disturb one another.
const EdgeCase kEdgeCases[] = {
    {"ZeroDurationLandsAtOnceAndCompletesOnce",
     [](Frames& c) {
         Prop p;
         Calls calls;
         calls.Watch(PropTo(p, 5, 0));
         c.Step(0);  // even a frame of no time lands it
         EXPECT_EQ(p.value, 5);
         EXPECT_EQ(calls.start, 1);
         EXPECT_EQ(calls.complete, 1);
         // Later frames must not bring the completion back.
         c.Run(1);
         EXPECT_EQ(calls.complete, 1);
     }},
    {"ZeroDurationWithDelayWaitsForTheDelay",
     [](Frames& c) {
         Prop p;
         Calls calls;
         calls.Watch(PropTo(p, 5, 0)).SetDelay(0.3f);
         c.Step(0.2f);
         EXPECT_EQ(p.value, 0);
         EXPECT_EQ(calls.complete, 0);
         // Together the two steps make up the 0.3 s delay. The tween then starts, lands and
         // completes within this one frame.
         c.Step(0.1f);
         EXPECT_EQ(p.value, 5);
         EXPECT_EQ(calls.complete, 1);
     }},
    {"LongFrameClampsToTheEnd",
     [](Frames& c) {
         Prop p;
         Calls calls;
         // OutBack passes above the end value on its way, so landing exactly on 7.3 shows that the
         // time is clamped to the end before the ease is applied.
         calls.Watch(PropTo(p, 7.3f, 1)).SetEase(Ease::OutBack);
         c.Step(5);
         EXPECT_EQ(p.value, 7.3f);  // exact, not overshot
         EXPECT_EQ(calls.complete, 1);
     }},
    {"LongFrameCarriesTheRestIntoTheNextStepOfASequence",
     [](Frames& c) {
         Prop p;
         std::vector<std::string> log;
         auto seq = Sequence::Create();
         seq.Append(PropTo(p, 10, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("a done"); }));
         seq.Append(PropTo(p, 20, 1).SetEase(Ease::Linear).OnStart([&] { log.push_back("b start"); }));
         // The first step uses 1 s and the remaining 0.5 s goes to the second. That one must read
         // its start after the first has landed: 10 + (20 - 10) * 0.5 = 15.
         c.Step(1.5f);
         EXPECT_NEAR(p.value, 15, 1e-4);  // b started from a's end and ran 0.5 s
         EXPECT_EQ(log, (std::vector<std::string>{"a done", "b start"}));
         c.Step(0.5f);
         EXPECT_EQ(p.value, 20);
         EXPECT_FALSE(seq.IsActive());
     }},
    {"KillFiresNothing",
     [](Frames& c) {
         Prop p;
         Calls calls;
         auto h = calls.Watch(PropTo(p, 10, 1).SetEase(Ease::Linear));
         c.Step(0.25f);
         // A quarter of the way is 2.5. The value and the update count are saved here because the
         // tween has legitimately run for one frame before the kill.
         const float at = p.value;
         const int updates = calls.update;
         h.Kill();
         c.Run(2);
         EXPECT_EQ(p.value, at);
         EXPECT_EQ(calls.update, updates);
         EXPECT_EQ(calls.complete, 0);
         EXPECT_FALSE(h.IsActive());
     }},
    {"KillBeforeTheDelayEndsFiresNoStart",
     [](Frames& c) {
         Prop p;
         Calls calls;
         auto h = calls.Watch(PropTo(p, 10, 1)).SetDelay(0.5f);
         c.Step(0.2f);
         // 0.2 s of the 0.5 s delay have passed, so the start callback hasn't run yet and must not
         // run now.
         h.Kill();
         c.Run(2);
         EXPECT_EQ(calls.start + calls.update + calls.complete, 0);
         EXPECT_EQ(p.value, 0);
     }},
    {"CompleteFiresOnceAndLandsOnTheEnd",
     [](Frames& c) {
         Prop p;
         Calls calls;
         auto h = calls.Watch(PropTo(p, 10, 1)).SetDelay(0.5f);
         h.Complete();  // before it even started: starts, lands, completes
         EXPECT_EQ(p.value, 10);
         EXPECT_EQ(calls.start, 1);
         EXPECT_EQ(calls.complete, 1);
         // The tween has already ended, so both calls go through a dead handle and must leave the
         // count at 1.
         h.Complete();
         h.Kill(true);
         c.Run(2);
         EXPECT_EQ(calls.complete, 1);
         EXPECT_FALSE(h.IsActive());
     }},
    {"KillWithCompleteRunsTheCompletion",
     [](Frames& c) {
         Prop p;
         Calls calls;
         auto h = calls.Watch(PropTo(p, 10, 1));
         c.Step(0.1f);
         // With true the tween first lands and calls back, then ends. The value jumps from its
         // position after 0.1 s to 10.
         h.Kill(true);
         EXPECT_EQ(p.value, 10);
         EXPECT_EQ(calls.complete, 1);
         EXPECT_FALSE(h.IsActive());
     }},
    {"CompleteOnAnEndlessLoopDoesNothing",
     [](Frames& c) {
         Prop p;
         Calls calls;
         // A count of -1 loops without end.
         auto h = calls.Watch(PropTo(p, 10, 1).SetEase(Ease::Linear)).SetLoops(-1, LoopType::Yoyo);
         c.Step(0.25f);
         // An endless loop has no final value to land on, so the tween stays at 0.25 * 10 = 2.5
         // and keeps running.
         h.Complete();
         EXPECT_NEAR(p.value, 2.5f, 1e-4);
         EXPECT_EQ(calls.complete, 0);
         EXPECT_TRUE(h.IsActive());
         h.Kill(true);  // the completing part does nothing; the kill ends it
         EXPECT_EQ(calls.complete, 0);
         EXPECT_FALSE(h.IsActive());
     }},
    {"DestroyedTargetStopsTheTweenWithoutItsCallback",
     [](Frames& c) {
         Prop p;
         Calls calls;
         auto h = calls.Watch(PropTo(p, 10, 1).SetEase(Ease::Linear));
         c.Step(0.5f);
         // PropDriver::IsAlive returns this flag. Once it is false the tween must end without
         // another write, which leaves the value at 5.
         p.alive = false;
         const float at = p.value;
         c.Run(2);
         EXPECT_EQ(p.value, at);
         EXPECT_EQ(calls.complete, 0);
         EXPECT_FALSE(h.IsActive());
     }},
    {"DestroyedTargetDuringTheDelayFiresNothing",
     [](Frames& c) {
         Prop p;
         Calls calls;
         calls.Watch(PropTo(p, 10, 1)).SetDelay(1);
         c.Step(0.5f);
         // Cleared half way through the delay, so the tween dies before it has started and not
         // even OnStart may fire.
         p.alive = false;
         c.Run(3);
         EXPECT_EQ(calls.start + calls.update + calls.complete, 0);
     }},
    {"DestroyedTargetInsideASequenceSkipsOnlyThatStep",
     [](Frames& c) {
         Prop a, b;
         Calls ca, cb;
         int seqDone = 0;
         auto seq = Sequence::Create();
         seq.Append(ca.Watch(PropTo(a, 1, 1))).Append(cb.Watch(PropTo(b, 1, 1))).OnComplete([&] { ++seqDone; });
         c.Step(0.5f);
         a.alive = false;
         // 2.5 s in total cover both one-second steps. The lost step gives no completion, while
         // the step after it and the sequence itself still finish.
         c.Run(2);
         EXPECT_EQ(ca.complete, 0);
         EXPECT_EQ(cb.complete, 1);
         EXPECT_EQ(b.value, 1);
         EXPECT_EQ(seqDone, 1);
     }},
    {"KillFromInsideItsOwnUpdate",
     [](Frames& c) {
         Prop p;
         int updates = 0, completes = 0;
         // Declared before the tween so that the callback can capture it by reference. It is
         // filled in before the first frame calls back.
         TweenHandle h;
         h = PropTo(p, 10, 1).OnUpdate([&] {
                                 ++updates;
                                 h.Kill();
                             })
                 .OnComplete([&] { ++completes; });
         c.Run(2);
         EXPECT_EQ(updates, 1);
         EXPECT_EQ(completes, 0);
         EXPECT_FALSE(h.IsActive());
     }},
    {"KillFromInsideItsOwnStartWritesNoMore",
     [](Frames& c) {
         Prop p;
         int updates = 0;
         TweenHandle h;
         // The start callback comes before the first write. A kill there must stop that same frame
         // from writing, so the value stays 0.
         h = PropTo(p, 10, 1).OnStart([&] { h.Kill(); }).OnUpdate([&] { ++updates; });
         c.Run(1);
         EXPECT_EQ(updates, 0);
         EXPECT_EQ(p.value, 0);
     }},
    {"KillAndCompleteFromInsideItsOwnCompletion",
     [](Frames& c) {
         Prop p;
         int completes = 0;
         TweenHandle h;
         // The tween counts as finished while its completion runs. If it didn't, Complete or
         // Kill(true) in here would call the same callback again, and so on without end.
         h = PropTo(p, 10, 0.2f).OnComplete([&] {
             ++completes;
             h.Complete();
             h.Kill(true);
             Tween::KillAll();
         });
         c.Run(1);
         EXPECT_EQ(completes, 1);
         EXPECT_EQ(p.value, 10);
     }},
    {"KillASequenceFromInsideItsCallbackRunsNoFurtherSteps",
     [](Frames& c) {
         Prop p;
         Calls later;
         Sequence seq = Sequence::Create();
         // At 0.5 s the callback kills the sequence that is running it. The 10-unit step comes
         // right after, and the rest of that frame's time must not reach it.
         seq.AppendInterval(0.5f).AppendCallback([&] { seq.Kill(); }).Append(later.Watch(PropTo(p, 10, 1)));
         c.Run(3);
         EXPECT_EQ(later.start + later.complete, 0);
         EXPECT_EQ(p.value, 0);
     }},
    {"YoyoReturnsToTheStart",
     [](Frames& c) {
         Prop p;
         // A start other than 0 tells a return to the start from a reset to zero.
         p.value = 2;
         Calls calls;
         calls.Watch(PropTo(p, 10, 1).SetEase(Ease::InCubic)).SetLoops(2, LoopType::Yoyo);
         c.Step(1);
         EXPECT_EQ(p.value, 10);
         c.Step(0.5f);
         // On the way back the ease runs in reverse: half way gives InCubic(0.5) = 0.125, so the
         // value is 3.
         EXPECT_NEAR(p.value, 2 + 8 * 0.125f, 1e-4);  // the way back mirrors the way out
         EXPECT_EQ(calls.complete, 0);
         c.Step(0.5f);
         EXPECT_EQ(p.value, 2);
         EXPECT_EQ(calls.complete, 1);
     }},
    {"NLoopsCompleteOnce",
     [](Frames& c) {
         Prop p;
         Calls calls;
         // Without a loop type, each pass jumps back to the start value and runs forward again.
         calls.Watch(PropTo(p, 10, 1).SetEase(Ease::Linear)).SetLoops(3);
         c.Run(2.5f);
         EXPECT_EQ(calls.complete, 0);
         EXPECT_NEAR(p.value, 5, 1e-3);  // third run, half way, restarted from the start
         c.Run(0.5f);
         EXPECT_EQ(calls.complete, 1);
         // A new pass isn't a new start, so OnStart has run once for all three.
         EXPECT_EQ(calls.start, 1);
         EXPECT_EQ(p.value, 10);
         c.Run(3);
         EXPECT_EQ(calls.complete, 1);
     }},
    {"LoopsCrossedInOneFrameCompleteOnce",
     [](Frames& c) {
         Prop p;
         Calls calls;
         // Five passes of 0.1 s need 0.5 s, and a single 3 s frame crosses all of them. The turns
         // inside the frame must not count as completions.
         calls.Watch(PropTo(p, 10, 0.1f)).SetLoops(5, LoopType::Yoyo);
         c.Step(3);
         EXPECT_EQ(calls.complete, 1);
         EXPECT_EQ(p.value, 10);  // odd number of yoyo runs ends at the end value
     }},
    {"DestroyedObjectEndsItsTweenWithoutItsCallback",
     [](Frames& c) {
         Transform& t = NewObject("Box");
         Calls calls;
         auto h = calls.Watch(Tween::MoveTo(t, {10, 0, 0}, 1));
         c.Run(0.5f);
         // Here the tween learns of the loss from the destroyed object itself and not from a flag
         // set by the test.
         Destroy(t.gameObject());
         c.Run(2);
         EXPECT_EQ(calls.complete, 0);
         EXPECT_FALSE(h.IsActive());
     }},
    {"LinkedDelayedCallDiesWithItsObjectButOutlivesItsDeactivation",
     [](Frames& c) {
         Transform& linked = NewObject("Linked");
         Transform& hidden = NewObject("Hidden");
         int linkedRuns = 0, hiddenRuns = 0;
         // A delayed call has no object of its own to watch, so SetLink ties its life to one.
         Tween::DelayedCall(1, [&] { ++linkedRuns; }).SetLink(*linked.gameObject());
         Tween::DelayedCall(1, [&] { ++hiddenRuns; }).SetLink(*hidden.gameObject());
         c.Run(0.5f);
         Destroy(linked.gameObject());
         // An inactive object still exists, so its call must run when the 1 s is over.
         hidden.gameObject()->SetActive(false);
         c.Run(1);
         EXPECT_EQ(linkedRuns, 0);
         EXPECT_EQ(hiddenRuns, 1);
     }},
    {"SingleAxisMoveBesideAFullMoveOfTheOtherAxes",
     [](Frames& c) {
         Transform& t = NewObject("Duct");
         Tween::LocalMoveTo(t, {1, 2, 3}, 0.2f);
         Tween::LocalMoveX(t, 14.5f, 1).SetEase(Ease::Linear);  // started later: owns x
         // Two frames of 0.1 s. In both, the full move writes first and the x move then overrides
         // x. Afterwards x is 0.75 + 13.75 * 0.2 = 3.5.
         c.Run(0.2f);
         EXPECT_FLOAT_EQ(t.localPosition().y, 2);  // the full move still finished its y and z
         EXPECT_FLOAT_EQ(t.localPosition().z, 3);
         // x started where the full move had put it in the first frame
         // (OutQuad at half its time: 0.75) and owns x from then on.
         EXPECT_NEAR(t.localPosition().x, 0.75f + (14.5f - 0.75f) * 0.2f, 1e-4);
         c.Run(0.8f);
         EXPECT_EQ(t.localPosition(), Vector3(14.5f, 2, 3));
         Tween::MoveY(t, -6, 0.5f);
         c.Run(0.5f);
         EXPECT_EQ(t.position(), Vector3(14.5f, -6, 3));  // the world single-axis kind too
     }},
    {"RotationRuleAtMinus195And180And145",
     [](Frames& c) {
         // The expected angles are given as they read back, in 0 to 360. A turn to -145 therefore
         // ends at 215 and passes 287.5 half way.
         struct Turn { float to, halfWay, end; };
         // From 0: -195 goes the short way (+165); a half turn goes positive.
         const Turn turns[] = {{-195, 82.5f, 165}, {180, 90, 180}, {145, 72.5f, 145}, {-145, 360 - 72.5f, 215}};
         // Every turn gets a fresh object, so each one starts from 0.
         for (const Turn& turn : turns) {
             Transform& t = NewObject("Hand");
             Tween::LocalRotateTo(t, {0, 0, turn.to}, 1).SetEase(Ease::Linear);
             c.Run(0.5f);
             EXPECT_NEAR(t.localEulerAngles().z, turn.halfWay, 1e-3) << turn.to;
             c.Run(0.5f);
             EXPECT_NEAR(t.localEulerAngles().z, turn.end, 1e-3) << turn.to;
         }
         Transform& wind = NewObject("Wheel");
         Tween::LocalRotateTo(wind, {0, 0, -2160 + 30}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
         // Half of -2130 is -1065, which reads as 15 after adding three whole turns.
         c.Run(0.5f);
         EXPECT_NEAR(wind.localEulerAngles().z, NormalizeAngle360((-2160 + 30) / 2.0f), 1e-2);  // whole turns
     }},
};

// The runtime fixture supplies a fresh rt for each row, and the parameter interface supplies the
// row.
class TweenEdgeCases : public test::RuntimeTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(TweenEdgeCases, Behaves) {
    Frames frames{rt};
    GetParam().run(frames);
}

// The generator names each test after its row, so a single case can be picked by name in a filter.
INSTANTIATE_TEST_SUITE_P(Table, TweenEdgeCases, ::testing::ValuesIn(kEdgeCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Eases

TEST(TweenEase, EveryBuiltInEaseMapsTheEndsExactly) {
    // Walks the enum by number, so an ease within kEaseCount is covered without being listed. This
    // needs the values to run from 0 without gaps.
    for (int i = 0; i < kEaseCount; ++i) {
        const auto e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(e)));
        // Compared exactly, because a tween that ends with a fraction just under 1 would miss its
        // end value.
        EXPECT_EQ(EaseValue(e, 0), 0.0f);
        EXPECT_EQ(EaseValue(e, 1), 1.0f);
        // Input outside 0 to 1 is held at the nearer end, so a time slightly past the duration
        // does no harm.
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
        // Continuous at the joint of In/Out halves and inside the range.
        for (float t = 0.01f; t < 1; t += 0.01f) {
            // A time step of 0.0001 may change the result by at most 0.02. That leaves room for
            // steep eases but catches a jump where two halves meet.
            EXPECT_NEAR(EaseValue(e, t), EaseValue(e, t + 1e-4f), 0.02f) << t;
            EXPECT_TRUE(std::isfinite(EaseValue(e, t)));
        }
        Ease parsed;
        // Asserted rather than expected, since parsed has no value to compare if the name isn't
        // found.
        ASSERT_TRUE(TryParseEase(EaseName(e), parsed));
        EXPECT_EQ(parsed, e);
    }
    Ease unused;
    EXPECT_FALSE(TryParseEase("Wobbly", unused));
}

TEST(TweenEase, KnownValues) {
    struct Case { Ease ease; float t, expected; };
    // Worked by hand from the formulas. OutQuart at 0.5 is 1 - 0.5^4 = 0.9375, and InExpo is 2^-5
    // = 0.03125. InBack comes to about -0.0877 and OutBack to about 1.0877.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        // Back with overshoot 1.70158: In dips below 0, Out goes above 1.
        {Ease::InBack, 0.5f, (2.70158f * 0.125f) - 1.70158f * 0.25f},
        {Ease::OutBack, 0.5f, 1 + 2.70158f * -0.125f + 1.70158f * 0.25f},
    };
    for (const auto& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease);
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1);
    // The third argument is the overshoot, and a larger one must carry the curve further past 1.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f, 3.0f), EaseValue(Ease::OutBack, 0.8f));
}

TEST_F(TweenTest, ASequenceKilledBeforeItsFirstFrameLeavesNoStepRunningTwiceInItsSlot) {
    // The sequence is made before its steps, so its slots come first in
    // the running list: its steps' slots are freed with it, and a tween
    // that takes one of them later runs at its own pace.
    Prop a, b;
    // Repeated so that later rounds run over slots which earlier rounds have already freed.
    for (int round = 0; round < 3; ++round) {
        auto seq = Sequence::Create();
        seq.Append(PropTo(a, 1, 1)).Append(PropTo(b, 1, 1));
        seq.Kill();
        clock.Step(0.1f);
    }
    int fired = 0;
    // -1 means that nothing has fired yet, so the callback stores the time of the first call and
    // later ones leave it alone.
    float at = -1, now = 0;
    // A round uses one sequence and two steps. Four calls are more than those three slots, so
    // freed ones get taken again.
    for (int i = 0; i < 4; ++i)
        Tween::DelayedCall(0.2f, [&] {
            ++fired;
            if (at < 0) at = now;
        });
    // Stops after half a second even if a call is lost, so a failure shows as a wrong count and
    // not as a hang.
    for (int frame = 0; frame < 30 && fired < 4; ++frame) {
        now += 1.0f / 60;
        clock.Step(1.0f / 60);
    }
    EXPECT_EQ(fired, 4);
    // The margin is 0.025 s. A slot updated twice per frame would fire at about 0.1 s, far outside
    // it.
    EXPECT_NEAR(at, 0.2f, 1.5f / 60) << "a delayed call in a freed step's slot fired early";
}

TEST_F(TweenTest, KeyframedCurveEaseMapsAsItsKeysSay) {
    Prop p;
    // A curve that rises to 1 at half time and comes back to 0.5.
    AnimationCurve curve{Keyframe(0, 0, 0, 2), Keyframe(0.5f, 1), Keyframe(1, 0.5f)};
    // The curve's value is used as the fraction of the way. 1 at half time gives 10, and 0.5 at
    // the end gives 5, so completion must not force the fraction to 1.
    PropTo(p, 10, 1).SetEase(curve);
    clock.Step(0.5f);
    EXPECT_NEAR(p.value, 10, 1e-4);
    clock.Step(0.5f);
    EXPECT_NEAR(p.value, 5, 1e-4);  // content decides: it ends where the last key is
}

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsOutside) {
    // The line has slope 2, so time 1 gives 2. Outside its keys the curve keeps the nearest end
    // value and doesn't extend the slope.
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 4);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);  // flat start
    AnimationCurve steps;
    // A curve without keys evaluates to 0.
    EXPECT_EQ(steps.Evaluate(0.3f), 0);
    // AddKey returns the index where the key went. The later key at time 0 goes in front and also
    // gets 0, which moves this one to index 1.
    EXPECT_EQ(steps.AddKey(1, 3), 0);
    EXPECT_EQ(steps.AddKey(0, 1), 0);  // kept in time order
    // A second key at an existing time is refused with -1, and the stored value stays 3.
    EXPECT_EQ(steps.AddKey(1, 9), -1);
    EXPECT_EQ(steps.length(), 2);
    EXPECT_FLOAT_EQ(steps.keys()[1].value, 3);
    // An infinite tangent makes the segment a step: it keeps the left key's value until the next
    // key's time.
    AnimationCurve stepped{Keyframe(0, 1, 0, INFINITY), Keyframe(1, 2)};
    EXPECT_EQ(stepped.Evaluate(0.9f), 1);
}

// ---------------------------------------------------------------------------
// Timing and options

TEST_F(TweenTest, TweensUpdateInCreationOrderSoTheLaterWriterWins) {
    Prop p;
    PropTo(p, 10, 1).SetEase(Ease::Linear);
    PropTo(p, -10, 1).SetEase(Ease::Linear);
    // The first tween writes 5. The second starts from there and covers half of the 15 units down
    // to -10, which gives -2.5.
    clock.Step(0.5f);
    // The second read the value the first had just written (5) as its start.
    EXPECT_NEAR(p.value, -2.5f, 1e-4);
    clock.Step(0.5f);
    EXPECT_EQ(p.value, -10);
}

TEST_F(TweenTest, CreationOrderHoldsWhenPooledSlotsAreReused) {
    Prop p;
    // Leave a hole in the pool, then fill it with the newest tween: it sits
    // in a lower slot than the older one but still writes after it.
    auto a = PropTo(p, 2, 1);
    auto b = PropTo(p, 2, 1);
    // The pool may hand out slots in either order, so the test looks up which tween got the lower
    // one.
    const TweenHandle lower = a.index() < b.index() ? a : b;
    const TweenHandle older = a.index() < b.index() ? b : a;
    lower.Kill();
    // This frame lets the killed tween's slot be given out again.
    clock.Step(0.01f);
    auto newest = PropTo(p, 7, 0.5f);
    // The premise of the test: unless the newest tween sits below the older one, slot order and
    // creation order agree and nothing is proved.
    ASSERT_LT(newest.index(), older.index());
    // Both tweens finish within this frame. The older one writes 2 and the newest must write 7
    // after it.
    clock.Step(1);
    EXPECT_EQ(p.value, 7);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Prop p;
    PropTo(p, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    clock.Step(0.25f);
    p.value = 6;  // another writer during the delay
    // The delay ends exactly here with no time left over, so the tween reads 6 as its start and
    // writes it back unchanged.
    clock.Step(0.25f);
    EXPECT_EQ(p.value, 6);
    clock.Step(0.5f);
    // Half way from 6 to 10 is 8. A start read at creation would give 5.
    EXPECT_NEAR(p.value, 8, 1e-4);
}

TEST_F(TweenTest, ScaledAndUnscaledTime) {
    Prop scaled, unscaled;
    PropTo(scaled, 1, 1).SetEase(Ease::Linear);
    PropTo(unscaled, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    int scaledCalls = 0, unscaledCalls = 0;
    Tween::DelayedCall(0.5f, [&] { ++unscaledCalls; });  // unscaled by default
    Tween::DelayedCall(0.5f, [&] { ++scaledCalls; }, false);
    clock.timeScale = 0;
    // 0.6 s of real time pass and no scaled time at all, so just the unscaled tween and call move
    // on.
    clock.Run(0.6f);
    EXPECT_EQ(scaled.value, 0);
    EXPECT_NEAR(unscaled.value, 0.6f, 1e-4);
    EXPECT_EQ(unscaledCalls, 1);
    EXPECT_EQ(scaledCalls, 0);
    clock.timeScale = 2;
    // 0.3 s at scale 2 make 0.6 s of scaled time, enough for the scaled call's 0.5 s.
    clock.Run(0.3f);
    EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenTest, SimulatedFramesThatSumToTheDurationEndOnThatFrame) {
    // Float frame times rarely add up to the duration exactly (ten frames of
    // 0.7f fall short of 7 by about 1e-7); the tween still ends on the last one.
    struct Case { float dt; int frames; float duration; };
    const Case cases[] = {{0.1f, 10, 1}, {0.7f, 10, 7}, {1 / 60.0f, 60, 1}, {0.02f, 50, 1}, {1 / 30.0f, 45, 1.5f}};
    for (const auto& c : cases) {
        int done = 0;
        Tween::DelayedCall(c.duration, [&] { ++done; });
        // Stops one frame short, where the call must not have run yet. The allowance for float
        // error therefore has to stay well below one frame.
        for (int i = 0; i < c.frames - 1; ++i) clock.Step(c.dt);
        EXPECT_EQ(done, 0) << c.dt;
        clock.Step(c.dt);
        EXPECT_EQ(done, 1) << c.dt;
    }
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    Prop p;
    p.value = 4;
    // PropDriver::Start adds the start value to the target when the tween begins: 15 + 4 = 19.
    PropTo(p, 15, 1).SetRelative();
    clock.Run(1);
    EXPECT_EQ(p.value, 19);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    Prop p;
    auto h = PropTo(p, 10, 1).SetEase(Ease::Linear);
    clock.Step(0.3f);
    h.Pause();
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    // Time spent paused doesn't count, so the value stays at 3 and the remaining 0.7 s is enough
    // to finish.
    clock.Run(1);
    EXPECT_NEAR(p.value, 3, 1e-4);
    h.Play();
    clock.Step(0.7f);
    EXPECT_EQ(p.value, 10);
}

TEST_F(TweenTest, TweensStartedByACallbackWaitForTheNextFrame) {
    Prop p;
    int secondStarts = 0;
    // The inner tween is created while the update is running. If it ran in that same frame, the
    // value would already be on its way to 2.
    PropTo(p, 1, 0.1f).OnComplete([&] { PropTo(p, 2, 0.1f).SetEase(Ease::Linear).OnStart([&] { ++secondStarts; }); });
    clock.Step(0.1f);
    EXPECT_EQ(p.value, 1);
    EXPECT_EQ(secondStarts, 0);
    clock.Step(0.05f);
    EXPECT_EQ(secondStarts, 1);
    // Half of its 0.1 s has passed, so it is half way from 1 to 2.
    EXPECT_NEAR(p.value, 1.5f, 1e-4);
}

// A completion that starts many tweens grows the active list mid-frame; the
// tweens after it in the same frame still run, and the new ones next frame.
TEST_F(TweenTest, CallbacksThatStartManyTweensMidFrameLeaveTheFrameIntact) {
    // Sized once and not resized, because the tweens keep references to its elements.
    std::vector<Prop> spawned(600);
    Prop first, last;
    PropTo(first, 1, 0.1f).OnComplete([&] {
        for (Prop& q : spawned) PropTo(q, 1, 0.1f).SetEase(Ease::Linear);
    });
    PropTo(last, 1, 0.2f).SetEase(Ease::Linear);
    // The 600 new tweens are added while the update is still walking the list. The tween after the
    // callback must get its own 0.1 of 0.2 s, and the new ones nothing yet.
    clock.Step(0.1f);
    EXPECT_EQ(first.value, 1);
    EXPECT_NEAR(last.value, 0.5f, 1e-4);
    EXPECT_EQ(spawned.back().value, 0);
    clock.Step(0.05f);
    EXPECT_NEAR(spawned.front().value, 0.5f, 1e-4);
    EXPECT_NEAR(spawned.back().value, 0.5f, 1e-4);
    EXPECT_NEAR(last.value, 0.75f, 1e-4);
}

TEST_F(TweenTest, HandlesStayInertAfterTheirSlotIsReused) {
    Prop p;
    auto old = PropTo(p, 1, 0.1f);
    clock.Step(0.2f);  // completed and recycled
    EXPECT_FALSE(old.IsActive());
    auto fresh = PropTo(p, 5, 1);
    // Checks the premise: without the shared slot, the stale calls below would have no new tween
    // to reach.
    EXPECT_EQ(fresh.index(), old.index());  // same slot, new generation
    old.Kill();
    // Setting a callback through the old handle must be ignored too. If it reached the new tween,
    // that tween's completion would report a failure.
    old.OnComplete([] { ADD_FAILURE() << "a stale handle reached a new tween"; });
    EXPECT_TRUE(fresh.IsActive());
    clock.Run(1);
    EXPECT_EQ(p.value, 5);
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
    Prop a, b;
    Calls ca, cb;
    ca.Watch(PropTo(a, 1, 1));
    // The same counter watches both tweens, so a completion by either one would show.
    ca.Watch(PropTo(a, 2, 1));
    cb.Watch(PropTo(b, 1, 1));
    auto seq = Sequence::Create();
    seq.Append(PropTo(a, 3, 1)).Append(cb.Watch(PropTo(b, 3, 1)));
    clock.Step(0.1f);
    EXPECT_TRUE(Tween::IsTweening(&a));
    EXPECT_EQ(Tween::KillTarget(&a), 3);  // two tweens and a step of the sequence
    EXPECT_FALSE(Tween::IsTweening(&a));
    const float at = a.value;
    // The sequence outlives the loss of its first step and goes on to the one for b. With b's
    // separate tween that makes two completions.
    clock.Run(3);
    EXPECT_EQ(a.value, at);
    EXPECT_EQ(ca.complete, 0);
    EXPECT_EQ(cb.complete, 2);
    EXPECT_EQ(b.value, 3);
}

TEST_F(TweenTest, KillByTargetCanComplete) {
    Prop a;
    Calls calls;
    calls.Watch(PropTo(a, 4, 1));
    // No frame has passed, so completing has to start the tween as well before it can land on 4.
    EXPECT_EQ(Tween::KillTarget(&a, true), 1);
    EXPECT_EQ(a.value, 4);
    EXPECT_EQ(calls.complete, 1);
}

// ---------------------------------------------------------------------------
// Sequences

TEST_F(TweenTest, SequenceJoinInsertIntervalAndCallbacks) {
    Prop x, y;
    std::vector<std::string> log;
    auto seq = Sequence::Create();
    // Timeline: x rises from 0 to 0.5 s with y beside it until 0.25, the pause lasts until 1.0,
    // its callback runs there, and x falls until 1.5. The inserted callback sits at 0.25 and adds
    // no length.
    seq.Append(PropTo(x, 1, 0.5f).SetEase(Ease::Linear))
        .Join(PropTo(y, 1, 0.25f).SetEase(Ease::Linear))  // alongside the first step
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("after pause"); })
        .Append(PropTo(x, 0, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { log.push_back("quarter"); })
        .OnComplete([&] { log.push_back("end"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    clock.Step(0.25f);
    EXPECT_NEAR(x.value, 0.5f, 1e-4);
    EXPECT_EQ(y.value, 1);
    EXPECT_EQ(log, std::vector<std::string>{"quarter"});
    // Now at 0.75 s, in the middle of the pause: x holds its end value and no further callback is
    // due.
    clock.Step(0.5f);
    EXPECT_EQ(x.value, 1);
    EXPECT_TRUE(log.size() == 1);
    clock.Step(0.25f);
    EXPECT_EQ(log.back(), "after pause");
    clock.Step(0.25f);
    EXPECT_NEAR(x.value, 0.5f, 1e-4);
    clock.Step(0.25f);
    EXPECT_EQ(x.value, 0);
    EXPECT_EQ(log.back(), "end");
}

TEST_F(TweenTest, SequenceStepDelaysOffsetTheStep) {
    Prop x;
    auto seq = Sequence::Create();
    // The step's own delay counts towards its length, so the sequence lasts 0.5 + 0.5 = 1 s.
    seq.Append(PropTo(x, 1, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    clock.Step(0.5f);
    EXPECT_EQ(x.value, 0);
    clock.Step(0.25f);
    EXPECT_NEAR(x.value, 0.5f, 1e-4);
}

TEST_F(TweenTest, SequenceRestartLoopsReplayStepsAndCallbacks) {
    Prop x;
    int calls = 0, completes = 0, stepCompletes = 0, stepStarts = 0;
    auto seq = Sequence::Create();
    seq.Append(PropTo(x, 1, 0.5f)
                   .SetEase(Ease::Linear)
                   .OnStart([&] { ++stepStarts; })
                   .OnComplete([&] { ++stepCompletes; }))
        .AppendCallback([&] { ++calls; });
    seq.SetLoops(3).OnComplete([&] { ++completes; });
    // One pass is 0.5 s, so this frame finishes the first and reaches the middle of the second.
    clock.Step(0.75f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(x.value, 0.5f, 1e-4);  // back to the start, half way again
    // Up to 1.5 s this frame crosses the ends of passes two and three. The callback must run for
    // both, taking the count from 1 to 3.
    clock.Step(0.75f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(stepCompletes, 3);  // the step ends on every loop
    EXPECT_EQ(stepStarts, 1);     // and starts (reads its start value) once
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(x.value, 1);
}

TEST_F(TweenTest, SequenceYoyoPlaysBackToTheStart) {
    Prop x, y;
    auto seq = Sequence::Create();
    seq.Append(PropTo(x, 1, 0.5f).SetEase(Ease::Linear)).Append(PropTo(y, 1, 0.5f).SetEase(Ease::Linear));
    seq.SetLoops(2, LoopType::Yoyo);
    clock.Step(1.25f);  // back a quarter: y half way down, x still at its end
    EXPECT_EQ(x.value, 1);
    EXPECT_NEAR(y.value, 0.5f, 1e-4);
    // At 1.75 s the way back has covered 0.75 s: y is back at 0 after the first half second, and x
    // is half way down.
    clock.Step(0.5f);
    EXPECT_NEAR(x.value, 0.5f, 1e-4);
    EXPECT_EQ(y.value, 0);
    clock.Step(0.25f);
    EXPECT_EQ(x.value, 0);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, NestedSequenceRunsAsOneStep) {
    Prop x;
    auto inner = Sequence::Create();
    inner.Append(PropTo(x, 1, 0.5f).SetEase(Ease::Linear)).Append(PropTo(x, 2, 0.5f).SetEase(Ease::Linear));
    auto outer = Sequence::Create();
    int done = 0;
    // The inner sequence takes 0.5 to 1.5 s of the outer one, so 1.25 s is 0.75 s into it, half
    // way through its second step.
    outer.AppendInterval(0.5f).Append(inner).AppendCallback([&] { ++done; });
    clock.Step(1.25f);
    EXPECT_NEAR(x.value, 1.5f, 1e-4);
    clock.Step(0.25f);
    EXPECT_EQ(x.value, 2);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, SequenceRefusesStepsOnceStartedAndStepsThatAlreadyRan) {
    Prop x;
    // Keeps the log quiet while steps are refused on purpose. The switch is static, so it is
    // turned on again at the end for the tests that follow.
    eng::Log::SetEcho(false);
    auto running = PropTo(x, 1, 1);
    clock.Step(0.1f);
    auto seq = Sequence::Create();
    seq.AppendInterval(1);
    seq.Append(running);  // already running on its own: refused
    // The length stays at the interval's 1 s, which shows that the refused tween added nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 1);
    clock.Step(0.1f);
    auto late = PropTo(x, 5, 1);
    seq.Append(late);  // the sequence has been updated: refused
    // Intervals are refused as well once the sequence has been updated, not just tweens.
    seq.AppendInterval(1);
    EXPECT_FLOAT_EQ(seq.Duration(), 1);
    EXPECT_TRUE(seq.IsActive());
    clock.Run(1);
    EXPECT_EQ(x.value, 5);  // the refused tween ran on its own
    eng::Log::SetEcho(true);
}

TEST_F(TweenTest, CompletingASequenceRunsEveryRemainingStep) {
    Prop x, y;
    std::vector<std::string> log;
    auto seq = Sequence::Create();
    seq.Append(PropTo(x, 1, 1).OnComplete([&] { log.push_back("x"); }))
        .AppendCallback([&] { log.push_back("cb"); })
        .Append(PropTo(y, 2, 1).OnComplete([&] { log.push_back("y"); }))
        .OnComplete([&] { log.push_back("seq"); });
    clock.Step(0.2f);
    // Steps run to their ends in timeline order. The one for y hasn't started yet, so it must
    // start, land and call back before the sequence reports its own end.
    seq.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"x", "cb", "y", "seq"}));
    EXPECT_EQ(x.value, 1);
    EXPECT_EQ(y.value, 2);
}

// ---------------------------------------------------------------------------
// Delayed calls

TEST_F(TweenTest, DelayedCallsRunOnceAndCanBeKilledAndRestarted) {
    int runs = 0;
    auto h = Tween::DelayedCall(1, [&] { ++runs; });
    clock.Run(0.5f);
    h.Kill();
    h = Tween::DelayedCall(1, [&] { ++runs; });
    // 1.4 s after the first call was made it would have fired already had the kill failed. The
    // second has 0.1 s left.
    clock.Run(0.9f);
    EXPECT_EQ(runs, 0);
    clock.Run(0.2f);
    EXPECT_EQ(runs, 1);
    clock.Run(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(TweenTest, DelayedCallOfAFrameTimeRunsNextFrame) {
    int runs = 0;
    // The delay equals the frame time, so one step is enough and no extra frame may be needed.
    Tween::DelayedCall(0.016f, [&] { ++runs; });
    clock.Step(0.016f);
    EXPECT_EQ(runs, 1);
}

// ---------------------------------------------------------------------------
// Rotation rule

TEST(TweenRotation, FastModeTakesTheShorterWayAndAHalfTurnPositive) {
    // The end is the angle that the tween runs to from its start, and it may lie outside 0 to 360.
    // From 350 to 10 the short way is +20, which gives 370 and not 10.
    struct Case { float from, to; RotateMode mode; float end; };
    const Case cases[] = {
        {0, -195, RotateMode::Fast, 165},
        {0, 180, RotateMode::Fast, 180},
        {0, -180, RotateMode::Fast, 180},
        {0, 145, RotateMode::Fast, 145},
        {0, -145, RotateMode::Fast, -145},
        {350, 10, RotateMode::Fast, 370},
        {10, 350, RotateMode::ShortestWay, -10},
        {0, 540, RotateMode::Fast, 180},
        {0, -195, RotateMode::FastBeyond360, -195},
        {30, 30 - 2160, RotateMode::FastBeyond360, 30 - 2160},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TweenRotationEnd(c.from, c.to, c.mode), c.end) << c.from << " -> " << c.to;
}

// ---------------------------------------------------------------------------
// The callable

TEST(SmallFn, SmallCapturesStayInlineAndLargeOnesStillWork) {
    int hits = 0;
    // The second template argument is the room for captures held in the object. A single reference
    // fits in 48 bytes.
    SmallFn<void(), 48> small = [&hits] { ++hits; };
    EXPECT_TRUE(small.IsInline());
    small();
    // 100 characters and a pointer exceed the 48 bytes. The copied pointer still leads to the same
    // counter, so the call through moved shows up in hits.
    struct Big { char pad[100]; int* hits; };
    Big big{{}, &hits};
    SmallFn<void(), 48> large = [big] { ++*big.hits; };
    EXPECT_FALSE(large.IsInline());
    SmallFn<void(), 48> moved = std::move(large);
    // Moving hands the callable over and leaves the source empty, so a later test of it gives
    // false.
    EXPECT_FALSE(static_cast<bool>(large));
    moved();
    EXPECT_EQ(hits, 2);
    std::function<void()> empty;
    // An empty std::function has to become an empty SmallFn. Wrapped as an ordinary callable it
    // would look set and then throw when called.
    SmallFn<void(), 48> fromEmpty = empty;
    EXPECT_FALSE(static_cast<bool>(fromEmpty));
    SmallFn<int(int), 16> twice = [](int v) { return v * 2; };
    EXPECT_EQ(twice(21), 42);
}

// A running tween's frames take a short way while nothing calls back;
// a callback given once it runs, the time it reports and a loop's turn
// must come out as on the full way.
TEST_F(TweenTest, ARunningTweenReportsItsTimeAndTakesACallbackGivenLate) {
    Prop p;
    // After the 0.5 s delay come two passes of 1 s, so the tween ends 2.5 s after its creation.
    TweenHandle h = PropTo(p, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo);
    clock.Run(0.3f);
    EXPECT_FLOAT_EQ(h.Elapsed(), 0);  // still waiting
    // 0.8 s in total less the delay leaves 0.3 s, and the value is 3.
    clock.Run(0.5f);
    EXPECT_NEAR(h.Elapsed(), 0.3f, 1e-4);
    EXPECT_NEAR(p.value, 3, 1e-3);

    int updates = 0;
    // Given to a tween that is already running. It must be called from the next frame on, so four
    // frames make four updates.
    h.OnUpdate([&] { ++updates; });
    clock.Run(0.4f);
    EXPECT_EQ(updates, 4);
    EXPECT_NEAR(p.value, 7, 1e-3);
    clock.Run(0.6f);  // past the turn, on the way back
    EXPECT_NEAR(p.value, 7, 1e-3);
    // The elapsed time runs on across the turn and doesn't restart with a pass. At 1.3 s the value
    // is 0.3 s into the way back: 10 - 3 = 7.
    EXPECT_NEAR(h.Elapsed(), 1.3f, 1e-4);
    EXPECT_EQ(updates, 10);
    clock.Run(0.7f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FLOAT_EQ(p.value, 0);
}

}  // namespace
