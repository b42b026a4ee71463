#pragma once
// The ads vocabulary: ad formats, placements, unit states and mediations.
// Member names are the texts of remote keys and remote values, so they keep
// their exact spelling; each enumeration has ToString and EnumMembers so that
// remote text reads it by name in any letter case.
#include <cstdint>
#include <span>
#include <string>

namespace Veltra::AdsModule {

// The ad network a unit or mediation belongs to.
enum class MediationType : int32_t {
    None = 0,  // no preference (placement routing: any mediation)
    Admob = 1,
    Max = 2,
    IronSource = 3,  // declared; no mediation of this type exists
    All = 4,         // any mediation
};

// The format of a unit; the service keeps one unit list per value.
enum class AdType : int32_t {
    Interstitial = 0,
    Rewarded = 1,
    Banner = 2,
    LargeBanner = 3,
    NativeAds = 4,
    AppOpenAd = 5,
    CollapsibleBanner = 6,
    MREC = 7,
    InterstitialVideo = 8,
    NativeAdsAdvanced = 9,
};

// Why an ad is shown. Gates and show times are kept per placement; the
// placement map turns a placement into the format whose units serve it.
enum class AdPlacement : int32_t {
    Interstitial = 0,
    Rewarded = 1,
    Banner = 2,
    Native = 3,
    AppOpen = 4,
    OnFocus = 5,
    AdsBreak = 6,
    NativeAdsFullScreen = 7,
    AppOpenFallback = 8,
    CollapsibleBanner = 9,
    CustomPlacement1 = 10,
    CustomPlacement2 = 11,
    CustomPlacement3 = 12,
    CustomPlacement4 = 13,
    CustomPlacement5 = 14,
};

// The life state of one unit; moved only by the concrete units.
enum class AdState : int32_t {
    NotStart = 0,    // never requested
    Requesting = 1,  // a load is in flight
    Failed = 2,      // the last load or show failed
    Loaded = 3,      // an ad is ready
    Showing = 4,     // on screen, or about to be
    Closed = 5,
    Hidden = 6,     // a shown ad was hidden, or a ready ad parked
    Destroyed = 7,  // a new request may follow
};

// The member's name; a value outside the enumeration gives its decimal text.
std::string ToString(MediationType value);
std::string ToString(AdType value);
std::string ToString(AdPlacement value);
std::string ToString(AdState value);

std::span<const MediationType> EnumMembers(MediationType);
std::span<const AdType> EnumMembers(AdType);
std::span<const AdPlacement> EnumMembers(AdPlacement);
std::span<const AdState> EnumMembers(AdState);

}  // namespace Veltra::AdsModule
