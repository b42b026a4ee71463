/*
 * Turns queued touch, mouse, wheel and key events into the state that Input's getters read. The
 * InputFeed calls append to State::queue; BeginFrame runs the frame sources, clears last frame's
 * edges and passes the events to Apply in order. The first event Apply refuses stops the pass, and
 * it waits for the next frame with everything behind it, which keeps the arrival order across
 * devices. Touches and the mouse also compete for one primary pointer, which stays with its source
 * until that source is released.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputFrame.h"

namespace eng {
namespace {

enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseDown, MouseMove, MouseUp, Wheel, KeyDown, KeyUp };

// For Wheel, pos carries the scroll delta; for keys and TouchCancel it carries nothing.
struct RawEvent {
    Kind kind;
    int id = 0;  // finger id or key
    Vector2 pos;
};

constexpr int kMouse = -1;
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct TouchSlot {
    Touch touch;
    Vector2 previous;  // position at the end of the previous frame
};

struct State {
    // Events not applied yet, oldest first. A vector whose applied front is
    // cut off each frame: it keeps its capacity, where a deque allocates a
    // new block every few dozen events.
    std::vector<RawEvent> queue;
    // An ended touch stays listed for the frame it ended in and is erased by the next BeginFrame.
    std::vector<TouchSlot> touches;
    bool touchSupported = true;

    // Primary pointer.
    bool primaryHeld = false, primaryDown = false, primaryUp = false;
    // Keeps its value after the release, so it names the owner of a press only while primaryHeld
    // is set.
    int primarySource = kMouse;
    Vector2 pointer, pointerPrevious;

    bool mousePresent = false, mouseHeld = false, mouseDownNow = false, mouseUpNow = false;
    Vector2 mouse;
    Vector2 wheel;

    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};

    std::vector<std::pair<int, std::function<void()>>> sources;
    int nextSource = 0;
};

State& S() {
    static State s;
    return s;
}

void Queue(RawEvent e) {
    detail::EnsureInputHooked();
    S().queue.push_back(e);
}

// The pointer goes stale as soon as touches grows or is erased from.
TouchSlot* FindTouch(int fingerId) {
    for (auto& t : S().touches)
        if (t.touch.fingerId == fingerId) return &t;
    return nullptr;
}

bool Ending(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

void PrimaryPress(int source, Vector2 pos) {
    auto& s = S();
    s.primaryHeld = true;
    s.primaryDown = true;
    s.primarySource = source;
    s.pointer = pos;
}

void PrimaryRelease(Vector2 pos) {
    auto& s = S();
    s.primaryHeld = false;
    s.primaryUp = true;
    s.pointer = pos;
}

// Would taking a new primary press now put a press and a release of the
// primary pointer into one frame?
bool PrimaryBusy() { return S().primaryUp && !S().primaryHeld; }

// Applies one event; false when it belongs to a later frame.
bool Apply(const RawEvent& e) {
    auto& s = S();
    // A refused event comes back next frame and is applied from the top, so a case must return
    // false before it changes anything that a second run would get wrong.
    switch (e.kind) {
    case Kind::TouchDown: {
        if (TouchSlot* t = FindTouch(e.id)) {
            if (Ending(t->touch)) return false;  // the same finger again: next frame
            t->touch.position = e.pos;           // a repeated down is a move
            return true;
        }
        // Dropped, not refused: a refusal would block the queue, including the releases that free
        // a slot. Later moves and the release of this finger find no slot and are dropped too.
        if (static_cast<int>(s.touches.size()) >= Input::kMaxTouches) {
            Log::Warning("Input: more than ten touches, finger " + std::to_string(e.id) + " ignored");
            return true;
        }
        // What counts is a free primary pointer, not the number of fingers. With fingers 1 and 2
        // down and 1 lifted, a new finger 3 becomes primary while 2 stays secondary; if 1 was
        // lifted in this same frame, 3 waits for the next.
        bool becomesPrimary = !s.primaryHeld;
        if (becomesPrimary && PrimaryBusy()) return false;
        TouchSlot slot;
        slot.touch.fingerId = e.id;
        slot.touch.position = e.pos;
        slot.touch.phase = TouchPhase::Began;
        slot.previous = e.pos;
        s.touches.push_back(slot);
        if (becomesPrimary) PrimaryPress(e.id, e.pos);
        return true;
    }
    case Kind::TouchMove: {
        TouchSlot* t = FindTouch(e.id);
        if (!t) return true;                     // unknown finger: dropped
        if (Ending(t->touch)) return true;       // a move after the end: dropped
        t->touch.position = e.pos;
        if (s.primaryHeld && s.primarySource == e.id) s.pointer = e.pos;
        return true;
    }
    case Kind::TouchUp:
    case Kind::TouchCancel: {
        TouchSlot* t = FindTouch(e.id);
        if (!t || Ending(t->touch)) return true;
        if (t->touch.phase == TouchPhase::Began) return false;  // keep the press visible for a frame
        // A cancel has no position, so the touch keeps its last one, and the primary release below
        // uses that.
        if (e.kind == Kind::TouchUp) t->touch.position = e.pos;
        t->touch.phase = e.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        if (s.primaryHeld && s.primarySource == e.id) PrimaryRelease(t->touch.position);
        return true;
    }
    case Kind::MouseDown:
        s.mousePresent = true;
        if (s.mouseHeld) { s.mouse = e.pos; return true; }
        // Needed besides PrimaryBusy: a mouse pressed while a touch was primary is released
        // without setting primaryUp.
        if (s.mouseUpNow) return false;
        if (!s.primaryHeld && PrimaryBusy()) return false;
        s.mouseHeld = true;
        s.mouseDownNow = true;
        s.mouse = e.pos;
        if (!s.primaryHeld) PrimaryPress(kMouse, e.pos);
        return true;
    case Kind::MouseMove:
        s.mousePresent = true;
        s.mouse = e.pos;
        // The mouse moves the pointer when it owns it or nothing is pressed.
        if ((s.primaryHeld && s.primarySource == kMouse) || !s.primaryHeld) s.pointer = e.pos;
        return true;
    case Kind::MouseUp:
        if (!s.mouseHeld) return true;
        if (s.mouseDownNow) return false;
        s.mouseHeld = false;
        s.mouseUpNow = true;
        s.mouse = e.pos;
        if (s.primaryHeld && s.primarySource == kMouse) PrimaryRelease(e.pos);
        return true;
    case Kind::Wheel:
        // Several wheel events in one frame add up.
        s.wheel += e.pos;
        return true;
    case Kind::KeyDown: {
        // In range, because the feed queues only keys that pass ValidKey.
        auto k = static_cast<size_t>(e.id);
        if (s.keyHeld[k]) return true;  // auto-repeat
        // With the matching test in KeyUp, this keeps a key from showing down and up in the same
        // frame.
        if (s.keyUp[k]) return false;
        s.keyHeld[k] = s.keyDown[k] = true;
        return true;
    }
    case Kind::KeyUp: {
        auto k = static_cast<size_t>(e.id);
        if (!s.keyHeld[k]) return true;
        if (s.keyDown[k]) return false;
        s.keyHeld[k] = false;
        s.keyUp[k] = true;
        return true;
    }
    }
    return true;
}

bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }

}  // namespace

namespace InputFeed {

void TouchDown(int fingerId, Vector2 screen) { Queue({Kind::TouchDown, fingerId, screen}); }
void TouchMove(int fingerId, Vector2 screen) { Queue({Kind::TouchMove, fingerId, screen}); }
void TouchUp(int fingerId, Vector2 screen) { Queue({Kind::TouchUp, fingerId, screen}); }
void TouchCancel(int fingerId) { Queue({Kind::TouchCancel, fingerId, {}}); }
void MouseDown(Vector2 screen) { Queue({Kind::MouseDown, 0, screen}); }
void MouseMove(Vector2 screen) { Queue({Kind::MouseMove, 0, screen}); }
void MouseUp(Vector2 screen) { Queue({Kind::MouseUp, 0, screen}); }
void Wheel(Vector2 delta) { Queue({Kind::Wheel, 0, delta}); }
void KeyDown(KeyCode key) {
    if (ValidKey(key)) Queue({Kind::KeyDown, static_cast<int>(key), {}});
}
void KeyUp(KeyCode key) {
    if (ValidKey(key)) Queue({Kind::KeyUp, static_cast<int>(key), {}});
}
void SetTouchSupported(bool supported) { S().touchSupported = supported; }

void BeginFrame() {
    auto& s = S();
    // Sources may add or remove sources while they run.
    auto sources = s.sources;
    // Sources run before the queue is read, so what they queue counts for this frame. One removed
    // during this loop still runs from the copy; one added waits for the next frame.
    for (auto& [id, fn] : sources) fn();

    // Last frame's ends are gone; what remains starts the frame stationary.
    std::erase_if(s.touches, [](const TouchSlot& t) { return Ending(t.touch); });
    // Must come before the events are applied: it sets the base for this frame's movement and ends
    // the Began phase that holds a release back.
    for (auto& t : s.touches) {
        t.previous = t.touch.position;
        t.touch.phase = TouchPhase::Stationary;
    }
    s.primaryDown = s.primaryUp = false;
    s.mouseDownNow = s.mouseUpNow = false;
    s.pointerPrevious = s.pointer;
    s.wheel = {};
    s.keyDown.fill(false);
    s.keyUp.fill(false);

    size_t applied = 0;
    // For a tap queued whole before frame 10, the down is applied in frame 10 and the up is
    // refused, since the touch is still Began. In frame 11 the touch is Stationary, so the up is
    // applied and it becomes Ended; frame 12 erases it.
    while (applied < s.queue.size()) {
        const RawEvent e = s.queue[applied];
        if (!Apply(e)) break;
        ++applied;
    }
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(applied));

    for (auto& t : s.touches) {
        t.touch.deltaPosition = t.touch.position - t.previous;
        bool moved = t.touch.deltaPosition.x != 0 || t.touch.deltaPosition.y != 0;
        // Began and ended phases win over movement: a touch that lands at x 100 and moves to 103
        // in one frame reports Began with a delta of 3.
        if (t.touch.phase == TouchPhase::Stationary && moved) t.touch.phase = TouchPhase::Moved;
    }
}

bool HasPending() { return !S().queue.empty(); }

void Reset() {
    // Sources, their id counter and the touch setting outlive a reset. Held pointers vanish
    // without an up edge, so a reader that tracks a press must also check PrimaryHeld.
    auto sources = std::move(S().sources);
    int next = S().nextSource;
    bool supported = S().touchSupported;
    S() = State{};
    S().sources = std::move(sources);
    S().nextSource = next;
    S().touchSupported = supported;
}

int AddFrameSource(std::function<void()> source) {
    detail::EnsureInputHooked();
    // Ids start at 1 and go on counting across Reset, so an old id cannot remove a newer source.
    int id = ++S().nextSource;
    S().sources.emplace_back(id, std::move(source));
    return id;
}

void RemoveFrameSource(int id) {
    std::erase_if(S().sources, [id](const auto& p) { return p.first == id; });
}

}  // namespace InputFeed

bool Input::PrimaryDown() { return S().primaryDown; }
bool Input::PrimaryHeld() { return S().primaryHeld; }
bool Input::PrimaryUp() { return S().primaryUp; }
Vector3 Input::PointerScreenPos() { return Vector3(S().pointer.x, S().pointer.y, 0); }
Vector2 Input::PointerDelta() { return S().pointer - S().pointerPrevious; }
int Input::PrimaryPointerId() { return S().primarySource; }

bool Input::MousePresent() { return S().mousePresent; }
bool Input::MouseButtonDown() { return S().mouseDownNow; }
bool Input::MouseButtonHeld() { return S().mouseHeld; }
bool Input::MouseButtonUp() { return S().mouseUpNow; }
Vector3 Input::MousePosition() { return Vector3(S().mouse.x, S().mouse.y, 0); }

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of range");
        return {};
    }
    return S().touches[static_cast<size_t>(index)].touch;
}

bool Input::TouchSupported() { return S().touchSupported; }
Vector2 Input::MouseScrollDelta() { return S().wheel; }

bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && S().keyDown[static_cast<size_t>(key)]; }
bool Input::GetKey(KeyCode key) { return ValidKey(key) && S().keyHeld[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && S().keyUp[static_cast<size_t>(key)]; }

bool Input::AnyKeyDown() {
    auto& k = S().keyDown;
    // A second finger, or a mouse press while a touch is primary, does not count here.
    return S().primaryDown || std::any_of(k.begin(), k.end(), [](bool b) { return b; });
}

}  // namespace eng
