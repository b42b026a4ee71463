/*
 * Turns the values of the four ads enumerations into text and lists their members. One name table
 * per enumeration drives both directions: ToString looks a value up by its number, and the table's
 * length sets how many members EnumMembers hands out. The tables and member arrays are
 * compile-time constants in static storage, so a returned span stays valid for the whole run.
 */
#include "sdk/ads/AdType.h"

#include <array>
#include <string_view>

#include "sdk/core/EnumNames.h"

namespace Veltra::AdsModule {

namespace {

// A name's index is its member's value, here and in the tables below: Max is 2 and reads index 2.
// A new member needs its name at the matching index and a larger array size; a size above the
// number of names compiles and leaves empty names at the end.
constexpr std::array<std::string_view, 5> kMediationNames = {"None", "Admob", "Max", "IronSource", "All"};
constexpr std::array<std::string_view, 10> kAdTypeNames = {
    "Interstitial", "Rewarded",          "Banner", "LargeBanner",       "NativeAds",
    "AppOpenAd",    "CollapsibleBanner", "MREC",   "InterstitialVideo", "NativeAdsAdvanced",
};
constexpr std::array<std::string_view, 15> kPlacementNames = {
    "Interstitial",        "Rewarded",          "Banner",           "Native",           "AppOpen",
    "OnFocus",             "AdsBreak",          "NativeAdsFullScreen", "AppOpenFallback", "CollapsibleBanner",
    "CustomPlacement1",    "CustomPlacement2",  "CustomPlacement3", "CustomPlacement4", "CustomPlacement5",
};
constexpr std::array<std::string_view, 8> kStateNames = {"NotStart", "Requesting", "Failed", "Loaded",
                                                         "Showing",  "Closed",     "Hidden", "Destroyed"};

// Every member, in value order: the values run from 0 without gaps.
template <typename E, size_t N>
constexpr std::array<E, N> Members() {
    // Index 3 becomes static_cast<E>(3). A gap in the values would put a number without an
    // enumerator in the list and drop the highest member.
    std::array<E, N> members{};
    for (size_t i = 0; i < N; ++i) members[i] = static_cast<E>(i);
    return members;
}

constexpr auto kMediations = Members<MediationType, kMediationNames.size()>();
constexpr auto kAdTypes = Members<AdType, kAdTypeNames.size()>();
constexpr auto kPlacements = Members<AdPlacement, kPlacementNames.size()>();
constexpr auto kStates = Members<AdState, kStateNames.size()>();

}  // namespace

std::string ToString(MediationType value) { return EnumName(kMediationNames, static_cast<int32_t>(value)); }
std::string ToString(AdType value) { return EnumName(kAdTypeNames, static_cast<int32_t>(value)); }
std::string ToString(AdPlacement value) { return EnumName(kPlacementNames, static_cast<int32_t>(value)); }
std::string ToString(AdState value) { return EnumName(kStateNames, static_cast<int32_t>(value)); }

// The argument only selects the overload; its value is ignored.
std::span<const MediationType> EnumMembers(MediationType) { return kMediations; }
std::span<const AdType> EnumMembers(AdType) { return kAdTypes; }
std::span<const AdPlacement> EnumMembers(AdPlacement) { return kPlacements; }
std::span<const AdState> EnumMembers(AdState) { return kStates; }

}  // namespace Veltra::AdsModule
