/*
 * A tap flips a boolean in the shared GameConfig::Data, redraws the knob from that field, then
 * sends the notifications. Drawing reads the record and not a copy, so knob and record agree after
 * each tap. BindSwitches and DrawSwitches are not called by this class itself; the derived popup
 * has to do it.
 */
#include "game/ui/SoundSwitches.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConfig.h"
#include "game/core/Module.h"
#include "game/core/SoundManager.h"
#include "game/core/UIButton.h"

void SoundSwitchPopup::Draw(eng::Image* knob, bool on) {
    if (!knob) return;
    // With fewer than two pictures the knob keeps its sprite, but its position still tells on from
    // off.
    if (sprOnOffHandle.size() >= 2) knob->sprite = sprOnOffHandle[on ? 0 : 1];
    if (eng::RectTransform* rect = knob->rectTransform()) rect->SetAnchoredPosition(on ? kKnobOn : kKnobOff);
}

void SoundSwitchPopup::ApplyMusicVolume() {
    if (SoundManager::Instance) SoundManager::Instance->OnMusic(GameConfig::Data.VolumeMusic);
}

// Drawing this switch also applies the music setting to the SoundManager, which the other two
// switches do not do.
void SoundSwitchPopup::OnShowMusic() {
    Draw(imgHandleMusic.get(), GameConfig::Data.VolumeMusic);
    ApplyMusicVolume();
}
void SoundSwitchPopup::OnShowSound() { Draw(imgHandleSound.get(), GameConfig::Data.VolumeSound); }
void SoundSwitchPopup::OnShowVibration() { Draw(imgHandleVibration.get(), GameConfig::Data.VolumeVibration); }

void SoundSwitchPopup::DrawSwitches() {
    OnShowMusic();
    OnShowSound();
    OnShowVibration();
}

void SoundSwitchPopup::BindSwitches() {
    if (btnMusic) btnMusic->SetUpEvent([this] { OnMusic(); });
    if (btnSound) btnSound->SetUpEvent([this] { OnSound(); });
    if (btnVibration) btnVibration->SetUpEvent([this] { OnVibration(); });
}

void SoundSwitchPopup::PostSwitch(const char* name, bool on) const {
    // The name brings its own underscore, so "music_" with on = true is posted as "music_on".
    CorVeltraTracking::LogEventClickIconShortcut(place_.location, place_.screen, place_.placement,
                                                 std::string(name) + (on ? "on" : "off"));
}

void SoundSwitchPopup::OnMusic() {
    // The flip comes first because the redraw, the volume and the posted suffix all read the new
    // value.
    GameConfig::Data.VolumeMusic = !GameConfig::Data.VolumeMusic;
    OnShowMusic();
    Module::Action_EventMusicAction();
    AfterMusicSwitch();
    PostSwitch("music_", GameConfig::Data.VolumeMusic);
}

void SoundSwitchPopup::OnSound() {
    GameConfig::Data.VolumeSound = !GameConfig::Data.VolumeSound;
    OnShowSound();
    Module::Action_EventSoundAction();
    PostSwitch("sound_", GameConfig::Data.VolumeSound);
}

void SoundSwitchPopup::OnVibration() {
    GameConfig::Data.VolumeVibration = !GameConfig::Data.VolumeVibration;
    OnShowVibration();
    PostSwitch("vibration_", GameConfig::Data.VolumeVibration);
}

void SoundSwitchPopup::RemapRefs(const eng::RefRemap& remap) {
    PopupCycle::RemapRefs(remap);
    remap.Remap(btnMusic);
    remap.Remap(btnSound);
    remap.Remap(btnVibration);
    remap.Remap(imgHandleMusic);
    remap.Remap(imgHandleSound);
    remap.Remap(imgHandleVibration);
}
