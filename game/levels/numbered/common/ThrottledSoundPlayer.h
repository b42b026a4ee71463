#pragma once
// A level's own sound player, for the task-less levels that play their
// effects without the game's SoundManager: one clip per kind of sound, each
// played once on the player's own source, and a throttled form for sounds a
// script asks for every frame (beating, spreading): a throttled sound plays
// only when at least CONTINUOUS_INTERVAL seconds of game time have passed
// since the last throttled sound of any kind. Plain plays neither read nor
// set that time. Nothing plays while the player's sound setting is off
// (always allowed in a scene without a LevelCtrl).
//
// A level derives its player from this, naming its kinds and how a kind maps
// to its clip:
//
//   class AudioManager : public ThrottledSoundPlayer<AudioManager, TypeMusic> {
//   public:
//       eng::AudioClipPtr GetAudioClip(TypeMusic type) const;
//   };
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/core/LevelCtrl.h"
#include "game/core/RingSingleton.h"

template <class Self, class Kind>
class ThrottledSoundPlayer : public RingSingleton<Self> {
public:
    static constexpr float CONTINUOUS_INTERVAL = 0.75f;

    eng::Ref<eng::AudioSource> audioSource_Sound;
    float lastPlayTime = -999;  // game time of the last throttled sound

    static bool CanPlaySound() { return !LevelCtrl::Instance || LevelCtrl::Instance->VolumnSound(); }

    void PlayAudio(Kind type) {
        if (!CanPlaySound()) return;
        const eng::AudioClipPtr clip = self().GetAudioClip(type);
        if (clip && audioSource_Sound) audioSource_Sound->PlayOneShot(clip);
    }

    void PlayAudioContinuous(Kind type) {
        if (!CanPlaySound()) return;
        const float now = eng::Time::time();
        // The clock is summed frame by frame in float, so a gap of exactly
        // the interval may read a hair short of it: it still counts.
        if (now - lastPlayTime < CONTINUOUS_INTERVAL - kClockSlack) return;
        const eng::AudioClipPtr clip = self().GetAudioClip(type);
        if (!clip || !audioSource_Sound) return;
        audioSource_Sound->PlayOneShot(clip);
        lastPlayTime = now;
    }

    // The source is muted exactly while no sound may play.
    void UpdateVolume() {
        if (audioSource_Sound) audioSource_Sound->mute = !CanPlaySound();
    }
    // There is no music: this only brings the source's mute up to date.
    void PlayBackgroundMusic() { UpdateVolume(); }

    void Start() override { UpdateVolume(); }

private:
    static constexpr float kClockSlack = 1e-4f;
    const Self& self() const { return static_cast<const Self&>(*this); }
};
