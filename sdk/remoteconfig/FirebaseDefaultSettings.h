#pragma once
// Three remote-mirrored int arrays of milestone logging, each with its
// default.
#include "sdk/settings/PlayerPrefRemoteArrayInt.h"

namespace Veltra {

class FirebaseDefaultSettings {
public:
    FirebaseDefaultSettings();

    const PlayerPrefRemoteArrayInt& LogLevelStart() const { return logLevelStart; }
    const PlayerPrefRemoteArrayInt& LogInterstitialAdsStart() const { return logInterstitialAdsStart; }
    const PlayerPrefRemoteArrayInt& LogPaidAd() const { return logPaidAd; }

private:
    PlayerPrefRemoteArrayInt logLevelStart;
    PlayerPrefRemoteArrayInt logInterstitialAdsStart;
    PlayerPrefRemoteArrayInt logPaidAd;
};

}  // namespace Veltra
