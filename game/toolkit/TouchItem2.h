#pragma once
// A one-tap task that waits for its requirement list: a tap while any
// bridge of it is still on charges the level's penalty and nothing else.
// Then: its clip (no sound without one), bridge off, Events, done.
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "game/core/ItemGame.h"
#include "game/toolkit/TouchList.h"

class TouchItem2 : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // required
    TouchList::Touches touchRequirment;
    eng::EventList Events;
    eng::AudioClipPtr clip;

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void OnDown();
};
