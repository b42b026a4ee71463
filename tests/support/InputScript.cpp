/*
 * Plays scripted pointer, key and wheel input into the engine's InputFeed, one queued frame at a
 * time. The building methods only append frames of actions, and Play, registered as a frame
 * source, runs the front one whenever the feed asks. Points are functions evaluated at play time,
 * so a camera or object that moved after the script was written is still hit. Down and Move record
 * each finger's last point and state, which Up, Cancel and Clear rely on.
 */
#include "InputScript.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerView.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "support/WindowPixels.h"

namespace eng::test {

using eng::InputFeed::AddFrameSource;
using eng::Vector2;
namespace feed = eng::InputFeed;

namespace {
// One sink for all scripts, built on first use.
InputScript::Trace& TraceSink() {
    static InputScript::Trace sink;
    return sink;
}
// Down and Move pass each point through here once, so the feed, the trace and the remembered
// position agree.
Vector2 Played(Vector2 p) { return WindowPixels::On() ? WindowPixels::Centre(p) : p; }
void Traced(const char* what, int finger, Vector2 p) {
    if (TraceSink()) TraceSink()(what, finger, p);
}
}  // namespace

// An empty function turns tracing off, as Traced tests for one before calling.
void InputScript::SetTrace(Trace trace) { TraceSink() = std::move(trace); }

InputScript::InputScript(bool useMouse) : useMouse_(useMouse) {
    // The source holds `this`, so the script must stay where it was built until the destructor
    // removes it.
    source_ = AddFrameSource([this] { Play(); });
}

InputScript::~InputScript() { feed::RemoveFrameSource(source_); }

Vector2 InputScript::ToScreen(Vector2 world) { return Vector2(eng::PointerView::WorldToScreen(eng::Vector3(world))); }

// The front frame is moved out and popped before its actions run, so an action may change the
// queue. An empty frame still uses up a turn, which is how Wait passes time.
void InputScript::Play() {
    if (frames_.empty()) return;
    auto actions = std::move(frames_.front());
    frames_.pop_front();
    for (auto& a : actions) a();
}

// Each call opens another frame. To put several actions in the same one, keep the reference, as
// ReleaseAt and Pinch do.
std::vector<InputScript::Action>& InputScript::NewFrame() {
    frames_.emplace_back();
    return frames_.back();
}

void InputScript::Down(std::vector<Action>& frame, int finger, PointFn at) {
    frame.push_back([this, finger, at = std::move(at)] {
        Vector2 p = Played(at());
        // In mouse mode only finger 0 becomes the mouse. Other fingers remain touches.
        if (useMouse_ && finger == 0)
            feed::MouseDown(p);
        else
            feed::TouchDown(finger, p);
        Traced("down", finger, p);
        last_[finger] = p;
        down_[finger] = true;
    });
}

void InputScript::Move(std::vector<Action>& frame, int finger, PointFn at) {
    frame.push_back([this, finger, at = std::move(at)] {
        Vector2 p = Played(at());
        if (useMouse_ && finger == 0)
            feed::MouseMove(p);
        else
            feed::TouchMove(finger, p);
        Traced("move", finger, p);
        last_[finger] = p;
    });
}

// Takes no point: the finger lifts where it was last pressed or moved.
void InputScript::Up(std::vector<Action>& frame, int finger) {
    frame.push_back([this, finger] {
        Vector2 p = last_[finger];
        if (useMouse_ && finger == 0)
            feed::MouseUp(p);
        else
            feed::TouchUp(finger, p);
        Traced("up", finger, p);
        down_[finger] = false;
    });
}

namespace {
// Converts when the frame plays, with the view of that moment. Screen below returns its point
// unchanged.
InputScript::PointFn World(Vector2 w) {
    return [w] { return InputScript::ToScreen(w); };
}
InputScript::PointFn Screen(Vector2 s) {
    return [s] { return s; };
}
}  // namespace

InputScript& InputScript::Press(Vector2 world, int finger) {
    Down(NewFrame(), finger, World(world));
    return *this;
}

InputScript& InputScript::MoveTo(Vector2 world, int finger) {
    Move(NewFrame(), finger, World(world));
    return *this;
}

InputScript& InputScript::Release(int finger) {
    Up(NewFrame(), finger);
    return *this;
}

// The move and the release share a frame, so no frame passes with the finger resting at the end
// point.
InputScript& InputScript::ReleaseAt(Vector2 world, int finger) {
    auto& f = NewFrame();
    Move(f, finger, World(world));
    Up(f, finger);
    return *this;
}

InputScript& InputScript::Cancel(int finger) {
    NewFrame().push_back([this, finger] {
        // A mouse has no cancel call here, so in mouse mode finger 0 ends with an ordinary button
        // release.
        if (useMouse_ && finger == 0)
            feed::MouseUp(last_[finger]);
        else
            feed::TouchCancel(finger);
        Traced("cancel", finger, last_[finger]);
        down_[finger] = false;
    });
    return *this;
}

InputScript& InputScript::PressScreen(Vector2 screen, int finger) {
    Down(NewFrame(), finger, Screen(screen));
    return *this;
}

InputScript& InputScript::MoveToScreen(Vector2 screen, int finger) {
    Move(NewFrame(), finger, Screen(screen));
    return *this;
}

InputScript& InputScript::Tap(Vector2 world, int finger) {
    Press(world, finger);
    return Release(finger);
}

InputScript& InputScript::Drag(Vector2 from, Vector2 to, int frames, int finger) {
    return DragPath({from, to}, frames, finger);
}

// The press takes a frame, each leg framesPerLeg frames and the release one more: three points at
// 2 frames per leg make 1 + 4 + 1 = 6. An empty path adds nothing, and a single point is a tap.
InputScript& InputScript::DragPath(const std::vector<Vector2>& path, int framesPerLeg, int finger) {
    if (path.empty()) return *this;
    // A count of 0 would skip the moves and release at the start.
    framesPerLeg = std::max(1, framesPerLeg);
    Press(path.front(), finger);
    for (size_t leg = 1; leg < path.size(); ++leg)
        for (int i = 1; i <= framesPerLeg; ++i)
            MoveTo(Vector2::LerpUnclamped(path[leg - 1], path[leg], float(i) / float(framesPerLeg)), finger);
    return Release(finger);
}

// With 3 frames the press is followed by three empty ones and the release comes on the fifth. With
// 0 it is a tap.
InputScript& InputScript::Hold(Vector2 world, int frames, int finger) {
    Press(world, finger);
    Wait(frames);
    return Release(finger);
}

// Finds a world point that a collider of the object really covers. Each collider in the world is
// tried in turn, its box centre first, and the object's own position is the last resort.
Vector2 InputScript::PointOn(const eng::GameObject& object) {
    for (eng::Collider2D* c : object.GetComponents<eng::Collider2D>()) {
        if (!c->IsInWorld()) continue;
        eng::Bounds b = c->bounds();
        Vector2 center(b.center);
        if (c->OverlapPoint(center)) return center;
        // A shape that does not hold its box's centre (a ring, an L): try a
        // finer and finer grid over the box.
        Vector2 lo(b.min()), size(b.size());
        // Samples cell centres, so n = 2 tries 0.25 and 0.75 of the box on each axis. Doubling up
        // to 32 finds wide shapes cheaply and costs at most 1364 tests per collider. A part
        // thinner than the last grid can be missed.
        for (int n = 2; n <= 32; n *= 2)
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    Vector2 p = lo + Vector2(size.x * (float(i) + 0.5f) / float(n), size.y * (float(j) + 0.5f) / float(n));
                    if (c->OverlapPoint(p)) return p;
                }
    }
    return Vector2(object.transform()->position());
}

