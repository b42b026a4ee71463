#pragma once
// A one-tap task that wakes further touch bridges (actives), shows and
// hides objects and fires ClickEvent before it reports done. No sound.
#include "engine/core/Event.h"
#include "game/core/ItemGame.h"
#include "game/toolkit/TouchList.h"

class TouchItemActive : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // required
    TouchList::Touches actives;           // may be empty
    TouchList::Objects trfActive;
    TouchList::Objects trfHide;
    eng::EventList ClickEvent;

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void OnDown();
};
