#pragma once
// The intro animation's receiver: its sound cues and its end, which brings
// the working screen in.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class Level119_Intro : public eng::Component {
public:
    eng::AudioClipPtr clipTach, clipHappy1, clipHappy2, clipSad;

    void PlayFxTach() { Play(clipTach); }
    void PlayFxHappy1() { Play(clipHappy1); }
    void PlayFxHappy2() { Play(clipHappy2); }
    void PlayFxSad() { Play(clipSad); }
    void OnEndIntro();

    static void RegisterMethods(eng::MethodTable& m);

private:
    static void Play(const eng::AudioClipPtr& clip);
};