namespace {
// A point on the object when the frame plays; a vanished object fails the test.
Vector2 ScreenPointOn(const InputScript::ObjectFn& object, const InputScript::PressCheck& check) {
    const eng::GameObject* o = object();
    if (!o) {
        // Marks the test as failed without stopping it: the script plays on with a default point.
        ADD_FAILURE() << "scripted input: the object to press is gone";
        return {};
    }
    const Vector2 at = InputScript::ToScreen(InputScript::PointOn(*o));
    if (check) check(at, *o);
    return at;
}

// Keeps an eng::Ref instead of the plain reference, because the object may be destroyed before its
// frame plays.
InputScript::ObjectFn Held(const eng::GameObject& object) {
    eng::Ref<eng::GameObject> ref(object);
    return [ref] { return static_cast<const eng::GameObject*>(ref.get()); };
}

// The name is looked up at play time, so the object may be created after the script is written.
InputScript::ObjectFn Named(std::string name) {
    return [name] {
        const eng::GameObject* o = eng::GameObject::Find(name);
        if (!o) ADD_FAILURE() << "scripted input: no active object named \"" << name << "\"";
        return o;
    };
}
}  // namespace

InputScript& InputScript::PressOn(ObjectFn object, int finger) {
    Down(NewFrame(), finger, [this, object = std::move(object)] { return ScreenPointOn(object, pressCheck_); });
    return *this;
}

