#pragma once
// Analytics names of mediation platforms and ad formats. The member names are
// written into event parameters letter for letter, so they are snake case.
#include <cstdint>
#include <string>

namespace Veltra {

enum class AdsPlatform : int32_t {
    applovinmax = 0,
    googleadmob = 1,
    ironsource = 2,
};

enum class AdTypeLog : int32_t {
    undefined = 0,
    banner = 1,
    interstitial = 2,
    native = 3,
    video = 4,
    rewarded_video = 5,
    rewarded = 6,
    mraid = 7,
    mrec = 8,
    offer_wall = 9,
    playable = 10,
    more_apps = 11,
    video_interstitial = 12,
    medium = 13,
    custom = 14,
    banner_interstitial = 15,
    app_open = 16,
    other = 17,
    native_banner = 18,
    collapsible_banner = 19,
    native_advanced = 20,
};

// The member's name; a value outside the enumeration gives its decimal text.
std::string ToString(AdsPlatform platform);
std::string ToString(AdTypeLog type);

}  // namespace Veltra
