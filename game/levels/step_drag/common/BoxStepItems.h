#pragma once
// The step-drag items decided by target boxes.
//
// StepBoxItem is what both share: on its first frame it notes its home and
// its turn; the first drag of a gesture stands it upright and lifts it to
// 1.1; a release turns and scales it back. A finished item hides and shows
// its objects, plays its clip, switches its collider off and reports its
// step; a failed release (angry face when both its own and the manager's
// flag allow) either sends it home at once or makes the release spot its
// new home, puts its touch objects back and stacks it in front of the
// step's other items.
//
// ItemDrag_Vek_StepByStep: its tip must pass its boxes in list order while
// dragged in its step (one box per drag event, only the box whose turn it
// is, and only while that box is open); it finishes on a release in its
// step once every box is done, by it or by anything else. Boxes it passed
// in a failed gesture stay done.
//
// ItemDrag_VEk_Array: dropped in its step within `radius` of any open box
// (the first in list order), it marks that box and finishes.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/toolkit/ItemDrag_Vek.h"

class ItemStep;

class StepBoxItem : public ItemDrag_Vek {
public:
    std::vector<eng::Ref<eng::GameObject>> ObjHides;  // hidden when finished
    std::vector<eng::Ref<eng::GameObject>> ObjShows;  // shown when finished
    eng::Ref<ItemStep> itemStep;
    float rotateZ = 0;           // its turn on its first frame
    bool isReturnPoint = false;  // a failed release goes home (else: the spot is its new home)
    bool isEmoji = false;        // a failed release may show the angry face

    void OnStart() override;
    void OnDrag() override;

protected:
    // The turn and the scale back, at the start of every release.
    void Settle();
    // Hides, shows, clip, collider off, the step's report, the done events.
    void Succeed();
    void Fail();
};

class ItemDrag_Vek_StepByStep : public StepBoxItem {
public:
    std::vector<eng::Ref<ItemTargetBox>> itemTargetBoxes;  // in the order to pass them
    eng::Ref<eng::GameObject> Point;                       // the tip
    int indexStep = 0;                                     // the next box to pass

    void OnDrag() override;
    void OnDrop() override;
};

class ItemDrag_VEk_Array : public StepBoxItem {
public:
    float radius = 0.5f;
    std::vector<eng::Ref<ItemTargetBox>> itemTargetBoxes;  // candidates, first wins

    void OnDrop() override;
};
