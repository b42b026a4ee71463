#pragma once
// The cake level's sound player: every effect of the level goes through it,
// one clip per kind from its settings, on its own source; the sounds asked
// for every frame go through the throttled form (see ThrottledSoundPlayer).
// It has no music.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/levels/numbered/common/ThrottledSoundPlayer.h"

namespace Level160::Audio {

// The clips of the level's sounds, one per kind.
struct SO_AudioSettings {
    eng::AudioClipPtr audioClip_GiuDoVat;
    eng::AudioClipPtr audioClip_ThaDoVat;
    eng::AudioClipPtr audioClip_QuetKem;
    eng::AudioClipPtr audioClip_Milk;
    eng::AudioClipPtr audioClip_GrillerLoading;
    eng::AudioClipPtr audioClip_GrillerDone;
    eng::AudioClipPtr audioClip_Flour;
    eng::AudioClipPtr audioClip_EggBeater;
    eng::AudioClipPtr audioClip_BreakEgg;
    eng::AudioClipPtr audioClip_DROP_MIXFLOUR;
};

enum class TypeMusic {
    GIU_DO_VAT = 0,  // an item picked up
    THA_DO_VAT = 1,  // an item let go or landing
    QUET_KEM = 2,    // cream spread
    MILK = 3,
    GRILLER_LOADING = 4,
    GRILLER_DONE = 5,
    FLOUR = 6,
    EGG_BEATER = 7,
    BREAK_EGG = 8,
    DROP_MIXFLOUR = 9,
};

class AudioManager : public ThrottledSoundPlayer<AudioManager, TypeMusic> {
public:
    using TypeMusic = Level160::Audio::TypeMusic;

    std::shared_ptr<SO_AudioSettings> audioSettings;

    // The clip of that kind; none for a kind the settings do not know.
    eng::AudioClipPtr GetAudioClip(TypeMusic type) const;
};

// The scene's player, or none (with the console line of a missing one).
AudioManager* Sounds();

}  // namespace Level160::Audio
