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
//   sound follower    SoundVolumeFollower: a level's own audio source plays
//                     at volume 1 with sound effects on and 0 with them off,
//                     following the setting while the level runs.
//   counter text      ShowCount(txt, n, "/40") and FaceCamera(canvas) for
//                     the world-space counters ("3/40").
//
// Timing: moves, scales and turns take 0.2 s; delayed steps of level
// scripts run in real time (eng::Tween::DelayedCall's default).
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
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
void MissStay(eng::Transform& t, eng::SpriteRenderer* render, int order, float rotationZ);

// ---- prerequisite gate ----
// The first bridge of the list that is still on, or null when the tool may act.
TouchSpriteRenderer* FirstUnmet(const TouchList::Touches& touchRequirment);
inline bool MayAct(const TouchList::Touches& touchRequirment) { return !FirstUnmet(touchRequirment); }

// ---- counter text ----
void ShowCount(eng::Text* txt, int count, std::string_view of);
// The counter canvas is seen through the popup registry's camera.
void FaceCamera(eng::Canvas* canvas);
// For scene builders: a world-space counter canvas under `parent` at `at`
// (world units; its text is 0.01 world units per canvas unit) showing `first`.
struct Counter {
    eng::Canvas* canvas = nullptr;
    eng::Text* txt = nullptr;
};
Counter MakeCounter(eng::Transform* parent, eng::Vector2 at, const std::string& first, eng::Color color);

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
