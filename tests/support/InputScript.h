#pragma once
// Scripted pointer, touch and key input for tests. Gestures are laid out on
// a timeline of frames: each call appends its frames after the ones already
// scripted, and every frame's input phase plays the next frame of the
// timeline. Points are world points (mapped to the screen through the
// pointer view, as a finger on the phone would be), or screen pixels in the
// *Screen variants, or a point on an object's collider (resolved in the frame
// the event is played, so a moving object is found where it is).
//
//   InputScript input;
//   input.Drag({0, 0}, {2, 1}, 5);   // 1 press frame, 5 move frames, 1 release frame
//   rt.StepFrames(input.PendingFrames());   // rt: the test runtime
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/InputFeed.h"
#include "engine/math/Vector.h"

namespace eng {
class GameObject;
}

namespace eng::test {

class InputScript {
public:
    using PointFn = std::function<eng::Vector2()>;  // a screen point, computed when played

    // With useMouse the primary finger (finger 0) is played as the mouse.
    explicit InputScript(bool useMouse = false);
    ~InputScript();
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    // Single events, one frame each.
    InputScript& Press(eng::Vector2 world, int finger = 0);
    InputScript& MoveTo(eng::Vector2 world, int finger = 0);
    InputScript& Release(int finger = 0);  // where the finger last was
    InputScript& ReleaseAt(eng::Vector2 world, int finger = 0);
    InputScript& Cancel(int finger = 0);
    InputScript& PressScreen(eng::Vector2 screen, int finger = 0);
    InputScript& MoveToScreen(eng::Vector2 screen, int finger = 0);

    // Press then release in the next frame (two frames).
    InputScript& Tap(eng::Vector2 world, int finger = 0);
    // Press at `from`, `frames` frames of even moves ending at `to`, then the
    // release at `to` (frames + 2 frames in all).
    InputScript& Drag(eng::Vector2 from, eng::Vector2 to, int frames, int finger = 0);
    // The same along a path of world points, `framesPerLeg` move frames per leg.
    InputScript& DragPath(const std::vector<eng::Vector2>& path, int framesPerLeg, int finger = 0);
    // Press, then stay still for `frames` frames, then release.
    InputScript& Hold(eng::Vector2 world, int frames, int finger = 0);

    // On an object: a point inside its first enabled collider (its position
    // when it has none), found when the frame is played.
    InputScript& PressObject(const eng::GameObject& object, int finger = 0);
    InputScript& TapObject(const eng::GameObject& object, int finger = 0);
    InputScript& DragObject(const eng::GameObject& object, eng::Vector2 to, int frames, int finger = 0);
    // The same on the active object of that name (GameObject::Find), looked
    // up when the frame is played; a missing object fails the test.
    InputScript& PressObject(std::string name, int finger = 0);
    InputScript& TapObject(std::string name, int finger = 0);
    InputScript& DragObject(std::string name, eng::Vector2 to, int frames, int finger = 0);

    // Two fingers (ids 0 and 1) on either side of `center`, on a horizontal
    // line: they go down together, spread from `fromDistance` to `toDistance`
    // apart over `frames` frames and lift together.
    InputScript& Pinch(eng::Vector2 center, float fromDistance, float toDistance, int frames);
    // Two fingers opposite each other on a circle of `radius` about `center`,
    // turning from `fromDegrees` to `toDegrees` (counter-clockwise positive).
    InputScript& Twist(eng::Vector2 center, float radius, float fromDegrees, float toDegrees, int frames);

    InputScript& Key(eng::KeyCode key);  // down, and up in the next frame
    InputScript& Wheel(eng::Vector2 delta);
    // Frames in which nothing new happens (held fingers stay held).
    InputScript& Wait(int frames);

    // Frames still to be played.
    int PendingFrames() const { return static_cast<int>(frames_.size()); }
    bool Done() const { return frames_.empty(); }
    // Drops what is not played yet and lifts every finger this script holds
    // down, in the next frame.
    void Clear();

    // The screen point of a world point, and a point inside an object's collider.
    static eng::Vector2 ToScreen(eng::Vector2 world);
    static eng::Vector2 PointOn(const eng::GameObject& object);

    using ObjectFn = std::function<const eng::GameObject*()>;

    // Called with the screen point of every press on an object, when it is
    // played (the level fixture fails one that lands on the HUD or the
    // banner's band rather than on the object meant).
    using PressCheck = std::function<void(eng::Vector2 screen, const eng::GameObject& meant)>;
    void SetPressCheck(PressCheck check) { pressCheck_ = std::move(check); }
    const PressCheck& pressCheck() const { return pressCheck_; }
    // Called with the screen point where a drag of an object ends, when it
    // is played (the level fixture fails one that drops the object on the
    // HUD or the banner's band: a drop spot a player cannot reach).
    using DropCheck = std::function<void(eng::Vector2 screen, const std::string& carried)>;
    void SetDropCheck(DropCheck check) { dropCheck_ = std::move(check); }
    const DropCheck& dropCheck() const { return dropCheck_; }

    // Told of every pointer event any script plays, while set: "down",
    // "move", "up" or "cancel", the finger and its screen point (the window
    // replay writes the winning inputs down with it).
    using Trace = std::function<void(const char* what, int finger, eng::Vector2 screen)>;
    static void SetTrace(Trace trace);

private:
    using Action = std::function<void()>;
    std::vector<Action>& NewFrame();  // appended at the end of the timeline
    void Down(std::vector<Action>& frame, int finger, PointFn at);
    void Move(std::vector<Action>& frame, int finger, PointFn at);
    void Up(std::vector<Action>& frame, int finger);
    void Play();
    InputScript& PressOn(ObjectFn object, int finger);
    InputScript& DragFrom(ObjectFn object, eng::Vector2 to, int frames, int finger);

    bool useMouse_;
    int source_ = 0;
    std::deque<std::vector<Action>> frames_;
    std::map<int, eng::Vector2> last_;  // finger -> last screen point played
    std::map<int, bool> down_;          // fingers this script holds down
    PressCheck pressCheck_;
    DropCheck dropCheck_;
};

}  // namespace eng::test
