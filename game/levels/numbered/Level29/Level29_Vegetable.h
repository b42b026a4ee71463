#pragma once
// A vegetable, a task of its own: dragged into the basket of its kind it
// settles there, counts its arrival (EventDone) and reports. Its drop test
// knows only its own basket, so another kind's basket is a miss. Its shadow
// hides while it is held. A miss restores its rotation (and its order,
// unless IsChangeLayer) and, with IsMoveBegin, slides it back; otherwise it
// stays where it was let go.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/toolkit/IDragDropItem.h"

class Level29_Vegetable : public IDragDropItem {
public:
    eng::Ref<eng::Transform> trfShadow;  // optional
    bool IsChangeLayer = false;          // a miss keeps the held order
    eng::EventList EventDone;

protected:
    void Start() override;
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
    void OnUpTrue() override;
    void OnUpFalse() override;

private:
    void ShowShadow(bool shown) const;
};
