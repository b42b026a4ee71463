#pragma once
// What the step scenes' builders share: the level with its step manager
// (praise and the angry face on), a step added in play order as one of the
// level's tasks, and an item dropped onto a target box in its step.
#include <string>

#include "engine/kit/SceneKit.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

class ItemDrag_VEk_Array;
class ItemStep;
class ItemTargetBox;
class LevelControl;
class StepManager;

namespace step_kit {

struct StepScene {
    LevelControl* level = nullptr;
    StepManager* steps = nullptr;
};
// The camera, the face and the level root (no lost lives), and its steps.
StepScene MakeStepScene(eng::Color background, float timePlay);

ItemStep* AddStep(const StepScene& scene, const std::string& name);

// A kinematic item with its touch box and `look`, under the level at `at`:
// dropped in its step within `radius` of `box`, it finishes and hides, and
// `shown` (when given) shows; missed, it goes home. The box shows a faint
// silhouette of it until it is dropped there.
ItemDrag_VEk_Array* DropItem(ItemStep* step, const StepScene& scene, const std::string& name, eng::Vector2 at,
                             const eng::kit::Look& look, ItemTargetBox* box, float radius,
                             eng::GameObject* shown = nullptr);

}  // namespace step_kit
