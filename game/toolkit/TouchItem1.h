#pragma once
// A one-tap task with a sound (its clip, else a random put sound), objects
// shown and hidden, and eventDone fired after it reports done.
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "game/core/ItemGame.h"
#include "game/toolkit/TouchList.h"

class TouchItem1 : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // required
    TouchList::Objects trfActive;
    TouchList::Objects trfHide;
    eng::AudioClipPtr clip;
    eng::EventList eventDone;

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void OnDown();
};
