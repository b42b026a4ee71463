// The animator's state machine on a hand-stepped clock: triggers, bools,
// clip ends, timed events, Play by full name, clip lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AnimatorStateMachine.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

// A machine whose named events are recorded instead of sent to an object.
class Machine : public AnimatorStateMachine {
public:
    // Events that reached the by-name fallback, in firing order, as "name" or "name:int".
    std::vector<std::string> delivered;

protected:
    // Stands in for the object that would receive the event. Returning false means nobody took it,
    // and the name "Unhandled" is reserved for that so a test can provoke the no-receiver console
    // line.
    bool DeliverNamed(const std::string& function, const AnimatorEvent& e) override {
        if (function == "Unhandled") return false;
        // hasInt, not the value, decides the suffix, so an event without a parameter stays bare
        // ("PlayFxTach") while one given 2 reads "DoAnimationCallback:2".
        delivered.push_back(function + (e.hasInt ? ":" + std::to_string(e.intParameter) : ""));
        return true;
    }
};

// Turns the span into a whole number of equal updates: 2.5 s at 0.125 s is 20. Rounding keeps a
// quotient just under a whole number from losing a step, and 0.125 is exact in binary, so the sums
// land exactly on event times and clip ends.
void Step(AnimatorStateMachine& m, float seconds, float dt = 0.125f) {
    for (long i = std::lround(seconds / dt); i > 0; --i) m.Advance(dt);
}

class AnimatorMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Added first, which makes it the default state.
        m.AddState("idle", 1.0f, true);
        // The events are listed out of time order on purpose to the tests' benefit: they must fire
        // at 0.125, 0.25 and 0.5 s, the last one exactly at the clip's end.
        m.AddState("action", 0.5f)
            .AddEvent(0.25f, "PlayFxTach")
            .AddEvent(0.5f, "DoAnimationCallback", 2)
            .AddEvent(0.125f, [this] { log.push_back("direct"); })
            .Then("idle");
        // The clip name differs from the state name so tests can tell which one is reported. It
        // neither loops nor names a next state, so only the bool leads out of it.
        m.AddState("open", 0.25f).SetClipName("door_open");
        m.AddAnyStateTransition("action").Trigger("Action");
        m.AddTransition("idle", "open").Bool("open", true);
        m.AddTransition("open", "idle").Bool("open", false);
    }
    Machine m;
    // Filled by the direct callback at 0.125 s, apart from the named events in the machine's own
    // list.
    std::vector<std::string> log;
};

TEST_F(AnimatorMachineTest, StartsInTheFirstStateAddedAndLoopsIt) {
    EXPECT_EQ(m.CurrentStateName(), "idle");
    EXPECT_EQ(m.CurrentClipName(0), "idle");
    Step(m, 2.5f);
    EXPECT_EQ(m.CurrentStateName(), "idle");
    // Normalized time keeps counting across loops: 2.5 s of a 1 s clip reads 2.5, not 0.5.
    EXPECT_FLOAT_EQ(m.NormalizedTime(), 2.5f);
}

TEST_F(AnimatorMachineTest, TriggerRunsTheClipItsEventsThenReturns) {
    m.SetTrigger("Action");
    m.Advance(0.125f);  // the transition is taken before the clip advances
    EXPECT_EQ(m.CurrentStateName(), "action");
    EXPECT_FALSE(m.GetTrigger("Action"));  // used up
    EXPECT_EQ(log, std::vector<std::string>{"direct"});
    m.Advance(0.125f);
    EXPECT_EQ(m.delivered, std::vector<std::string>{"PlayFxTach"});
    m.Advance(0.375f);  // past the end: the last event, then back to idle with 0.125 s played there
    EXPECT_EQ(m.delivered, (std::vector<std::string>{"PlayFxTach", "DoAnimationCallback:2"}));
    EXPECT_EQ(m.CurrentStateName(), "idle");
    EXPECT_FLOAT_EQ(m.NormalizedTime(), 0.125f);
}

TEST_F(AnimatorMachineTest, ATriggerNoTransitionUsesStaysSet) {
    m.AddState("lonely", 1.0f);
    // Declared by hand because no transition names this trigger; the fixture's "Action" and "open"
    // come with their transitions.
    m.AddTrigger("Unused");
    m.SetTrigger("Unused");
    Step(m, 1);
    EXPECT_TRUE(m.GetTrigger("Unused"));
    m.ResetTrigger("Unused");
    EXPECT_FALSE(m.GetTrigger("Unused"));
}

TEST_F(AnimatorMachineTest, BoolsDriveTransitionsBothWays) {
    m.SetBool("open", true);
    m.Advance(0.125f);
    EXPECT_EQ(m.CurrentStateName(), "open");
    EXPECT_EQ(m.CurrentClipName(), "door_open");
    Step(m, 1);
    EXPECT_EQ(m.CurrentStateName(), "open");  // a finished clip holds while the bool holds
    m.SetBool("open", false);
    m.Advance(0.125f);
    EXPECT_EQ(m.CurrentStateName(), "idle");
}

TEST_F(AnimatorMachineTest, EventsRefireOnEveryLoop) {
    // An event at time 0 must fire on entering the state as well as on each wrap. The 1.25 s run
    // stops short of the loop starting at 1.5, so three ticks are exact.
    m.AddState("spin", 0.5f, true).AddEvent(0, "Tick");
    m.Play("spin");
    Step(m, 1.25f);  // loops start at 0, 0.5 and 1.0
    EXPECT_EQ(m.delivered, (std::vector<std::string>{"Tick", "Tick", "Tick"}));
}

