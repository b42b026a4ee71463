#pragma once
// The one door for sound and vibration: one-shot effects by clip or by slot,
// a random pick-up and put-down sound, one loop channel for sounds that last
// while a tool is held, the button click, the music switch and a short
// vibration. It only decides whether a sound may play; the sources and clips
// are set by the boot scene.
//
// Gates: effects need the sound setting; clip effects, pick and put sounds
// also need the in-level HUD to be showing; vibration needs the vibration
// setting. A slot outside the clip list, an empty pick or put list and a
// missing source play nothing (a console line for the list cases).
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace eng {
class AudioSource;
}

class SoundManager : public Singleton<SoundManager> {
public:
    eng::Ref<eng::AudioSource> sourceSound;      // one-shot effects
    eng::Ref<eng::AudioSource> sourceSoundLoop;  // the loop channel
    eng::Ref<eng::AudioSource> soundClickButton;
    eng::Ref<eng::AudioSource> sourceMusic;  // only its volume is changed here
    std::vector<eng::AudioClipPtr> sourceClipSounds;  // effects by slot number
    std::vector<eng::AudioClipPtr> clipPickObjects;
    std::vector<eng::AudioClipPtr> clipPutObjects;

    // Fills the slot, pick and put lists with the clips the clip table has
    // under SoundNameDefine's names, and gives sourceMusic the music clip,
    // looping (playing it at once when the source is on and silent). The
    // names the table lacks are one console line; their entries are null,
    // so the slot numbers hold and those sounds play nothing.
    void UseClipTable();

    void PlayFx(const eng::AudioClipPtr& clip);
    void PlayFx(int type);
    void PickObject();
    void PutObject();
    void PlayClickButton();
    void PlayOnCamera(int type);
    // A loop (isLoop) always takes the channel; a single sound is dropped
    // while a loop plays unmuted. A null clip mutes the channel.
    void OnLoopAudio(const eng::AudioClipPtr& clip, bool isLoop);
    // Mutes the loop channel; it keeps running silently.
    void OffLoopAudio();
    void StopSound();
    void OnMusic(bool on);
    // 100 ms whatever the volume asked.
    void PlayVibration(float volume);
    // Named sound events play nothing in this build.
    void PlaySound(std::string_view name) { (void)name; }
    void CallStart() {}

private:
    static bool SoundOn();
    static bool PlayAllowed();
    // The clip of a slot, none (with a console line) outside the list.
    const eng::AudioClipPtr* Slot(int type, const char* caller) const;
    void PlayRandom(const std::vector<eng::AudioClipPtr>& list, const char* caller);
};
