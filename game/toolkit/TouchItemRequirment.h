#pragma once
// A one-tap task that silently ignores taps until every bridge of its
// requirement list is off; then it shows and hides objects and reports
// done. No sound, no event.
#include "game/core/ItemGame.h"
#include "game/toolkit/TouchList.h"

class TouchItemRequirment : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // required
    TouchList::Touches requirments;       // may be empty
    TouchList::Objects trfActive;
    TouchList::Objects trfHide;

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void OnDown();
};
