#pragma once
// Test-only step scenes of the step-drag tools ("Level914" and up), written
// with the kit. Every dragged item carries a kinematic body.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ItemTargetBox;

namespace step_drag_test {

// Three steps.
// "StepBoxes": the wand "Wand" (tip "WandTip", 1 above its centre) passes
// the boxes "BoxA", "BoxB", "BoxC" (1.4 wide, at y 3, x -3, 0, 3) in that
// order; a tap on a box marks it done from outside the wand. The sticker
// "Sticker" is dropped within 0.6 of the open box "SpotL" or "SpotR"
// (list order), and stays where a miss leaves it.
// "StepPour": the jug "Jug" (spout "Spout") pours into "Glass" (its liquid
// "GlassLiquid", speed 0.25, end 0.5) while the spout is in the box
// "PourBox" above the glass; a ring of three streams "Stream0".."Stream2".
// "StepCarry": the spoon "Spoon" (pick-up point "SpoonPoint", two slots
// "Hole0", "Hole1") takes the peas "Pea0".."Pea2" and drops them in the box
// "Bowl", where the pieces "BowlPea0".."BowlPea2" show and fall into place.
inline constexpr const char* kThreeSteps = "Level914";

void RegisterStepDragScenes();

// Marks its box done when its object is tapped, unless it is done already.
class Level914_BoxTap : public eng::Component {
public:
    eng::Ref<ItemTargetBox> box;
    void Start() override;
    void OnTap();
};

}  // namespace step_drag_test
