#pragma once
// The game's door to the ads service: the game's own gates are applied here
// before a request reaches the SDK.
class VeltraCorvaneAdsManager {
public:
    // Does nothing; the game controller calls it on its first frame.
    static void SetFalseAutoCheckInternet() {}
};
