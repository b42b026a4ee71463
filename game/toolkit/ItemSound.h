#pragma once
// The pick-up and put-down sounds of the toolkit's items: the item's own
// clip when it has one, else the sound service's random pick or put sound.
#include "engine/audio/AudioClip.h"

namespace ItemSound {

void Pick(const eng::AudioClipPtr& clip);
void Put(const eng::AudioClipPtr& clip);

}  // namespace ItemSound
