#pragma once
// A step tool whose tip switches targets into their finished look: while
// dragged, or only at release with isOutDrag. The step's drop test runs once
// every target is done (an empty list is done at once); the tool's collider
// goes off but the tool itself never counts as done.
#include <vector>

#include "engine/core/Ref.h"
#include "game/toolkit/ItemDrag_Vek.h"

class ItemForDrag_Vek;
class ItemStep;

class ItemDragToItem_Vek : public ItemDrag_Vek {
public:
    std::vector<eng::Ref<ItemForDrag_Vek>> itemForDrag_Veks;
    bool isOutDrag = false;
    eng::Ref<eng::GameObject> Objpoint;  // the tip
    eng::Ref<ItemStep> itemStep;
    float rotateZ = 0;
    float radius = 0.2f;  // strict
    float timeDelay = 1.5f;
    bool isOffActiveItem = false;
    std::vector<eng::Ref<eng::GameObject>> itemHidesNowTime;
    std::vector<eng::Ref<eng::GameObject>> itemNowShows;
    std::vector<eng::Ref<eng::GameObject>> itemHides;
    std::vector<eng::Ref<eng::GameObject>> itemShows;

    void OnDrag() override;
    void OnDrop() override;
    void OnTrigger(eng::Collider2D&) override {}
    void OnExitTrigger(eng::Collider2D&) override {}

    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void TouchTargets();
    eng::Routine SwitchObjects();
};
