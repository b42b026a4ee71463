#pragma once
// The one drag every H-series item is made of, with its named choices. An
// item is told as this template plus a few choices:
//
//   start     TakeStart: local (x, y), the z angle (world or local) in
//             [0, 360) and the sprite's sorting order, read when it starts.
//   input     Input::Touch (the touch bridge's lists, which drop input while
//             play is held or a popup is up), Input::Direct (the engine's
//             own press, drag and release on the item's collider, each
//             dropped by Passes while play is held or a popup is up),
//             Input::DirectUngated (the same without any test).
//   press     Press: scale to 1.1 in 0.1 s, turn to 0 in 0.2 s, the pick
//             sound by its Sound choice, optionally the raised pick (local
//             y + 1 at once). HeldOrder sets the held sorting order and, by
//             choice, the sorting layer "Item".
//   drag      Follow: 0.9 of the way from the world position to the aim,
//             (pointer x, pointer y, 0), or with Aim::Raised one unit above
//             the finger: x, y and z alike.
//   release   Release: scale back to 1 (or another end, or none) in 0.1 s
//             and the put sound by its Sound choice.
//   drop      BoxRule (|dx| <= distanceX and |dy| <= distanceY, on world or
//             local positions) and CircleRule (the first target in list
//             order that holds no item and lies within `distance` on x and
//             y, local or world); every bound inclusive.
//   success   Snap: Snap::LocalGoal (0.2 s local move to the target's local
//             position), Snap::WorldGoal (0.2 s local move whose goal is
//             the target's world position), Snap::Instant (local position
//             (target x, target y, 0) at once).
//   failure   Fail: Failure::Stays (turn back to the start angle of the
//             world rotation in 0.2 s, start order), LeftAsReleased
//             (nothing), OrderOnly (start order only), SlidesBack (0.2 s
//             local move to (start x, start y, 0)), SlidesBackTurning (the
//             same with a 0.2 s local turn to the start angle), JumpsBack
//             (the world position set at once to (start x, start y, 0), the
//             local start values used as world ones); with the start order
//             where the choice says so.
//   lift      the lifted drag: Press with `raised` and Follow with Aim::Raised.
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/TouchSpriteRenderer.h"

namespace eng {
class SpriteRenderer;
class Transform;
}  // namespace eng
class TransformTargetDrop;

namespace DragH {

constexpr float kHeldScale = 1.1f;
constexpr float kScaleTime = 0.1f;  // press and release scales
constexpr float kTurnTime = 0.2f;
constexpr float kSnapTime = 0.2f;
constexpr float kFollowShare = 0.9f;
constexpr float kRaise = 1;  // the lifted drag carries the item this far above the finger
inline constexpr const char* kHeldLayer = "Item";

// ---- input ----
enum class Input { Touch, Direct, DirectUngated };
// Whether an event of that input reaches the item: the touch bridge gates
// its own lists; direct input is dropped while play is held or a popup is
// open; ungated input always passes.
bool Passes(Input input);

template <class T>
void Subscribe(TouchSpriteRenderer* touch, T& item, void (T::*down)(), void (T::*drag)(), void (T::*up)()) {
    if (!touch) return;
    if (down) touch->eventOnMouseDown.Subscribe(item, down);
    if (drag) touch->eventOnMouseDrag.Subscribe(item, drag);
    if (up) touch->eventOnMouseUp.Subscribe(item, up);
}

// ---- start values ----
struct StartValues {
    eng::Vector2 pos{0, 0};
    float angle = 0;  // degrees in [0, 360)
    int order = 0;
};
enum class Angle { World, Local };
StartValues TakeStart(const eng::Transform& item, const eng::SpriteRenderer* render, Angle angle = Angle::World);

// ---- sounds ----
enum class Sound {
    Fallback,  // the clip when set, else the random pick (put) sound
    Random,    // always the random pick (put) sound
    ClipOnly,  // the clip when set, nothing otherwise
    None,
};
void PickSound(Sound sound, const eng::AudioClipPtr& clip = nullptr);
void PutSound(Sound sound, const eng::AudioClipPtr& clip = nullptr);

// ---- press, drag, release ----
struct Press {
    Sound sound = Sound::Fallback;
    std::optional<float> scale = kHeldScale;
    bool turnUpright = true;
    bool raised = false;  // the raised pick: local y + 1 at once
};
void OnPress(eng::Transform& touchObject, const Press& press = {}, const eng::AudioClipPtr& clipPick = nullptr);
// The held (or any) sorting order, on the layer "Item" when asked.
void SetOrder(eng::SpriteRenderer* render, int order, bool layerItem = false);

enum class Aim { Pointer, Raised };
void Follow(eng::Transform& dragged, Aim aim = Aim::Pointer);

struct Release {
    Sound sound = Sound::Fallback;
    std::optional<float> scale = 1.0f;
};
void OnRelease(eng::Transform& touchObject, const Release& release = {}, const eng::AudioClipPtr& clipPut = nullptr);

// ---- drop rules (inclusive) ----
enum class Space { Local, World };
eng::Vector2 PosOf(const eng::Transform& t, Space space);
bool BoxRule(eng::Vector2 item, eng::Vector2 target, float distanceX, float distanceY);
bool BoxRule(const eng::Transform& item, const eng::Transform& target, float distanceX, float distanceY,
             Space space);
bool WithinCircle(const eng::Transform& item, const eng::Transform& target, float distance, Space space);
// The first free target of the list, in list order, or none.
TransformTargetDrop* FirstFree(const std::vector<eng::Ref<TransformTargetDrop>>& targets);
// When the item lies within `distance` of `centre` (a box, a plate, a jar's
// opening): the first free target of the list; otherwise, or with every
// target taken, none.
TransformTargetDrop* FreeNear(const eng::Transform& item, const eng::Transform* centre, float distance, Space space,
                              const std::vector<eng::Ref<TransformTargetDrop>>& targets);
// The first free target of the list within `distance`, or none.
TransformTargetDrop* CircleRule(const eng::Transform& item, const std::vector<eng::Ref<TransformTargetDrop>>& targets,
                                float distance, Space space);

// ---- success ----
enum class Snap { LocalGoal, WorldGoal, Instant };
void SnapOnto(eng::Transform& item, const eng::Transform& target, Snap snap, float time = kSnapTime);

// ---- failure ----
enum class Failure { Stays, LeftAsReleased, OrderOnly, SlidesBack, SlidesBackTurning, JumpsBack };
// `render` and the start order are restored by the choices that restore
// it (Stays, OrderOnly) and, for the others, when `restoreOrder` is set.
void Fail(eng::Transform& item, Failure failure, const StartValues& start, eng::SpriteRenderer* render,
          bool restoreOrder = false);

}  // namespace DragH
