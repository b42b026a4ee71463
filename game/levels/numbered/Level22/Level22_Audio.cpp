/*
 * Silences the level's ambient source through its mute flag, leaving volume and playback
 * untouched.
 */
#include "Level22_Audio.h"

#include "game/core/GameConfig.h"

void Level22_Audio::Start() {
    if (audio && !GameConfig::Data.VolumeSound) audio->mute = true;
}
