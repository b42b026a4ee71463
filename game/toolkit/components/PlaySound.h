#pragma once
// Plays one clip once on an audio source, on demand, on the first frame or
// each time it is enabled; silent while the level's sound setting is off.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlaySound : public eng::Component {
public:
    eng::Ref<eng::AudioSource> audioSource;  // the own object's (added when missing) when unset
    eng::AudioClipPtr soundClip;
    float volume = 1;
    bool playOnStart = false;
    bool playOnEnable = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Play();
    void RemapRefs(const eng::RefRemap& remap) override { remap.Remap(audioSource); }
    static void RegisterMethods(eng::MethodTable& m);
};
