#pragma once
// The shoelace. The lace runs from its fixed end through the eyelets
// threaded so far to the tip the player drags. Holding the tip over the next
// eyelet of an accepted order for more than half a second threads it;
// holding it again over the eyelet threaded last pulls the lace back out
// (the tip must first leave that eyelet, 1.3 units, after either action).
// The first eyelet threaded picks the order: the second order holds the
// eyelets of the first in reverse, and both number them alike.
//
// Letting go of the tip sends it home and judges the lacing: every eyelet
// threaded in an accepted order is right; the tip is then done (its
// collider off), the shoes change and the step is told, once. Anything else
// is unthreaded eyelet by eyelet, 0.15 s each, and threading starts again.
//
// The dwell runs every frame and stands still while play is paused.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/toolkit/ItemDrag_Vek.h"

namespace eng {
class LineRenderer;
}
class ItemStep;

class ItemRopeShose : public eng::Component {
public:
    static constexpr float kDwell = 0.5f;  // seconds the tip must stay, in all

    bool isDone = false;    // threaded
    bool isActive = false;  // the tip has dwelt long enough
    bool isBreak = false;   // the tip is away
    bool isJoin = false;    // acted on during this visit of the tip
    float time = 0;         // seconds of dwell, kept while the tip is away
    int index = 0;          // its number in the accepted orders

    void Init(int i) { index = i; }
    // One frame of dwell; true once the tip has stayed long enough.
    bool loadTimne();
    void fallTimne();
};

class RopeDrag : public eng::Component {
public:
    static constexpr float kNear = 1.3f;        // the tip is over an eyelet
    static constexpr float kUnthread = 0.15f;   // per eyelet, and the wait after it

    eng::Ref<ItemStep> itemStep;
    eng::Ref<eng::GameObject> pointStart;       // the tip
    eng::Vector3 startPoint{0, 0, 0};           // the tip's world position when made
    std::vector<eng::Ref<ItemRopeShose>> points;  // the fixed end, then the eyelets threaded
    eng::Ref<eng::LineRenderer> lineRender;
    std::vector<eng::Ref<ItemRopeShose>> itemRopeShoses;    // the first accepted order
    std::vector<eng::Ref<ItemRopeShose>> itemRopeShoses_1;  // the second
    bool isActive = true;                       // threading on
    eng::Ref<eng::GameObject> shose_0, shose_1;  // the laced shoe leaves, the next comes
    eng::Ref<eng::GameObject> node;             // turned along the last piece of lace
    std::vector<eng::Ref<eng::GameObject>> toturials;

    void Start() override;
    void LateUpdate() override;
    // Judges the lacing at the tip's release.
    void OnReset();
    // The lacing was right (and the tip is done).
    bool Laced() const { return laced_; }

private:
    void Thread(std::vector<eng::Ref<ItemRopeShose>>& order);
    bool Follows(const std::vector<eng::Ref<ItemRopeShose>>& order) const;
    void Recount();
    eng::Routine Unthread();
    bool laced_ = false;
    bool arrived_ = false;  // the tip's current unthreading move has ended
};

class ItemDrag_Lvl75 : public ItemDrag_Vek {
public:
    eng::Ref<ItemStep> itemStep;
    eng::Ref<RopeDrag> rope;

    void OnDrag() override;
    void OnDrop() override;
};
