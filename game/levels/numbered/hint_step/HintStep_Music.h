#pragma once
// The hint step level's sound player: its own clips on its own source,
// the repeated sounds (wiping, spraying, spreading) at most one per 0.75 s
// of game time between them (see ThrottledSoundPlayer). It starts no music.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/levels/numbered/common/ThrottledSoundPlayer.h"

namespace HintStep {

struct SO_AudioSettings {
    eng::AudioClipPtr audioClip_Music;
    eng::AudioClipPtr audioClip_GiuDoVat;
    eng::AudioClipPtr audioClip_ThaDoVat;
    eng::AudioClipPtr audioClip_LauChui;
    eng::AudioClipPtr audioClip_GiuDoVat2;
    eng::AudioClipPtr audioClip_DanBangKeo;
    eng::AudioClipPtr audioClip_PhunKem;
    eng::AudioClipPtr audioClip_QuetKem;
    eng::AudioClipPtr audioClip_XoChuoiHat;
};

enum class TypeMusic {
    MUSIC = 0,         // never played by the level
    GIU_DO_VAT = 1,    // a tool or piece picked up
    THA_DO_VAT = 2,    // a piece dropped at its place
    LAU_CHUI = 3,      // wiping
    GIU_DO_VAT_2 = 4,  // never played by the level
    DAN_BANG_KEO = 5,  // a tape strip laid
    PHUN_KEM = 6,      // cream sprayed
    QUET_KEM = 7,      // cream spread
    XO_CHUOI_HAT = 8,  // a bead onto the string
};

class MusicManager : public ThrottledSoundPlayer<MusicManager, TypeMusic> {
public:
    using TypeMusic = HintStep::TypeMusic;

    std::shared_ptr<SO_AudioSettings> audioSettings;

    eng::AudioClipPtr GetAudioClip(TypeMusic type) const;
};

}  // namespace HintStep
