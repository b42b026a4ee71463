#pragma once
// Small relays that animation events and scene wiring call.
//   AnimationEventTrigger  switch the object off, fire its event list, or
//                          play its clip as a sound effect
//   PlayFX                 replay a particle effect from the start
//   DontDestroyObject      keeps its object across scene loads, unless it
//                          has no children (then it is removed at once)
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

class AnimationEventTrigger : public eng::Component {
public:
    eng::EventList Events;
    eng::AudioClipPtr clip;

    void ActiveFalse();
    void ActionEvent() { Events.Invoke(); }
    void PlayFx();
    void SetClip(eng::AudioClipPtr newClip) { clip = std::move(newClip); }

    static void RegisterMethods(eng::MethodTable& m);
};

class PlayFX : public eng::Component {
public:
    eng::Ref<eng::ParticleSystem> vfx;

    void ShowFX();

    static void RegisterMethods(eng::MethodTable& m);
    void RemapRefs(const eng::RefRemap& remap) override { remap.Remap(vfx); }
};

class DontDestroyObject : public eng::Component {
public:
    void Awake() override;
};
