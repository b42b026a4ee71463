#pragma once
// One step of a step scene and one task of the level: its drop slots and
// drag items, what it switches and fires when finished, and the figure it
// animates while current. The step reports itself done when its finishing
// test passes; the last step of the scene reports after the manager's
// completion delay.
//
// A step finishes once: a second passing test does nothing. A test that
// passes while another step is current (a tool of a later step done early)
// is kept and finishes the step when it becomes current, so the manager
// never moves twice or past the step it is on.
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/ItemGame.h"

class ItemDrag_Vek;
class ItemDrop_Vek;
class ItemMove_Vek;

class ItemStep : public ItemGame {
public:
    std::vector<eng::Ref<ItemDrop_Vek>> itemDrop_Veks;
    std::vector<eng::Ref<ItemDrag_Vek>> itemDrag_Veks;
    eng::Ref<ItemMove_Vek> temMove_On;   // slid in when finished
    eng::Ref<ItemMove_Vek> temMove_Off;  // slid out when finished
    int index = 0;                       // place in the manager's list
    std::vector<eng::Ref<eng::GameObject>> items;  // depth-stacked by SortPoint
    bool isRender = false;
    std::vector<eng::EventList> EventDones;
    std::vector<eng::Ref<eng::GameObject>> itemHides;
    std::vector<eng::Ref<eng::GameObject>> itemShows;
    eng::Ref<eng::SkeletonAnimation> anim;
    std::string nameAnim;
    bool isAnimStep = false;
    std::string nameAnimStep;
    bool isOnCompleteAnim = false;

    void Init(int i);
    void OnActive();
    void OffActive();
    // The finishing test over the drop slots, and over the drag items.
    void IsDone();
    void IsDoneDrag();
    // Stacks `items` in depth by list place and puts the item in front;
    // returns the item's new local z (its current one when `items` is empty).
    float SortPoint(ItemDrag_Vek* item);
    void OnAnimationComplete(eng::TrackEntry& entry);
    void OnDestroy() override;
    void RemapRefs(const eng::RefRemap& remap) override;

    static void RegisterMethods(eng::MethodTable& m);

    // The step has finished (its reactions ran and the manager moved on).
    bool Finished() const { return finished_; }

private:
    void Finish(bool delayedReport);
    eng::Routine ReportLater(float seconds);
    eng::EventToken completeToken_ = 0;
    bool finished_ = false;
    bool pending_ = false;         // passed early, finishes when current
    bool pendingDelayed_ = false;  // the kept report's delay rule
};
