/*
 * Awake makes sure there is a source, and the start, enable and by-name triggers all end in Play,
 * which checks the sound setting on each call.
 */
#include "game/toolkit/components/PlaySound.h"

#include "engine/core/Log.h"
#include "game/toolkit/components/LevelControllerBase.h"

void PlaySound::Awake() {
    if (audioSource) return;
    audioSource = GetComponent<eng::AudioSource>();
    if (!audioSource) {
        auto* source = gameObject()->AddComponent<eng::AudioSource>();
        source->playOnAwake = false;
        audioSource = source;
    }
}

void PlaySound::Start() {
    if (playOnStart) Play();
}

void PlaySound::OnEnable() {
    if (playOnEnable) Play();
}

void PlaySound::Play() {
    // A scene without a controller has no setting to ask, so the clip plays there.
    if (LevelControllerBase::Instance && !LevelControllerBase::Instance->VolumnSound()) return;
    if (!audioSource || !soundClip) {
        eng::Log::Warning("PlaySound: " + name() + " has no audio source or sound clip assigned.");
        return;
    }
    audioSource->PlayOneShot(soundClip, volume);
}

void PlaySound::RegisterMethods(eng::MethodTable& m) { m.Add("Play", &PlaySound::Play); }
