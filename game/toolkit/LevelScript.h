#pragma once
// The building blocks the small level scripts share. Each level's tools are
// made of the same few steps, named here so a level reads as a list of
// them:
//
//   standard follow   Follow(t): every drag event moves the object 0.9 of
//                     the way to the pointer's world point; z never changes.
//   pick step         Pick(t, render, {...}): on press, in this order: the
//                     pick sound, the held sorting order, the lift to the
//                     level's front z, the 0.2 s scale, the 0.2 s turn to 0.
//   drop tests        HalfBoxHit (within half the item's own collider on
//                     each axis) and ToleranceHit (within fixed level
//                     tolerances); both inclusive: exactly at the tolerance
//                     is on target.
//   hit step          Hit(...): bridge off, 0.2 s move onto the target
//                     (local or world), the placed sorting order, and the
//                     task's report at once (not when the move ends).
//   miss step         MissBack (0.2 s local move back to the start, order
//                     restored) or MissStay (left where released, order and
//                     rotation restored).
//   prerequisite gate MayAct(list): a tool acts only when every bridge of
//                     its list is switched off; an empty list always allows.
//   sounds and face   PickSound, PutSound, Effect, Love, Angry: each does
//                     nothing when the scene has no sound manager or face.
//   loop sound        PlayLoop(source, held): the tool's own source plays on
//                     press and stops on release, each only when the source
//                     is set and the sound setting is on.
//   phase slide       Slide(out, in, slide): the finished root and the next
//                     one move on x as the slide's data says (kSlideRight,
//                     kSlideLeft, kSlideInFromLeft); Finished(list, part)
//                     says when a removal empties a phase's list.
//   target search     FirstWithin(targets, at, reach): the first target in
//                     list order within a box or a circle around it.
//   sound follower    SoundVolumeFollower: a level's own audio source plays
//                     at volume 1 with sound effects on and 0 with them off,
//                     following the setting while the level runs.
//   counter text      ShowCount(txt, n, "/40") and FaceCamera(canvas) for
//                     the world-space counters ("3/40", made by
//                     kit::MakeCounter).
//   pause gate        Paused(): a script that works every frame instead of
//                     on touches skips the frame (its timers stand still)
//                     while play is off, the game is pending or a popup is
//                     showing: the gate the touch bridge applies to touches.
//
// Timing: moves, scales and turns take 0.2 s; delayed steps of level
// scripts run in real time (eng::Tween::DelayedCall's default).
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/toolkit/TouchList.h"

