#pragma once
// Tools that finish by reaching targets rather than drop slots: a mould
// pressed onto a spot, an eyelid drawn over an eye, a brush passed over
// marks, pieces put onto their places. Each follows the finger exactly
// (in every step), and in its own step tests its reach on every drag
// event: a target counts as reached when the tool's test point lies within
// `radius` of it, a distance in the plane (inclusive): a circle, not a
// square. Targets are tested in list
// order, finished ones skipped, and the first one reached wins.
//
// The release hides the held look and, after a drag, sends the tool home
// in 0.2 s with its rotation straightened. None of them takes a drop slot.
//
// A tool that finishes while held keeps its gesture: its collider goes off
// at the release, not at once, since the pointer stops talking to an
// object whose collider is off. So a tip passed over several targets keeps
// reaching them during one press, and the release still comes.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/toolkit/ItemDrag_Vek.h"

class ItemStep;

// A spot a reach tool finishes: reaching it runs its completion lists.
class ItemTarget_Lv133 : public eng::Component {
public:
    bool isDone = false;
    std::vector<eng::EventList> EventDones;
    std::vector<eng::Ref<eng::GameObject>> ObjActives;
    std::vector<eng::Ref<eng::GameObject>> ObjHides;
    eng::Vector2 size{1, 1};
    eng::Vector2 offset{0, 0};
    eng::AudioClipPtr soundDone;  // kept for the scene; reaching plays nothing

    void IsDone();
    bool IsObjectInBox(const eng::GameObject* obj) const;
};

class ReachDrag_Vek : public ItemDrag_Vek {
public:
    std::vector<eng::Ref<ItemTarget_Lv133>> itemTarget_Lv133s;
    eng::Ref<ItemStep> itemStep;
    float radius = 0.2f;
    eng::Ref<eng::GameObject> Point;  // the test point (the tip); the tool itself when unset
    std::vector<eng::EventList> EventDonesNew;
    std::vector<eng::Ref<eng::GameObject>> ObjActives;
    std::vector<eng::Ref<eng::GameObject>> ObjHides;

    // The tool's own completion lists.
    void Done();
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnDrag() override;
    void OnDrop() override;
    void OnTrigger(eng::Collider2D&) override {}
    void OnExitTrigger(eng::Collider2D&) override {}

    bool AllTargetsDone() const;

protected:
    // The tool's own test, run on a drag event of its step.
    virtual void Reach() {}
    // The first open target within reach of that world point, or null.
    ItemTarget_Lv133* Reached(eng::Vector3 at) const;
    eng::Vector3 TestPoint() const;
    // Finishes the step once every reach tool it lists has all its targets.
    // A step without drop slots would end at the first report, so the step
    // is only asked when no other tool of it still has open targets.
    void ReportStepWhenAllReached();
    // The collider off: now, or at the release when the tool is held.
    void SwitchOff();

private:
    bool held_ = false;
    bool offAtRelease_ = false;
};
