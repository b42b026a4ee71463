/*
 * Looks up the clip for a sound kind in the settings object and gives null when no settings are
 * set, so callers must expect an empty clip.
 */
#include "HintStep_Music.h"

namespace HintStep {

eng::AudioClipPtr MusicManager::GetAudioClip(TypeMusic type) const {
    if (!audioSettings) return nullptr;
    const SO_AudioSettings& s = *audioSettings;
    switch (type) {
        case TypeMusic::MUSIC: return s.audioClip_Music;
        case TypeMusic::GIU_DO_VAT: return s.audioClip_GiuDoVat;
        case TypeMusic::THA_DO_VAT: return s.audioClip_ThaDoVat;
        case TypeMusic::LAU_CHUI: return s.audioClip_LauChui;
        case TypeMusic::GIU_DO_VAT_2: return s.audioClip_GiuDoVat2;
        case TypeMusic::DAN_BANG_KEO: return s.audioClip_DanBangKeo;
        case TypeMusic::PHUN_KEM: return s.audioClip_PhunKem;
        case TypeMusic::QUET_KEM: return s.audioClip_QuetKem;
        case TypeMusic::XO_CHUOI_HAT: return s.audioClip_XoChuoiHat;
    }
    // Reached by a value outside the enumeration, such as one cast from an int.
    return nullptr;
}

}  // namespace HintStep
