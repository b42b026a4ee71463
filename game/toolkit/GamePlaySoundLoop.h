#pragma once
// Keeps a level's own looping sound in step with the sound setting, once
// the level has started managing it (ActionSound, bound in the scene):
// volume 1 with sound effects on, 0 with them off. It listens only while
// enabled; a change made while it was disabled is applied at the next one.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GamePlaySoundLoop : public eng::Component {
public:
    eng::Ref<eng::AudioSource> source;
    bool ActionOnSound = false;

    static void RegisterMethods(eng::MethodTable& m) { m.Add("ActionSound", &GamePlaySoundLoop::ActionSound); }

    void OnEnable() override;
    void Start() override { ActionOnSound = false; }
    void OnDisable() override;
    void OnDestroy() override;
    void RemapRefs(const eng::RefRemap& remap) override { remap.Remap(source); }

    void ActionSound();

private:
    void OnSound();
    void Unsubscribe();
    eng::EventToken token_{};
};
