#pragma once
// The state machine behind Animator: named states, each playing one clip of
// a set length (looping or not) with timed events, and transitions between
// states driven by triggers, bools and the end of a clip. A scene builder
// defines it:
//
//   animator->AddState("idle", 1.0f, true);
//   animator->AddState("action", 0.5f)
//       .AddEvent(0.25f, "PlayFxTach")               // a named method of the object
//       .AddEvent(0.5f, [this] { OnEndIntro(); })    // or a callable
//       .Then("idle");                               // when the clip ends
//   animator->AddAnyStateTransition("action").Trigger("Action");
//   animator->AddTransition("idle", "open").Bool("open", true);
//
// The first state added is the default one. Switching is immediate (no
// blending). At most one condition-driven transition is taken per update,
// before the clip advances; a clip-end transition is taken when the clip
// reaches its end, and the time left over plays in the next state. A trigger
// stays set until a transition uses it (or ResetTrigger).
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AnimatorEvent {
    float time = 0;
    std::string function;        // a named method, when `call` is empty
    std::function<void()> call;  // called directly
    int intParameter = 0;
    bool hasInt = false;
};

class AnimatorState {
public:
    AnimatorState(std::string name, float length, bool loop)
        : name_(std::move(name)), clip_(name_), length_(length > 0 ? length : 0), loop_(loop) {}

    const std::string& name() const { return name_; }
    const std::string& clipName() const { return clip_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    float speed = 1;
    const std::vector<AnimatorEvent>& events() const { return events_; }

    // The clip's name when it differs from the state's.
    AnimatorState& SetClipName(std::string clip);
    AnimatorState& AddEvent(float time, std::function<void()> call);
    AnimatorState& AddEvent(float time, std::string function);
    AnimatorState& AddEvent(float time, std::string function, int intParameter);
    // Goes to `next` when the clip ends (each loop of a looping clip).
    AnimatorState& Then(std::string next);

private:
    friend class AnimatorStateMachine;
    AnimatorState& Insert(AnimatorEvent e);
    std::string name_, clip_;
    float length_;
    bool loop_;
    std::vector<AnimatorEvent> events_;  // in time order
    std::string then_;
};

class AnimatorTransition {
public:
    AnimatorTransition& Trigger(std::string trigger);
    AnimatorTransition& Bool(std::string parameter, bool value);
    // Waits until the state has played this fraction of its clip (1 = its
    // end); without it the transition is taken as soon as it holds.
    AnimatorTransition& ExitTime(float normalized);

private:
    friend class AnimatorStateMachine;
    struct Condition {
        std::string parameter;
        bool isTrigger;
        bool value;
    };
    class AnimatorStateMachine* owner_ = nullptr;
    std::string from_;  // empty: from any state
    std::string to_;
    std::vector<Condition> conditions_;
    float exitTime_ = -1;
    mutable bool warned_ = false;
};

class AnimatorStateMachine {
public:
    AnimatorStateMachine() = default;
    AnimatorStateMachine(const AnimatorStateMachine& o);
    AnimatorStateMachine& operator=(const AnimatorStateMachine&) = delete;
    virtual ~AnimatorStateMachine() = default;

    // ---- building ----
    // Adding a name that exists returns that state unchanged.
    AnimatorState& AddState(std::string name, float length, bool loop = false);
    // Transitions name their states; an unknown name is a console line and
    // the transition never fires.
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
    AnimatorTransition& AddAnyStateTransition(std::string_view to);
    void AddTrigger(std::string name);
    void AddBool(std::string name, bool defaultValue = false);
    void SetDefaultState(std::string_view name);
    // Receivers of named events, looked up before the object's own named
    // methods. The int form receives the event's int parameter.
    void BindEvent(std::string function, std::function<void()> call);
    void BindEvent(std::string function, std::function<void(int)> call);

    // ---- parameters (an unknown name is a console line) ----
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // ---- playback ----
    // Goes to a state at once, by its name or its full name
    // ("Base Layer.action"), at a fraction of its clip.
    void Play(std::string_view state, float normalizedTime = 0);
    const std::string& CurrentStateName() const;
    // The clip of the current state on layer 0 (the only layer); empty when
    // there are no states.
    const std::string& CurrentClipName(int layer = 0) const;
    bool IsInState(std::string_view state) const;
    // Loops played plus the fraction of the current one.
    float NormalizedTime() const;
    // Length of a clip by clip name (or state name); 0 and a console line
    // when there is none.
    float ClipLength(std::string_view clip) const;
    const std::deque<AnimatorState>& states() const { return states_; }

    float speed = 1;

    // Back to the default state at its start, parameters to their defaults.
    void ResetMachine();
    // One update of `dt` seconds (scaled by speed).
    void Advance(float dt);
    // Calls the receiver of a named event at once, as if a clip reached it.
    void FireEvent(std::string_view function, int intParameter = 0);

protected:
    // Stops the update in progress (an event's receiver disabled the animator).
    void Interrupt() { ++serial_; }
    // Delivers a named event that no bound receiver took; returns whether
    // anything received it. The Animator sends it to its object's methods.
    virtual bool DeliverNamed(const std::string& function, const AnimatorEvent& e) { return false; }

private:
    friend class AnimatorTransition;
    struct Param {
        std::string name;
        bool isTrigger;
        bool value;
        bool defaultValue;
    };
    struct Binding {
        std::string function;
        std::function<void()> call;
        std::function<void(int)> callInt;
    };
    int FindState(std::string_view name) const;
    Param* FindParam(std::string_view name);
    const Param* FindParam(std::string_view name) const;
    Param& DeclareParam(const std::string& name, bool isTrigger);
    bool Holds(const AnimatorTransition& t) const;
    void Take(const AnimatorTransition& t);
    void Enter(int state, float time);
    // Fires the events of the current state in (from, to]; false when an
    // event changed the state (or reset the machine).
    bool FireEvents(float from, float to);
    void Dispatch(const AnimatorState& s, const AnimatorEvent& e);
    // The clip-end transition of the current state that is due, and where
    // (seconds into the loop) it is taken.
    bool ExitTransition(std::string& to, const AnimatorTransition*& via, float& at) const;
    int Resolve(const AnimatorTransition& t, const std::string& name) const;

    std::deque<AnimatorState> states_;
    std::deque<AnimatorTransition> transitions_;
    std::vector<Param> params_;
    std::vector<Binding> bindings_;
    int default_ = 0;
    int current_ = -1;
    float time_ = 0;   // seconds into the current loop
    int loops_ = 0;    // loops completed in the current state
    float firedTo_ = -1;
    uint64_t serial_ = 0;  // changes whenever the state is switched
};

}  // namespace eng
