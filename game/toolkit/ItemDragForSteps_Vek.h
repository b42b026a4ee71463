#pragma once
// A step item dropped within a radius of a target object (x and y distance,
// inclusive). A miss leaves the item where it was released (its new home)
// unless isReturnPoint sends it home at once.
#include <vector>

#include "engine/core/Ref.h"
#include "game/toolkit/ItemDrag_Vek.h"

class ItemStep;

class ItemDragForSteps_Vek : public ItemDrag_Vek {
public:
    eng::Ref<eng::GameObject> ObjTarget;
    float radius = 0;
    std::vector<eng::Ref<eng::GameObject>> ObjHides;
    std::vector<eng::Ref<eng::GameObject>> ObjShows;
    eng::Ref<ItemStep> itemStep;
    float rotateZ = 0;  // z rotation on the first frame
    bool isReturnPoint = false;
    bool isEmoji = false;

    void OnStart() override;
    void OnDrag() override;
    void OnDrop() override;

    void RemapRefs(const eng::RefRemap& remap) override;
};