namespace eng {
class Canvas;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace eng
class ItemGame;
class TouchSpriteRenderer;

namespace LevelScript {

constexpr float kStepTime = 0.2f;  // every move, scale and turn of a tool

// ---- standard follow ----
void Follow(eng::Transform& t);
// The same follow aimed at a point `aim` away from the pointer's.
void FollowAim(eng::Transform& t, eng::Vector2 aim);

// ---- pick step ----
struct PickSteps {
    bool sound = true;                 // SoundManager's pick sound
    std::optional<int> order{};        // held sorting order (2 or 10 by level)
    bool lift = true;                  // front z of the level (LevelControl::LiftToFront)
    std::optional<float> scale = 1.1f;  // 0.2 s scale; 1 for items shrunk in a tray
    bool turnUpright = false;          // 0.2 s turn to z = 0
};
void Pick(eng::Transform& t, eng::SpriteRenderer* render, const PickSteps& steps = {});

// ---- drop tests (inclusive) ----
// The box is the bridge's collider (at least 1 x 1 once it started); none: 1 x 1.
bool HalfBoxHit(eng::Vector2 item, eng::Vector2 target, const TouchSpriteRenderer* touch);
bool ToleranceHit(eng::Vector2 item, eng::Vector2 target, eng::Vector2 tolerance);

// ---- hit and miss steps ----
enum class Space { Local, World };
// Bridge off, the move onto `target`, the placed order (when given), then
// the report of `task` (when given) at once.
void Hit(eng::Transform& t, TouchSpriteRenderer* touch, eng::Vector3 target, Space space,
         eng::SpriteRenderer* render, std::optional<int> order, ItemGame* task);
void MissBack(eng::Transform& t, eng::Vector3 posBegin, eng::SpriteRenderer* render, int order);
// The return tween: the local position goes to (posBegin, 0) in 0.2 s.
eng::TweenHandle Return(eng::Transform& t, eng::Vector2 posBegin);
void MissStay(eng::Transform& t, eng::SpriteRenderer* render, int order, float rotationZ);

// ---- prerequisite gate ----
// True when every bridge of the list is switched off (or gone): a list whose
// parts are all finished lets the press through, and so does an empty one.
inline bool MayAct(const TouchList::Touches& touchRequirment) { return TouchList::AllOff(touchRequirment); }

// ---- sounds and face (each a no-op without a sound manager or face) ----
// The clip when set, else the random pick (put) sound of the sound manager.
void PickSound(const eng::AudioClipPtr& clip = nullptr);
void PutSound(const eng::AudioClipPtr& clip = nullptr);
// An effect clip through the sound manager; nothing without a clip.
void Effect(const eng::AudioClipPtr& clip);
// The sound manager's effect in that slot of its list.
void Effect(int slot);
// A sound the sound manager knows by name.
void PlaySound(std::string_view name);
// The face's reactions to a right and to a wrong or refused action.
void Love();
void Angry();

// ---- loop sound ----
// The tool's own source plays when pressed (held) and stops when released;
// each happens only when the source is set and the sound setting is on, so
// with the setting off the source neither starts nor stops.
void PlayLoop(eng::AudioSource* source, bool held);

// ---- phase slide ----
// One root's move on x.
struct SlideMove {
    float to = 0;
    float time = 1;
    std::optional<float> from{};       // x the root is put at first
    std::optional<eng::Ease> ease{};   // none: the tween's own default
    Space space = Space::World;
    bool show = false;                 // shown before it moves
    bool hideAtEnd = false;            // hidden when the move ends
};
struct PhaseSlide {
    SlideMove out{.to = 14.5f};  // the finished phase's root
    SlideMove in{.to = 0};       // the next phase's root
};
// The numbered levels: out to world x 14.5 (or -14.5), in to 0, each in 1 s.
inline constexpr PhaseSlide kSlideRight{};
inline constexpr PhaseSlide kSlideLeft{.out = {.to = -14.5f}};
// The same on local x.
inline constexpr PhaseSlide kSlideRightLocal{.out = {.to = 14.5f, .space = Space::Local},
                                             .in = {.to = 0, .space = Space::Local}};
inline constexpr PhaseSlide kSlideLeftLocal{.out = {.to = -14.5f, .space = Space::Local},
                                            .in = {.to = 0, .space = Space::Local}};
// The phase frameworks: the next phase is shown at local x -14 and comes to 0
// in 0.4 s with a back-out ease; the finished one goes to local x 15 in
// 0.4 s and is hidden on arrival.
inline constexpr PhaseSlide kSlideInFromLeft{
    .out = {.to = 15, .time = 0.4f, .space = Space::Local, .hideAtEnd = true},
    .in = {.to = 0, .time = 0.4f, .from = -14.0f, .ease = eng::Ease::OutBack, .space = Space::Local, .show = true}};

// Moves one root (nothing without one; the handle is then inert).
eng::TweenHandle SlideX(eng::Transform* root, const SlideMove& move);
struct SlideMoves {
    eng::TweenHandle out, in;
};
// Moves `out` and `in` at once; either may be null.
SlideMoves Slide(eng::Transform* out, eng::Transform* in, const PhaseSlide& slide = kSlideRight);

// Takes `part` off a phase's list; true only when this removal left the list
// empty, so a list empty from the start, or a part not in it, slides nothing.
template <class T>
bool Finished(std::vector<eng::Ref<T>>& list, const T* part) {
    const auto it = std::find_if(list.begin(), list.end(), [part](const eng::Ref<T>& p) { return p.get() == part; });
    if (it == list.end()) return false;
    list.erase(it);
    return list.empty();
}

// ---- target search ----
// Within a box of half size `half` around the target (inclusive on each
// axis) or, for a circle, within `half.x` of it (inclusive).
struct Reach {
    enum Shape { Box, Circle } shape = Box;
    eng::Vector2 half{0.5f, 0.5f};
    bool Holds(eng::Vector2 at, eng::Vector2 target) const {
        if (shape == Circle) return eng::Vector2::Distance(at, target) <= half.x;
        return std::fabs(at.x - target.x) <= half.x && std::fabs(at.y - target.y) <= half.y;
    }
};
// The first target of `targets` in list order within reach of `at`, or the
// end; `posOf` gives a target's point (by default the target itself).
template <class List, class PosOf>
auto FirstWithin(List& targets, eng::Vector2 at, const Reach& reach, PosOf posOf) {
    return std::find_if(std::begin(targets), std::end(targets), [&](const auto& target) {
        const auto p = posOf(target);
        return reach.Holds(at, {p.x, p.y});
    });
}
template <class List>
auto FirstWithin(List& targets, eng::Vector2 at, const Reach& reach) {
    return FirstWithin(targets, at, reach, [](const auto& target) { return target; });
}

// ---- pause gate ----
bool Paused();

// ---- counter text ----
void ShowCount(eng::Text* txt, int count, std::string_view of);
// The counter canvas is seen through the popup registry's camera.
void FaceCamera(eng::Canvas* canvas);

}  // namespace LevelScript

// The sound follower: applies the sound setting to `source` when it starts
// and on every sound toggle while enabled (it listens only while enabled,
// and stops listening when disabled or destroyed).
class SoundVolumeFollower : public eng::Component {
public:
    eng::Ref<eng::AudioSource> source;

    // The follower of `owner`'s object for `source` (added on first use).
    static SoundVolumeFollower* Follow(eng::Component& owner, eng::AudioSource* source);

    void Start() override { Apply(); }
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }
    void RemapRefs(const eng::RefRemap& remap) override { remap.Remap(source); }

    void Apply();

private:
    void Unsubscribe();
    eng::EventToken token_{};
};
