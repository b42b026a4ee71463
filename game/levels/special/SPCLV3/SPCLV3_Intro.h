#pragma once
// The intro's event receiver: sound cues, the rain's sound (heard only
// with sound on), and the end, which sends the intro away to local x 17.5
// (silencing its rain when it is gone) while phase 1 comes in.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SPCLV3_Intro : public eng::Component {
public:
    eng::AudioClipPtr clipHappy, clipAngry, clipThunder;
    eng::Ref<eng::AudioSource> source;

    void EndIntro();
    void PlayFxHappy();
    void PlayFxAngry();
    void PlayFxThunder();
    void PlayFxRain();
};
