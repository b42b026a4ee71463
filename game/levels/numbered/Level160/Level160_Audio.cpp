/*
 * Matches each sound kind to its clip in the settings and gives the level's code one function to
 * reach the player. Without settings the lookup yields null; otherwise it returns whatever the
 * matching field holds, which can itself be null.
 */
#include "Level160_Audio.h"

namespace Level160::Audio {

eng::AudioClipPtr AudioManager::GetAudioClip(TypeMusic type) const {
    if (!audioSettings) return nullptr;
    const SO_AudioSettings& s = *audioSettings;
    switch (type) {
        case TypeMusic::GIU_DO_VAT: return s.audioClip_GiuDoVat;
        case TypeMusic::THA_DO_VAT: return s.audioClip_ThaDoVat;
        case TypeMusic::QUET_KEM: return s.audioClip_QuetKem;
        case TypeMusic::MILK: return s.audioClip_Milk;
        case TypeMusic::GRILLER_LOADING: return s.audioClip_GrillerLoading;
        case TypeMusic::GRILLER_DONE: return s.audioClip_GrillerDone;
        case TypeMusic::FLOUR: return s.audioClip_Flour;
        case TypeMusic::EGG_BEATER: return s.audioClip_EggBeater;
        case TypeMusic::BREAK_EGG: return s.audioClip_BreakEgg;
        case TypeMusic::DROP_MIXFLOUR: return s.audioClip_DROP_MIXFLOUR;
    }
    // The switch has no default, so only a value outside the named kinds gets here.
    return nullptr;
}

AudioManager* Sounds() { return AudioManager::Instance(); }

}  // namespace Level160::Audio
