#pragma once
// A one-tap task that silently ignores taps until every bridge of its
// requirement list is off; then its sound (clip, else a random put sound),
// bridge off, the actives woken, objects shown and hidden, done, and
// eventDone last.
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "game/core/ItemGame.h"
#include "game/toolkit/TouchList.h"

class TouchItemRequirmentAndActive : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // required
    TouchList::Touches requirments;       // may be empty
    TouchList::Touches actives;           // may be empty
    TouchList::Objects trfActive;
    TouchList::Objects trfHide;
    eng::AudioClipPtr clip;
    eng::EventList eventDone;

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void OnDown();
};
