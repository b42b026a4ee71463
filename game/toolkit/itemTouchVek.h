#pragma once
// A step item that is tapped, not dragged: a release on it within its step
// finishes it.
#include <vector>

#include "engine/core/Ref.h"
#include "game/toolkit/ItemDrag_Vek.h"

class ItemStep;

class itemTouchVek : public ItemDrag_Vek {
public:
    eng::Ref<ItemStep> itemStep;
    std::vector<eng::EventList> EventDones;   // its own, fired before EventDone1s
    std::vector<eng::EventList> EventDone1s;
    std::vector<eng::Ref<eng::GameObject>> ObjHides;
    std::vector<eng::Ref<eng::GameObject>> ObjShows;

    void OnDrag() override {}
    void OnDrop() override;
    void OnTrigger(eng::Collider2D&) override {}
    void OnExitTrigger(eng::Collider2D&) override {}

    void RemapRefs(const eng::RefRemap& remap) override;
};
