#pragma once
// The wind's ambient sound: muted at the first frame when the player's
// sound setting is off. The setting is read that once; turning it on or off
// later leaves the wind as it is.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Level22_Audio : public eng::Component {
public:
    eng::Ref<eng::AudioSource> audio;

    void Start() override;
};
