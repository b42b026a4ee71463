/*
 * Plays named states, each a timed clip with events, joined by transitions on parameters and exit
 * times. Builder calls fill the states, transitions, parameters and bindings; Advance then takes
 * at most one condition-driven transition and spends the frame's time, firing events and moving on
 * at exit points and clip ends. Transitions keep state names that are looked up when taken, so a
 * target may be added later. Event receivers can call back into the machine, so Enter changes
 * serial_ and FireEvents compares it after each call to notice that playback has moved.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {
// Play and IsInState strip this, so "Base Layer.Idle" and "Idle" name the same state.
constexpr std::string_view kLayerPrefix = "Base Layer.";
// Updates that cross more clip ends than this (a tiny looping clip in a long
// frame) stop there.
constexpr int kMaxSwitchesPerUpdate = 64;
}  // namespace

// ---------------------------------------------------------------------------
// Building

AnimatorState& AnimatorState::SetClipName(std::string clip) {
    clip_ = std::move(clip);
    return *this;
}

AnimatorState& AnimatorState::Insert(AnimatorEvent e) {
    e.time = std::max(0.0f, e.time);
    // upper_bound places an event after those with an equal time, so they fire in the order they
    // were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimatorEvent& ev) { return t < ev.time; });
    events_.insert(at, std::move(e));
    return *this;
}

AnimatorState& AnimatorState::AddEvent(float time, std::function<void()> call) {
    AnimatorEvent e;
    e.time = time;
    e.call = std::move(call);
    return Insert(std::move(e));
}

AnimatorState& AnimatorState::AddEvent(float time, std::string function) {
    AnimatorEvent e;
    e.time = time;
    e.function = std::move(function);
    return Insert(std::move(e));
}

AnimatorState& AnimatorState::AddEvent(float time, std::string function, int intParameter) {
    AnimatorEvent e;
    e.time = time;
    e.function = std::move(function);
    e.intParameter = intParameter;
    // Lets DeliverNamed tell an event given the parameter 0 from one given no parameter.
    e.hasInt = true;
    return Insert(std::move(e));
}

AnimatorState& AnimatorState::Then(std::string next) {
    then_ = std::move(next);
    return *this;
}

AnimatorTransition& AnimatorTransition::Trigger(std::string trigger) {
    // Declaring the parameter here means that SetTrigger finds it without a separate AddTrigger.
    owner_->DeclareParam(trigger, true);
    conditions_.push_back({std::move(trigger), true, true});
    return *this;
}

AnimatorTransition& AnimatorTransition::Bool(std::string parameter, bool value) {
    owner_->DeclareParam(parameter, false);
    conditions_.push_back({std::move(parameter), false, value});
    return *this;
}

AnimatorTransition& AnimatorTransition::ExitTime(float normalized) {
    // A negative exitTime_ marks a transition driven by conditions alone, so the value is held at
    // 0 or above.
    exitTime_ = std::max(0.0f, normalized);
    return *this;
}

AnimatorStateMachine::AnimatorStateMachine(const AnimatorStateMachine& o)
    : speed(o.speed), states_(o.states_), transitions_(o.transitions_), params_(o.params_), bindings_(o.bindings_),
      default_(o.default_) {
    // The copied transitions still point at the source machine, and later Trigger or Bool calls
    // would declare parameters there.
    for (auto& t : transitions_) t.owner_ = this;
    // The copy starts afresh from its default state; the source's playback position is not carried
    // over.
    ResetMachine();
}

AnimatorState& AnimatorStateMachine::AddState(std::string name, float length, bool loop) {
    // A repeated name gives back the existing state, and the new length and loop flag are ignored.
    if (int i = FindState(name); i >= 0) return states_[static_cast<std::size_t>(i)];
    states_.emplace_back(std::move(name), length, loop);
    // Adding a state to a machine that has no current one starts it, so it can be queried before
    // the first Advance.
    if (current_ < 0) Enter(default_, 0);
    return states_.back();
}

AnimatorTransition& AnimatorStateMachine::AddTransition(std::string_view from, std::string_view to) {
    // Order of adding matters: when several transitions could be taken, the search stops at the
    // first.
    AnimatorTransition& t = transitions_.emplace_back();
    t.owner_ = this;
    t.from_ = std::string(from);
    t.to_ = std::string(to);
    return t;
}

// An empty source name is what marks a transition from any state.
AnimatorTransition& AnimatorStateMachine::AddAnyStateTransition(std::string_view to) { return AddTransition({}, to); }

AnimatorStateMachine::Param& AnimatorStateMachine::DeclareParam(const std::string& name, bool isTrigger) {
    // A parameter keeps the kind it was first declared with, whatever is asked for here.
    if (Param* p = FindParam(name)) return *p;
    params_.push_back({name, isTrigger, false, false});
    return params_.back();
}

void AnimatorStateMachine::AddTrigger(std::string name) { DeclareParam(name, true); }

void AnimatorStateMachine::AddBool(std::string name, bool defaultValue) {
    Param& p = DeclareParam(name, false);
    // Setting the current value as well makes the default count at once, without a reset.
    p.value = p.defaultValue = defaultValue;
}

void AnimatorStateMachine::SetDefaultState(std::string_view name) {
    const int i = FindState(name);
    if (i < 0) {
        Log::Warning("Animator: no state named " + std::string(name));
        return;
    }
    // Only a machine still at the very start of the old default moves to the new one; one that has
    // played on keeps its state until it is reset.
    const bool atDefault = current_ == default_ && time_ == 0 && loops_ == 0;
    default_ = i;
    if (atDefault) Enter(default_, 0);
}

void AnimatorStateMachine::BindEvent(std::string function, std::function<void()> call) {
    bindings_.push_back({std::move(function), std::move(call), nullptr});
}

void AnimatorStateMachine::BindEvent(std::string function, std::function<void(int)> call) {
    bindings_.push_back({std::move(function), nullptr, std::move(call)});
}

// ---------------------------------------------------------------------------
// Look-ups and parameters

int AnimatorStateMachine::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name() == name) return static_cast<int>(i);
    return -1;
}

AnimatorStateMachine::Param* AnimatorStateMachine::FindParam(std::string_view name) {
    for (auto& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

const AnimatorStateMachine::Param* AnimatorStateMachine::FindParam(std::string_view name) const {
    return const_cast<AnimatorStateMachine*>(this)->FindParam(name);
}

namespace {
void NoParameter(std::string_view name) { Log::Warning("Parameter '" + std::string(name) + "' does not exist."); }
}  // namespace

void AnimatorStateMachine::SetTrigger(std::string_view name) {
    Param* p = FindParam(name);
    // A parameter of the other kind is reported as missing, so a bool cannot be set as a trigger.
    if (!p || !p->isTrigger) return NoParameter(name);
    // Stays set until a transition consumes it, ResetTrigger clears it or the machine is reset.
    p->value = true;
}

void AnimatorStateMachine::ResetTrigger(std::string_view name) {
    Param* p = FindParam(name);
    if (!p || !p->isTrigger) return NoParameter(name);
    p->value = false;
}

bool AnimatorStateMachine::GetTrigger(std::string_view name) const {
    const Param* p = FindParam(name);
    return p && p->isTrigger && p->value;
}

void AnimatorStateMachine::SetBool(std::string_view name, bool value) {
    Param* p = FindParam(name);
    if (!p || p->isTrigger) return NoParameter(name);
    p->value = value;
}

bool AnimatorStateMachine::GetBool(std::string_view name) const {
    const Param* p = FindParam(name);
    if (!p || p->isTrigger) {
        NoParameter(name);
        return false;
    }
    return p->value;
}

// ---------------------------------------------------------------------------
// Playback state

void AnimatorStateMachine::Enter(int state, float time) {
    current_ = state;
    time_ = time;
    loops_ = 0;
    // Starting partway skips the events up to that time. Starting at 0 uses -1, so an event at 0
    // still fires.
    firedTo_ = time > 0 ? time : -1;
    // Changes even when the same state is entered again, which is how a restart from inside an
    // event is noticed.
    ++serial_;
}

void AnimatorStateMachine::ResetMachine() {
    for (auto& p : params_) p.value = p.defaultValue;
    // serial_ changes in both branches, so a reset made by an event receiver also stops the
    // running update.
    if (!states_.empty()) Enter(std::min(default_, static_cast<int>(states_.size()) - 1), 0);
    else ++serial_;
}

void AnimatorStateMachine::Play(std::string_view state, float normalizedTime) {
    std::string_view name = state;
    if (name.substr(0, kLayerPrefix.size()) == kLayerPrefix) name.remove_prefix(kLayerPrefix.size());
    const int i = FindState(name);
    if (i < 0) {
        Log::Warning("Animator.Play: state could not be found: " + std::string(state));
        return;
    }
    const float len = states_[static_cast<std::size_t>(i)].length();
    const float n = std::max(0.0f, normalizedTime);
    // The start is held within one pass of the clip: for a length of 2 s, 0.5 starts at 1 s and
    // 1.7 at 2 s.
    Enter(i, std::min(n, 1.0f) * len);
}

const std::string& AnimatorStateMachine::CurrentStateName() const {
    // The return type is a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name() : none;
}

const std::string& AnimatorStateMachine::CurrentClipName(int) const {
    static const std::string none;
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].clipName() : none;
}

bool AnimatorStateMachine::IsInState(std::string_view state) const {
    if (state.substr(0, kLayerPrefix.size()) == kLayerPrefix) state.remove_prefix(kLayerPrefix.size());
    return current_ >= 0 && CurrentStateName() == state;
}

float AnimatorStateMachine::NormalizedTime() const {
    if (current_ < 0) return 0;
    const float len = states_[static_cast<std::size_t>(current_)].length();
    // Three finished loops and 0.5 s into a 2 s clip give 3.25. A state that does not loop also
    // grows past 1, since its time runs on after the end.
    return len > 0 ? static_cast<float>(loops_) + time_ / len : 1.0f;
}

float AnimatorStateMachine::ClipLength(std::string_view clip) const {
    // A clip name wins over a state name, even if the matching state comes earlier in the list.
    for (const auto& s : states_)
        if (s.clipName() == clip) return s.length();
    for (const auto& s : states_)
        if (s.name() == clip) return s.length();
    Log::Warning("Animator: no clip named " + std::string(clip));
    return 0;
}

// ---------------------------------------------------------------------------
// Transitions

int AnimatorStateMachine::Resolve(const AnimatorTransition& t, const std::string& name) const {
    const int i = FindState(name);
    if (i < 0 && !t.warned_) {
        // A transition warns once only, as it may be tried again every frame.
        t.warned_ = true;
        Log::Warning("Animator: a transition names no state " + name);
    }
    return i;
}

bool AnimatorStateMachine::Holds(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions_) {
        const Param* p = FindParam(c.parameter);
        // All conditions must match. A transition with none always holds, and an unknown parameter
        // never does.
        if (!p || p->value != c.value) return false;
    }
    return true;
}

void AnimatorStateMachine::Take(const AnimatorTransition& t) {
    // Triggers are cleared before the target is looked up, so they are used up even when it names
    // no state.
    for (const auto& c : t.conditions_)
        if (c.isTrigger)
            if (Param* p = FindParam(c.parameter)) p->value = false;
    const int to = Resolve(t, t.to_);
    if (to >= 0) Enter(to, 0);
}

// Finds where the current state would be left without changing anything. The first listed
// transition that fits wins, not the one with the nearest point, and the state's own follow-on
// counts only when none fits.
bool AnimatorStateMachine::ExitTransition(std::string& to, const AnimatorTransition*& via, float& at) const {
    const AnimatorState& s = states_[static_cast<std::size_t>(current_)];
    const float len = s.length();
    for (const auto& t : transitions_) {
        if (t.exitTime_ < 0 || t.from_ != s.name() || !Holds(t)) continue;
        // An exit time of 0.75 on a 2 s clip gives 1.5 s; values above 1 mean the end of the clip.
        float point = std::min(t.exitTime_, 1.0f) * len;
        if (!s.loop() && time_ >= point) point = time_;  // already past it: now
        if (time_ > point) continue;                     // passed in this loop: the next one
        to = t.to_;
        via = &t;
        at = point;
        return true;
    }
    // A state that does not loop and has already run past its end stays where it is.
    if (!s.then_.empty() && (s.loop() || time_ <= len)) {
        to = s.then_;
        via = nullptr;
        at = std::max(time_, len);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// The update

void AnimatorStateMachine::Dispatch(const AnimatorState& s, const AnimatorEvent& e) {
    // An event's own callable comes first, then the first binding with its name, and DeliverNamed
    // last. Later bindings of the same name are not reached.
    if (e.call) {
        e.call();
        return;
    }
    for (const auto& b : bindings_)
        if (b.function == e.function) {
            if (b.callInt) b.callInt(e.intParameter);
            else if (b.call) b.call();
            return;
        }
    if (!DeliverNamed(e.function, e))
        Log::Warning("'" + s.clipName() + "' AnimationEvent '" + e.function + "' has no receiver");
}

bool AnimatorStateMachine::FireEvents(float from, float to) {
    const uint64_t serial = serial_;
    const AnimatorState& s = states_[static_cast<std::size_t>(current_)];
    // Index loop over a state that no receiver can change (states are only
    // added by builders), stopping if the machine switched state.
    for (std::size_t i = 0; i < s.events_.size(); ++i) {
        const AnimatorEvent& e = s.events_[i];
        // Open at from and closed at to, so consecutive ranges neither repeat nor miss an event.
        if (e.time <= from || e.time > to) continue;
        Dispatch(s, e);
        // False makes Advance return, dropping the rest of this frame's time, because its local
        // values describe the state that was left.
        if (serial_ != serial) return false;
    }
    firedTo_ = std::max(firedTo_, to);
    return true;
}

void AnimatorStateMachine::Advance(float dt) {
    // The code below indexes states_ with current_, so a machine without states stops here.
    if (states_.empty()) return;
    if (current_ < 0) Enter(default_, 0);

    // One condition-driven transition: from any state first, then from this one.
    for (int pass = 0; pass < 2; ++pass) {
        const AnimatorTransition* taken = nullptr;
        for (const auto& t : transitions_) {
            // Exit-time transitions are left to the loop below. The second test picks those from
            // any state in pass 0 and those with a named source in pass 1.
            if (t.exitTime_ >= 0 || (pass == 0) != t.from_.empty()) continue;
            if (pass == 1 && t.from_ != CurrentStateName()) continue;
            if (!Holds(t)) continue;
            // A transition from any state into the state playing now restarts
            // it only when a trigger asks (a bool alone would restart it
            // every frame).
            const bool hasTrigger = std::any_of(t.conditions_.begin(), t.conditions_.end(),
                                                [](const auto& c) { return c.isTrigger; });
            if (t.from_.empty() && t.to_ == CurrentStateName() && !hasTrigger) continue;
            taken = &t;
            break;
        }
        if (taken) {
            Take(*taken);
            break;
        }
    }

    // Read after the transition above, so a state just entered plays at its own speed. It is
    // computed once: states entered later in this call use up the remaining time at this rate.
    float remaining = std::max(0.0f, dt) * speed * states_[static_cast<std::size_t>(current_)].speed;
    for (int guard = 0; guard < kMaxSwitchesPerUpdate; ++guard) {
        const AnimatorState& s = states_[static_cast<std::size_t>(current_)];
        const float len = s.length();
        const float end = time_ + remaining;
        std::string to;
        const AnimatorTransition* via = nullptr;
        float at = 0;
        if (ExitTransition(to, via, at) && end >= at) {
            // Events up to the exit point fire before the state is left. The limit is len because
            // at can lie beyond it when the clip has already ended.
            if (!FireEvents(firedTo_, std::min(at, len))) return;
            // With a 1 s clip at 0.9 and 0.3 s to spend, end is 1.2 and about 0.2 s goes on to the
            // next state.
            remaining = end - at;
            if (via) {
                Take(*via);
            } else {
                const int next = FindState(to);
                if (next < 0) {
                    Log::Warning("Animator: state " + s.name() + " goes on to no state " + to);
                    time_ = end;
                    return;
                }
                Enter(next, 0);
            }
            continue;
        }
        if (s.loop() && len > 0 && end >= len) {
            if (!FireEvents(firedTo_, len)) return;
            // Each pass takes off one loop. For a 0.5 s clip with end at 1.2, 0.7 remains, then
            // 0.2, with two loops counted.
            remaining = end - len;
            time_ = 0;
            ++loops_;
            firedTo_ = -1;  // the next loop fires its events again, from time 0
            continue;
        }
        if (!FireEvents(firedTo_, std::min(end, len))) return;
        // Time is not held at len, so NormalizedTime goes on rising after the end, while the
        // capped range fires no event twice.
        time_ = end;
        return;
    }
}

// Sends an event by name at once through the same route as a timed one, leaving the playhead and
// the record of fired events alone.
void AnimatorStateMachine::FireEvent(std::string_view function, int intParameter) {
    AnimatorEvent e;
    e.function = std::string(function);
    e.intParameter = intParameter;
    e.hasInt = true;
    // Dispatch needs a state for the clip name in its warning, so a blank one stands in when
    // nothing is playing.
    static const AnimatorState kNone("", 0, false);
    Dispatch(current_ >= 0 ? states_[static_cast<std::size_t>(current_)] : kNone, e);
}

}  // namespace eng
