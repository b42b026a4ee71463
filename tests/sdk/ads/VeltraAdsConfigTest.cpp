/*
 * Checks how one configuration object picks each value from its layers: a remote key where one can
 * be read, then the rows or fields set on the object, then a built-in default. Tests call the
 * getters directly, without StartAds, after setting remote values through Remote and editor rows
 * on a local config. The order of those calls matters, because some answers are kept on the object
 * from their first read while others are looked up again on each call. The first two tests use no
 * fixture, as they touch only the built-in placement table.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "AdsDoubles.h"
#include "sdk/ads/VeltraAdsConfig.h"
#include "sdk/settings/UserData.h"

using namespace Veltra;
using namespace Veltra::Testing;

namespace {

// The lookup must answer for any number, not just for named placements: the raw values 15 and -1
// in the last two rows fall back to Interstitial.
TEST(DefaultPlacementFormats, FollowThePlacementTable) {
    const std::map<AdPlacement, AdType> expected = {
        {AdPlacement::Interstitial, AdType::Interstitial},
        {AdPlacement::Rewarded, AdType::Rewarded},
        {AdPlacement::Banner, AdType::Banner},
        {AdPlacement::Native, AdType::MREC},
        {AdPlacement::AppOpen, AdType::AppOpenAd},
        {AdPlacement::OnFocus, AdType::AppOpenAd},
        {AdPlacement::AdsBreak, AdType::Interstitial},
        {AdPlacement::NativeAdsFullScreen, AdType::NativeAdsAdvanced},
        {AdPlacement::AppOpenFallback, AdType::AppOpenAd},
        {AdPlacement::CollapsibleBanner, AdType::CollapsibleBanner},
        {AdPlacement::CustomPlacement3, AdType::Interstitial},
        {static_cast<AdPlacement>(15), AdType::Interstitial},
        {static_cast<AdPlacement>(-1), AdType::Interstitial},
    };
    // The placement is printed on failure because the loop would otherwise not tell which row of
    // the table was wrong.
    for (const auto& [placement, type] : expected)
        EXPECT_EQ(VeltraAdsConfig::DefaultAdTypeForPlacement(placement), type) << ToString(placement);
}

// One row is present beforehand, so 14 are added to reach 15. The existing Native row keeps both
// its place at the front and its NativeAds type, although the default for Native is MREC; the
// added rows follow behind it, from Interstitial to CustomPlacement5.
TEST(DefaultPlacementFormats, EnsureAddsOnlyMissingRows) {
    VeltraAdsConfig config;
    config.placementMappings.push_back({AdPlacement::Native, AdType::NativeAds});
    config.EnsureDefaultPlacementMappings();
    ASSERT_EQ(config.placementMappings.size(), 15u);
    EXPECT_EQ(config.placementMappings[0].placement, AdPlacement::Native);
    EXPECT_EQ(config.placementMappings[0].adType, AdType::NativeAds);
    EXPECT_EQ(config.placementMappings[1].placement, AdPlacement::Interstitial);
    EXPECT_EQ(config.placementMappings.back().placement, AdPlacement::CustomPlacement5);
}

// ---- preferred mediation ---------------------------------------------------------

TEST_F(AdsTest, PriorityMediationAnswersForEveryPlacement) {
    Remote("priority_mediation", "max");
    // Placement 1 is Rewarded and mediation type 1 is Admob, so this row contradicts the priority
    // set above. Rewarded must still answer Max, and so must the two placements without a row.
    Remote("mediation_placement", R"([{"placement": 1, "mediationType": 1}])");
    VeltraAdsConfig config;
    for (AdPlacement p : {AdPlacement::Interstitial, AdPlacement::Rewarded, AdPlacement::OnFocus})
        EXPECT_EQ(config.MediationForPlacement(p), MediationType::Max) << ToString(p);
}

TEST_F(AdsTest, PlacementRowsPreferTheirMediationAndOthersAny) {
    Remote("mediation_placement", R"([{"placement": 1, "mediationType": 1}])");
    VeltraAdsConfig config;
    config.mediationPlacements.push_back({AdPlacement::Interstitial, MediationType::Max});
    EXPECT_EQ(config.MediationForPlacement(AdPlacement::Rewarded), MediationType::Admob);
    // The editor row asks for Max here, yet the answer is All, meaning no preference. The two
    // lists are not merged: once a remote list is read, a placement it leaves out does not go back
    // to its editor row.
    EXPECT_EQ(config.MediationForPlacement(AdPlacement::Interstitial), MediationType::All)
        << "the remote list replaces the editor rows";
    Remote("mediation_placement", R"([{"placement": 0, "mediationType": 2}])");
    // The first lookup stored the parsed list on the config object. The new list, which would have
    // left Rewarded without a row and so at All, is therefore not seen by this object.
    EXPECT_EQ(config.MediationForPlacement(AdPlacement::Rewarded), MediationType::Admob) << "kept for the run";
}

TEST_F(AdsTest, MalformedPlacementRowsFallBackToTheEditorWithAConsoleLine) {
    // The text breaks off inside its first row, so the value as a whole fails to parse and not
    // even the readable placement is used.
    Remote("mediation_placement", R"([{"placement": 1, )");
    VeltraAdsConfig config;
    config.mediationPlacements.push_back({AdPlacement::Interstitial, MediationType::Max});
    EXPECT_EQ(config.MediationForPlacement(AdPlacement::Interstitial), MediationType::Max);
    EXPECT_EQ(config.MediationForPlacement(AdPlacement::Rewarded), MediationType::All);
    // A lower bound, because the number of lookups that report the bad value is not part of the
    // rule.
    EXPECT_GE(LinesContaining("mediation_placement"), 1u);
}

TEST_F(AdsTest, NoPlacementRowsAnswerAll) {
    VeltraAdsConfig config;
    EXPECT_EQ(config.MediationForPlacement(AdPlacement::Banner), MediationType::All);
    // An empty result is not stored, unlike a list that was read. Rows that arrive after this
    // lookup can still take effect.
    EXPECT_FALSE(config.mediationForPlacement.has_value());
}

// ---- level and day starts -----------------------------------------------------------

struct StartCase {
    // Also used as the suffix of the generated test's name, so it must be unique and made of
    // letters and digits only.
    std::string name;
    // Remote keys and their raw text, set before the config is asked for anything.
    std::map<std::string, std::string> remote;
    int editorLevelStart;  // 0: no editor row
    int expectedLevelStart;
    int expectedDayStart;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartChain : public AdsTest, public ::testing::WithParamInterface<StartCase> {};

// The level chain runs from the segment key through the plain remote key and the editor row to the
// default of 1. The day chain is checked on the same config, with no editor row, and ends at 0.
TEST_P(StartChain, TakesTheFirstValueOfTheChain) {
    const auto& c = GetParam();
    for (const auto& [key, value] : c.remote) Remote(key, value);
    VeltraAdsConfig config;
    // Only the level start gets an editor row, so the 4 in a case must never leak into the day
    // start.
    if (c.editorLevelStart) config.levelStartShowAds.configs.push_back({AdPlacement::OnFocus, c.editorLevelStart});
    EXPECT_EQ(config.GetRemoteLevelStartShowAdsBySegment(AdPlacement::OnFocus), c.expectedLevelStart);
    EXPECT_EQ(config.GetRemoteDayStartShowAdsBySegment(AdPlacement::OnFocus), c.expectedDayStart);
}

// The user counts as Organic here. In SegmentKeysWin the level start is therefore 9, ahead of the
// plain key's 6 and the editor's 4. In OtherSegmentsOnlyFallThrough the segment key holds only
// IAA, so its 2 is ignored and the plain key gives 6. Plain keys are built with the placement name
// in lower case, which is why the mixed-case ones leave the defaults of 1 and 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, StartChain,
    ::testing::Values(StartCase{"NothingGivesLevelOneDayZero", {}, 0, 1, 0},
                      StartCase{"EditorRow", {}, 4, 4, 0},
                      StartCase{"PlainRemoteKeysAreLowerCased",
                                {{"level_start_show_onfocus", "6"}, {"day_start_show_onfocus", "2"}}, 4, 6, 2},
                      StartCase{"SegmentKeysWin",
                                {{"flsa_onfocus_segment", R"({"Organic": 9, "IAA": 2})"},
                                 {"level_start_show_onfocus", "6"},
                                 {"fdsa_onfocus_segment", R"({"Organic": 3})"}},
                                4, 9, 3},
                      StartCase{"OtherSegmentsOnlyFallThrough",
                                {{"flsa_onfocus_segment", R"({"IAA": 2})"}, {"level_start_show_onfocus", "6"}}, 0, 6,
                                0},
                      StartCase{"MixedCaseKeysAreNotRead",
                                {{"level_start_show_OnFocus", "6"}, {"day_start_show_OnFocus", "2"}}, 0, 1, 0}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST_F(AdsTest, EditorStartsAreCachedForTheRun) {
    VeltraAdsConfig config;
    config.dayStartShowAds.configs.push_back({AdPlacement::Banner, 3});
    EXPECT_EQ(config.GetDayStartShow(AdPlacement::Banner), 3);
    // The first call stored 3 on the config object, so editing the row afterwards changes nothing
    // for this object.
    config.dayStartShowAds.configs.front().value = 5;
    EXPECT_EQ(config.GetDayStartShow(AdPlacement::Banner), 3);
}

// ---- time gaps ------------------------------------------------------------------

TEST_F(AdsTest, TimeGapsDefaultToThirtyForTheGatedPlacementsOnly) {
    VeltraAdsConfig config;
    for (AdPlacement gated : {AdPlacement::Interstitial, AdPlacement::OnFocus, AdPlacement::AdsBreak})
        for (AdPlacement other : {AdPlacement::Interstitial, AdPlacement::Rewarded, AdPlacement::AppOpen})
            EXPECT_EQ(config.GetRemoteTimeGapByLevelSegment(gated, other), 30) << ToString(gated);
    // A placement outside the three gated ones has no default gap, even towards an interstitial.
    EXPECT_EQ(config.GetRemoteTimeGapByLevelSegment(AdPlacement::Banner, AdPlacement::Interstitial), 0);
    EXPECT_EQ(config.GetRemoteTimeGapByLevelSegment(AdPlacement::Rewarded, AdPlacement::Interstitial), 0);
}

TEST_F(AdsTest, TimeGapKeysChainFromSegmentToLevelToPlain) {
    VeltraAdsConfig config;
    // The key names the placement to be gated first and the one shown before it second. A plain
    // number here replaces the default of 30.
    Remote("time_gap_onfocus_interstitial", "12");
    EXPECT_EQ(config.GetRemoteTimeGapByLevelSegment(AdPlacement::OnFocus, AdPlacement::Interstitial), 12);
    // The inner key is the level the gap starts from; the user is at level 1, so 20 applies.
    Remote("by_level_time_gap_interstitial_rewarded", R"({"data": {"1": 20}})");
    // Both level keys exist for this pair. The segment one is tried first and has an Organic
    // entry, so 45 wins over 20.
    Remote("by_level_time_gap_interstitial_adsbreak_segment", R"({"Organic": {"data": {"1": 45}}})");
    Remote("by_level_time_gap_interstitial_adsbreak", R"({"data": {"1": 20}})");
    EXPECT_EQ(config.GetRemoteTimeGapByLevelSegment(AdPlacement::Interstitial, AdPlacement::Rewarded), 20);
    EXPECT_EQ(config.GetRemoteTimeGapByLevelSegment(AdPlacement::Interstitial, AdPlacement::AdsBreak), 45);
}

// ---- values with remote override ---------------------------------------------------

TEST_F(AdsTest, RemoteValuesOverrideTheEditorOnes) {
    VeltraAdsConfig config;
    config.rewardAdsCache = 2;
    config.timeShowLoading = 0.5f;
    EXPECT_EQ(config.RewardCache(), 2);
    EXPECT_EQ(config.InterCache(), 1);
    EXPECT_FLOAT_EQ(config.TimeShowLoading(), 0.5f);
    EXPECT_TRUE(config.AutoShowBanner());
    EXPECT_EQ(config.PriorityMediation(), MediationType::None);
    // The same getters were already called above with the editor values. They must now give the
    // remote ones, so these answers may not be cached.
    Remote("reward_ads_cache", "3");
    Remote("time_show_loading_ads", "1.5");
    Remote("auto_show_banner", "false");
    Remote("force_mediation_prioritize", "true");
    // Mediation names are matched without regard to case.
    Remote("priority_mediation", "ADMOB");
    EXPECT_EQ(config.RewardCache(), 3);
    EXPECT_FLOAT_EQ(config.TimeShowLoading(), 1.5f);
    EXPECT_FALSE(config.AutoShowBanner());
    EXPECT_TRUE(config.ForceMediationPlacement());
    EXPECT_EQ(config.PriorityMediation(), MediationType::Admob);
    // The remote name replaced ADMOB, so the earlier Admob answer must not linger; the editor
    // field was never set and still reads None.
    Remote("priority_mediation", "Unity");
    EXPECT_EQ(config.PriorityMediation(), MediationType::None) << "an unknown name keeps the editor value";
}

}  // namespace
