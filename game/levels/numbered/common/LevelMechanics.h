#pragma once
// The mechanics the numbered levels share, under the names their scripts
// use. Most are blocks every kind of level uses, so they live lower down and
// are only pointed at here:
//
//   scene controller   LevelInstance<T> (a task) or SceneInstance<T> (a
//                      plain component): publishes `Instance` while it lives.
//   pointer point      DragFollow::PointerWorld (the level's camera);
//                      KitPointerWorld below for scenes built from the
//                      component kit (the LevelCtrl's camera).
//   follow-drag        LevelScript::Follow.
//   return tween       LevelScript::Return (0.2 s to (posBegin, 0), default ease).
//   requirement gate   LevelScript::MayAct.
//   scratch tool       HeldScratchTool (game/toolkit/HeldScratchTool.h).
//   loop sound         LevelScript::PlayLoop.
//   phase slide        LevelScript::Slide and LevelScript::Finished; NextPhase
//                      below adds the camera colour and the hint step.
//
// What is added here: the pointer point and the completion of component-kit
// scenes (both through the scene's LevelCtrl), the gate of scripts that read
// the raw pointer, and the whole step to the next phase.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/toolkit/LevelScript.h"

namespace eng {
class Transform;
}

namespace LevelMechanics {

// The pointer's world point through the scene's LevelCtrl camera; zero
// without one.
eng::Vector2 KitPointerWorld();
// The task-less completion of the current level through the scene's
// LevelCtrl; a scene without one says so on the console and wins nothing.
void CompletedLevel();

// The wrong-action reaction of the level being played (the angry face and
// the hint's pulse, only where the level counts wrong actions), for the
// tools that are no task of their own.
void ReduceLive();

// Scripts that read the raw pointer every frame act only while this holds:
// the level is played, nothing holds it and no popup is open.
bool RawInputOpen();

// The step from a finished phase to the next: the finished root and the next
// one slide (1 s each), the camera's background goes to the next phase's
// colour in 1 s when one is given, and the hint advances when asked.
struct NextPhase {
    eng::Transform* out = nullptr;
    eng::Transform* in = nullptr;
    LevelScript::PhaseSlide slide = LevelScript::kSlideRight;
    std::optional<eng::Color> colour{};
    bool hint = false;
};
inline constexpr float kColourTime = 1;
// Runs the step at once; the outgoing move's handle takes what the next
// phase needs on its completion.
LevelScript::SlideMoves Advance(const NextPhase& next);

// Takes `part` off the phase's list and, when that empties it, runs the step.
// A list empty from the start, or a part not in it, steps nothing.
template <class T>
std::optional<LevelScript::SlideMoves> PartDone(std::vector<eng::Ref<T>>& list, const T* part,
                                                const NextPhase& next) {
    if (!LevelScript::Finished(list, part)) return std::nullopt;
    return Advance(next);
}

}  // namespace LevelMechanics