// Start and target are blended in screen space. The start is fixed at the press, while the target
// is converted again for each move and so follows a moving camera.
InputScript& InputScript::DragFrom(ObjectFn object, Vector2 to, int frames, int finger) {
    frames = std::max(1, frames);
    // Shared between the press and the later moves, which run long after this call has returned.
    auto start = std::make_shared<Vector2>();
    auto carried = std::make_shared<std::string>();
    Down(NewFrame(), finger, [this, object = std::move(object), start, carried] {
        // The name is copied at the press, as the object may be gone by the time of the drop.
        if (const eng::GameObject* o = object()) *carried = o->name;
        return *start = ScreenPointOn(object, pressCheck_);
    });
    for (int i = 1; i <= frames; ++i) {
        float t = float(i) / float(frames);
        Move(NewFrame(), finger, [this, start, carried, to, t, last = i == frames] {
            // Runs just before the final move is fed, one frame ahead of the release, and is
            // skipped if the press found no object.
            if (last && dropCheck_ && !carried->empty()) dropCheck_(ToScreen(to), *carried);
            return Vector2::LerpUnclamped(*start, ToScreen(to), t);
        });
    }
    return Release(finger);
}

InputScript& InputScript::PressObject(const eng::GameObject& object, int finger) { return PressOn(Held(object), finger); }
InputScript& InputScript::TapObject(const eng::GameObject& object, int finger) {
    PressOn(Held(object), finger);
    return Release(finger);
}
InputScript& InputScript::DragObject(const eng::GameObject& object, Vector2 to, int frames, int finger) {
    return DragFrom(Held(object), to, frames, finger);
}
InputScript& InputScript::PressObject(std::string name, int finger) { return PressOn(Named(std::move(name)), finger); }
InputScript& InputScript::TapObject(std::string name, int finger) {
    PressOn(Named(std::move(name)), finger);
    return Release(finger);
}
InputScript& InputScript::DragObject(std::string name, Vector2 to, int frames, int finger) {
    return DragFrom(Named(std::move(name)), to, frames, finger);
}

InputScript& InputScript::Pinch(Vector2 center, float fromDistance, float toDistance, int frames) {
    frames = std::max(1, frames);
    // Each finger sits half the distance from the centre: a distance of 4 puts them 2 to the left
    // and 2 to the right.
    auto at = [center](float d, int side) { return World(center + Vector2(side * d * 0.5f, 0)); };
    auto& first = NewFrame();
    Down(first, 0, at(fromDistance, -1));
    Down(first, 1, at(fromDistance, 1));
    for (int i = 1; i <= frames; ++i) {
        float d = eng::Mathf::LerpUnclamped(fromDistance, toDistance, float(i) / float(frames));
        auto& f = NewFrame();
        Move(f, 0, at(d, -1));
        Move(f, 1, at(d, 1));
    }
    auto& last = NewFrame();
    Up(last, 0);
    Up(last, 1);
    return *this;
}

// The fingers stay opposite each other: at radius 2 and 90 degrees they are 2 above and 2 below
// the centre. Blending the angle rather than the points keeps them on the circle, and angles are
// not wrapped, so 350 to 370 turns 20 degrees.
InputScript& InputScript::Twist(Vector2 center, float radius, float fromDegrees, float toDegrees, int frames) {
    frames = std::max(1, frames);
    auto at = [center, radius](float deg, int side) {
        float a = deg * eng::Mathf::Deg2Rad;
        return World(center + Vector2(std::cos(a), std::sin(a)) * (radius * float(side)));
    };
    auto& first = NewFrame();
    Down(first, 0, at(fromDegrees, 1));
    Down(first, 1, at(fromDegrees, -1));
    for (int i = 1; i <= frames; ++i) {
        float deg = eng::Mathf::LerpUnclamped(fromDegrees, toDegrees, float(i) / float(frames));
        auto& f = NewFrame();
        Move(f, 0, at(deg, 1));
        Move(f, 1, at(deg, -1));
    }
    auto& last = NewFrame();
    Up(last, 0);
    Up(last, 1);
    return *this;
}

// Down and up fall in separate frames, so the key is held for one frame in between.
InputScript& InputScript::Key(eng::KeyCode key) {
    NewFrame().push_back([key] { feed::KeyDown(key); });
    NewFrame().push_back([key] { feed::KeyUp(key); });
    return *this;
}

InputScript& InputScript::Wheel(Vector2 delta) {
    NewFrame().push_back([delta] { feed::Wheel(delta); });
    return *this;
}

InputScript& InputScript::Wait(int frames) {
    for (int i = 0; i < frames; ++i) NewFrame();
    return *this;
}

// Drops everything queued, then lifts the fingers still down. down_ changes only as actions play,
// so a press dropped from the queue gets no release.
void InputScript::Clear() {
    frames_.clear();
    auto& f = NewFrame();
    for (auto& [finger, isDown] : down_)
        if (isDown) Up(f, finger);
}

}  // namespace eng::test
