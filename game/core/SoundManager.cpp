/*
 * Turns requests for sounds into calls on the audio sources. The play methods check the settings
 * before they look up a clip, so with sound off a bad slot or an empty list logs nothing.
 * UseClipTable fills the lists the other methods draw from and has to run again if the clip table
 * changes. The loop channel is silenced by muting, not stopping, and OnLoopAudio reads that mute
 * flag to tell whether the channel is free.
 */
#include "game/core/SoundManager.h"

#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/GameConfig.h"
#include "game/core/Module.h"
#include "game/core/SoundNameDefine.h"
#include "game/ui/UIControl.h"

bool SoundManager::SoundOn() { return GameConfig::Data.VolumeSound; }

bool SoundManager::PlayAllowed() { return SoundOn() && UIControl::IsShowing(); }

// A returned pointer only means the slot exists; the clip in it may still be null. It points into
// the list, so it must not be kept across a refill.
const eng::AudioClipPtr* SoundManager::Slot(int type, const char* caller) const {
    if (type < 0 || type >= static_cast<int>(sourceClipSounds.size())) {
        eng::Log::Warning(std::string("SoundManager.") + caller + ": no clip in slot " + std::to_string(type) +
                          " (the list has " + std::to_string(sourceClipSounds.size()) + ")");
        return nullptr;
    }
    return &sourceClipSounds[type];
}

namespace {

template <std::size_t N>
std::vector<eng::AudioClipPtr> ClipsNamed(const std::array<const char*, N>& names) {
    std::vector<eng::AudioClipPtr> clips;
    // A missing clip leaves a null in its place: if the second of three names is missing, the
    // third clip is still at index 2.
    for (const char* n : names) clips.push_back(eng::AudioClips::Has(n) ? eng::AudioClips::Get(n) : nullptr);
    return clips;
}

}  // namespace

void SoundManager::UseClipTable() {
    eng::AudioClips::Expect(SoundNameDefine::ClipNames(), "the sound service");
    sourceClipSounds = ClipsNamed(SoundNameDefine::SLOT_CLIPS);
    clipPickObjects = ClipsNamed(SoundNameDefine::PICK_CLIPS);
    clipPutObjects = ClipsNamed(SoundNameDefine::PUT_CLIPS);
    // A random pick from a list with a hole would sometimes be silent.
    std::erase(clipPickObjects, nullptr);
    std::erase(clipPutObjects, nullptr);
    if (eng::AudioSource* music = sourceMusic.get()) {
        music->clip = eng::AudioClips::Has(SoundNameDefine::MUSIC_CLIP) ? eng::AudioClips::Get(SoundNameDefine::MUSIC_CLIP)
                                                                        : nullptr;
        music->loop = true;
        // A source that is already playing is left alone, so a repeated call does not start the
        // music over.
        if (music->clip && music->isActiveAndEnabled() && !music->isPlaying()) music->Play();
    }
}

void SoundManager::PlayFx(const eng::AudioClipPtr& clip) {
    if (!PlayAllowed() || !sourceSound) return;
    sourceSound->PlayOneShot(clip);
}

void SoundManager::PlayFx(int type) {
    // SoundOn rather than PlayAllowed: slot effects can play while the in-level HUD is hidden.
    if (!SoundOn() || !sourceSound) return;
    if (const auto* clip = Slot(type, "PlayFx")) sourceSound->PlayOneShot(*clip);
}

void SoundManager::PlayRandom(const std::vector<eng::AudioClipPtr>& list, const char* caller) {
    if (!PlayAllowed() || !sourceSound) return;
    if (list.empty()) {
        eng::Log::Warning(std::string("SoundManager.") + caller + ": the clip list is empty");
        return;
    }
    // Indexing relies on EasyRandom leaving out its upper bound: with two clips, k has to be 0 or
    // 1.
    const int k = Module::EasyRandom(0, static_cast<int>(list.size()));
    sourceSound->PlayOneShot(list[k]);
}

void SoundManager::PickObject() { PlayRandom(clipPickObjects, "PickObject"); }

void SoundManager::PutObject() { PlayRandom(clipPutObjects, "PutObject"); }

void SoundManager::PlayClickButton() {
    if (!SoundOn() || !soundClickButton) return;
    // Goes through soundClickButton, while StopSound acts on sourceSound.
    if (const auto* clip = Slot(0, "PlayClickButton")) soundClickButton->PlayOneShot(*clip);
}

void SoundManager::PlayOnCamera(int type) {
    if (!SoundOn()) return;
    const auto* clip = Slot(type, "PlayOnCamera");
    if (!clip) return;
    eng::Camera* cam = eng::Camera::main();
    // Without a main camera the clip plays at the world origin.
    const eng::Vector3 at = cam ? cam->transform()->position() : eng::Vector3{};
    eng::AudioSource::PlayClipAtPoint(*clip, at);
}

void SoundManager::OnLoopAudio(const eng::AudioClipPtr& clip, bool isLoop) {
    if (!sourceSoundLoop) return;
    eng::AudioSource& channel = *sourceSoundLoop;
    if (!clip) channel.mute = true;
    if (!SoundOn()) return;
    // A muted channel counts as free even though it is still running, so a single sound can take
    // it after OffLoopAudio. The test does not look at what is playing: an unmuted single sound
    // also keeps out another single sound, while a loop request passes.
    if (!isLoop && channel.isPlaying() && !channel.mute) return;  // a running loop is never cut
    channel.clip = clip;
    channel.loop = isLoop;
    channel.mute = false;
    channel.Play();
}

void SoundManager::OffLoopAudio() {
    if (!SoundOn() || !sourceSoundLoop) return;
    sourceSoundLoop->mute = true;
}

void SoundManager::StopSound() {
    if (sourceSound) sourceSound->Stop();
}

void SoundManager::OnMusic(bool on) {
    // Only the volume changes, so the music runs on silently and is not restarted when switched
    // back on.
    if (sourceMusic) sourceMusic->volume = on ? 1.0f : 0.0f;
}

void SoundManager::PlayVibration(float volume) {
    (void)volume;
    if (GameConfig::Data.VolumeVibration) Module::Vibrate(100);
}