TEST_F(AnimatorMachineTest, PlayTakesAFullNameAndAFraction) {
    // Half of a 0.5 s clip starts at 0.25 s, right on the "PlayFxTach" event, and the next update
    // ends at 0.375 s. Nothing is heard, so an event exactly at a later starting point counts as
    // passed.
    m.Play("Base Layer.action", 0.5f);
    EXPECT_EQ(m.CurrentStateName(), "action");
    EXPECT_TRUE(m.IsInState("Base Layer.action"));
    m.Advance(0.125f);
    EXPECT_TRUE(log.empty());  // events before the starting point do not fire
    EXPECT_TRUE(m.delivered.empty());
    // The log switches are static and outlast the test, so they are set back below. The checks
    // between are EXPECTs, which let the restoring lines run even after a failure.
    Log::SetEcho(false);
    Log::StartCapture();
    m.Play("Base Layer.nothing");
    EXPECT_TRUE(Log::Contains("could not be found"));
    Log::StopCapture();
    Log::SetEcho(true);
    // A failed Play leaves the current state as it was.
    EXPECT_EQ(m.CurrentStateName(), "action");
}

TEST_F(AnimatorMachineTest, ClipLengthsByClipOrStateName) {
    EXPECT_FLOAT_EQ(m.ClipLength("action"), 0.5f);
    EXPECT_FLOAT_EQ(m.ClipLength("door_open"), 0.25f);
    EXPECT_FLOAT_EQ(m.ClipLength("open"), 0.25f);
    Log::SetEcho(false);
    EXPECT_FLOAT_EQ(m.ClipLength("missing"), 0);
    Log::SetEcho(true);
}

TEST_F(AnimatorMachineTest, BoundReceiversComeFirstAndUnknownOnesAreAConsoleLine) {
    int got = -1;
    m.BindEvent("DoAnimationCallback", [&](int v) { got = v; });
    m.SetTrigger("Action");
    // Four updates reach exactly 0.5 s, so the event on the clip's last instant has fired.
    Step(m, 0.5f);
    EXPECT_EQ(got, 2);
    // The bound function consumed "DoAnimationCallback", so it never reached the by-name fallback.
    EXPECT_EQ(m.delivered, std::vector<std::string>{"PlayFxTach"});
    Log::SetEcho(false);
    Log::StartCapture();
    m.FireEvent("Unhandled");
    EXPECT_TRUE(Log::Contains("AnimationEvent 'Unhandled' has no receiver"));
    Log::StopCapture();
    Log::SetEcho(true);
    m.FireEvent("PlayFxHappy1", 7);  // the test hook reaches receivers at once
    EXPECT_EQ(m.delivered.back(), "PlayFxHappy1:7");
}

TEST_F(AnimatorMachineTest, AnEventThatSwitchesStateStopsTheRestOfThatUpdate) {
    // One update of 0.75 s spans both events. The first switches state from inside its callback,
    // so the one at 0.5 s belongs to a state already left and must be dropped.
    m.AddState("intro", 1.0f).AddEvent(0.25f, [this] { m.Play("open"); }).AddEvent(0.5f, "NeverReached");
    m.Play("intro");
    m.Advance(0.75f);
    EXPECT_EQ(m.CurrentStateName(), "open");
    EXPECT_TRUE(m.delivered.empty());
}

TEST_F(AnimatorMachineTest, UnknownParametersAreConsoleLines) {
    Log::SetEcho(false);
    Log::StartCapture();
    m.SetTrigger("Nope");
    m.SetBool("Action", true);  // a trigger, not a bool
    EXPECT_TRUE(Log::Contains("Parameter 'Nope' does not exist."));
    EXPECT_TRUE(Log::Contains("Parameter 'Action' does not exist."));
    Log::StopCapture();
    Log::SetEcho(true);
    EXPECT_FALSE(m.GetTrigger("Action"));
}

TEST_F(AnimatorMachineTest, ResetGoesBackToTheDefaultStateAndParameters) {
    // The declared default is true, so the final check tells a return to the default from a plain
    // clearing to false.
    m.AddBool("lit", true);
    m.SetBool("lit", false);
    m.SetTrigger("Action");
    m.Advance(0.125f);
    m.ResetMachine();
    EXPECT_EQ(m.CurrentStateName(), "idle");
    EXPECT_FLOAT_EQ(m.NormalizedTime(), 0);
    EXPECT_TRUE(m.GetBool("lit"));
}

TEST_F(AnimatorMachineTest, SpeedScalesTime) {
    m.speed = 2;
    m.SetTrigger("Action");
    // At double speed each update plays 0.25 s of the clip; at normal speed two of them would
    // still be inside "action".
    m.Advance(0.125f);
    m.Advance(0.125f);  // 0.5 s of clip in 0.25 s
    EXPECT_EQ(m.CurrentStateName(), "idle");
}

TEST_F(AnimatorMachineTest, CopiesAreIndependent) {
    m.SetTrigger("Action");
    Machine copy(m);  // copies the definition, starts from the default state
    EXPECT_EQ(copy.CurrentStateName(), "idle");
    copy.SetTrigger("Action");
    // Only the copy is advanced, so the original, with its own trigger still pending, must stay in
    // idle.
    copy.Advance(0.125f);
    EXPECT_EQ(copy.CurrentStateName(), "action");
    EXPECT_EQ(m.CurrentStateName(), "idle");
}

}  // namespace
